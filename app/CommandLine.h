#pragma once

#include <string>
#include <utility>
#include <vector>

// The desktop program's options: --data DIR, --set key=value (repeatable), --tour DIR, --help.
class CommandLine {
public:
    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();

    // Empty when --data was not given.
    const std::string& GetDataFolder() const { return dataFolder; }
    const std::vector<std::pair<std::string, std::string>>& GetSettings() const { return settings; }
    // Empty when --tour was not given; otherwise where the headless tour puts its screenshots.
    const std::string& GetTourFolder() const { return tourFolder; }
    bool WantsHelp() const { return wantsHelp; }
    // Empty when the arguments were understood.
    const std::string& GetError() const { return error; }

private:
    void ReadSetting(const std::string& text);

    std::string dataFolder;
    std::string tourFolder;
    std::vector<std::pair<std::string, std::string>> settings;
    bool wantsHelp = false;
    std::string error;
};
