/*
 * Turns the program's arguments into a CommandLine value. Parse walks them left to right, hands
 * the values that need checking to the Read helpers, and tests how the options fit together once
 * all are read. Failures are reported through the shared error string, and a filled one ends the
 * loop. The folder choice then rests on the options read, while the setting names in the help and
 * in error messages come from Engine::Settings.
 */
#include "app/CommandLine.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"

namespace {

// The default seed and the tour's folder name are written out by hand here, so a change to
// DEFAULT_SOAK_SEED or SCRIPTED_DATA_HOME needs the same change in this text.
constexpr const char* OPTIONS =
    "Usage: playbuilding [--data DIR] [--data-home DIR] [--set key=value]... [--tour DIR | --soak FRAMES [--seed N]]\n"
    "                    [--help]\n"
    "  --data DIR        read-only game data (default: the folder 'data' beside the program)\n"
    "  --data-home DIR   where the player's world, preferences and crash log are kept\n"
    "                    (default: $XDG_DATA_HOME/playbuilding, else ~/.local/share/playbuilding)\n"
    "  --set key=value   override one of the settings below; may be given more than once\n"
    "  --tour DIR        play a scripted visit without a window and save screenshots to DIR;\n"
    "                    the visit keeps its own world in DIR/data-home\n"
    "  --soak FRAMES     play FRAMES frames of random fingers over every view and place without a window,\n"
    "                    checking after each what must always hold; the run keeps its own world in a fresh\n"
    "                    temporary folder, removed at the end, unless --data-home is given\n"
    "  --seed N          the random seed of the soak (default: 1)\n"
    "  --help            show this text\n";

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine result;
    // argv[0] is not an option, so reading starts at 1. Stopping at the first error keeps a later
    // argument from replacing its message.
    for (int i = 1; i < argc && result.error.empty(); ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            result.wantsHelp = true;
        } else if (argument == "--data" && hasValue) {
            // The ++i consumes the value, so the loop does not read it as an option: for "--data x
            // --help", i goes from 1 to 2 here and the loop moves it on to 3.
            result.dataFolder = argv[++i];
        } else if (argument == "--data-home" && hasValue) {
            result.dataHome = argv[++i];
        } else if (argument == "--set" && hasValue) {
            result.ReadSetting(argv[++i]);
        } else if (argument == "--tour" && hasValue) {
            result.tourFolder = argv[++i];
        } else if (argument == "--soak" && hasValue) {
            result.ReadSoakFrames(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            result.ReadSoakSeed(argv[++i]);
        } else if (argument == "--data" || argument == "--data-home" || argument == "--set" || argument == "--tour" ||
                   argument == "--soak" || argument == "--seed") {
            // Reached only when the option is the last argument, since otherwise a branch above
            // has taken it.
            result.error = argument + " needs a value";
        } else {
            result.error = "unknown argument: " + argument;
        }
    }
    // Waits until every argument is read because order is free: "--seed 3 --soak 100" is valid
    // although the seed comes first.
    if (result.error.empty()) result.CheckCombination();
    return result;
}

void CommandLine::ReadSoakFrames(const std::string& text) {
    const std::optional<int> frames = Engine::ParseNumber<int>(text);
    // Zero must be refused as well as unreadable text, because soakFrames == 0 means elsewhere
    // that no soak was asked for.
    if (!frames || *frames <= 0) {
        error = "--soak expects a number of frames above 0, got: " + text;
        return;
    }
    soakFrames = *frames;
}

void CommandLine::ReadSoakSeed(const std::string& text) {
    // Kept as an optional so that CheckCombination can tell an explicit "--seed 1" from the
    // default of the same value.
    soakSeed = Engine::ParseNumber<uint64_t>(text);
    if (!soakSeed) error = "--seed expects a whole number from 0 up, got: " + text;
}

void CommandLine::CheckCombination() {
    if (soakSeed && soakFrames == 0) error = "--seed is the seed of a soak and goes with --soak";
    if (soakFrames > 0 && !tourFolder.empty()) error = "--tour and --soak are two different runs; give one of them";
}

void CommandLine::ReadSetting(const std::string& text) {
    size_t equals = text.find('=');
    // A name is required but a value is not: "=5" is refused, while "a=" would go on with an empty
    // value.
    if (equals == std::string::npos || equals == 0) {
        error = "--set expects key=value, got: " + text;
        return;
    }
    std::string name = text.substr(0, equals);
    if (!Engine::Settings::IsKnown(name)) {
        error = "--set: there is no setting " + name + "; the settings are " + KnownSettingNames();
        return;
    }
    // Splitting at the first '=' lets a value contain more of them: "a=b=c" gives "a" and "b=c".
    // Repeated names are all kept, in the order given.
    settings.emplace_back(std::move(name), text.substr(equals + 1));
}

std::optional<std::string> CommandLine::GetWritableFolder(const std::string& appName) const {
    // The order of these tests is the precedence. The soak's empty answer must come before the
    // default, or a soak would be given the player's own folder.
    if (!dataHome.empty()) return dataHome;
    if (!tourFolder.empty()) return tourFolder + "/" + SCRIPTED_DATA_HOME;
    if (soakFrames > 0) return std::nullopt;
    return Engine::DataFolders::DefaultWritablePath(appName);
}

std::string CommandLine::KnownSettingNames() {
    std::string names;
    for (const Engine::SettingKey& key : Engine::Settings::Known()) names += (names.empty() ? "" : ", ") + key.name;
    return names;
}

std::string CommandLine::Usage() {
    const std::vector<Engine::SettingKey> known = Engine::Settings::Known();
    size_t column = 0;
    // Finds the widest "key=default"; the 1 counts the '='.
    for (const Engine::SettingKey& key : known)
        column = std::max(column, key.name.size() + 1 + key.defaultValue.size());
    std::string text = std::string(OPTIONS) + "\nSettings, with their defaults:\n";
    for (const Engine::SettingKey& key : known) {
        const std::string assignment = key.name + "=" + key.defaultValue;
        // column is at least as long as each assignment, so the unsigned subtraction cannot wrap.
        // With column 12, "a=1" gets 12 - 3 + 2 = 11 spaces.
        text += "  " + assignment + std::string(column - assignment.size() + 2, ' ') + key.meaning + "\n";
    }
    return text;
}
