#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The desktop program's options: --data DIR, --data-home DIR, --set key=value (repeatable), --tour DIR,
// --soak FRAMES [--seed N], --help.
class CommandLine {
public:
    // A scripted run keeps its world in this folder under its own, never in the player's.
    static constexpr const char* SCRIPTED_DATA_HOME = "data-home";
    // A soak replays the same run unless it is given another seed.
    static constexpr uint64_t DEFAULT_SOAK_SEED = 1;

    static CommandLine Parse(int argc, char** argv);
    // The options, then every setting --set knows, with its default.
    static std::string Usage();

    // Empty when --data was not given.
    const std::string& GetDataFolder() const { return dataFolder; }
    // --data-home when given; else a tour's own folder under its screenshots; else none for a soak, which keeps
    // its world in a fresh temporary folder; else the per-user folder of appName.
    std::optional<std::string> GetWritableFolder(const std::string& appName) const;
    const std::vector<std::pair<std::string, std::string>>& GetSettings() const { return settings; }
    // Empty when --tour was not given; otherwise where the headless tour puts its screenshots.
    const std::string& GetTourFolder() const { return tourFolder; }
    // 0 when --soak was not given; otherwise how many frames of random input the soak plays.
    int GetSoakFrames() const { return soakFrames; }
    uint64_t GetSoakSeed() const { return soakSeed.value_or(DEFAULT_SOAK_SEED); }
    bool WantsHelp() const { return wantsHelp; }
    // Empty when the arguments were understood.
    const std::string& GetError() const { return error; }

private:
    void ReadSetting(const std::string& text);
    void ReadSoakFrames(const std::string& text);
    void ReadSoakSeed(const std::string& text);
    void CheckCombination();
    static std::string KnownSettingNames();

    std::string dataFolder;
    std::string dataHome;
    std::string tourFolder;
    int soakFrames = 0;
    std::optional<uint64_t> soakSeed;
    std::vector<std::pair<std::string, std::string>> settings;
    bool wantsHelp = false;
    std::string error;
};
