#pragma once

#include <string>
#include <utility>
#include <vector>

// The desktop program's options: --data DIR, --set key=value (repeatable), --help.
class CommandLine {
public:
    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();

    // Empty when --data was not given.
    const std::string& GetDataFolder() const { return dataFolder; }
    const std::vector<std::pair<std::string, std::string>>& GetSettings() const { return settings; }
    bool WantsHelp() const { return wantsHelp; }
    // Empty when the arguments were understood.
    const std::string& GetError() const { return error; }

private:
    void ReadSetting(const std::string& text);

    std::string dataFolder;
    std::vector<std::pair<std::string, std::string>> settings;
    bool wantsHelp = false;
    std::string error;
};
