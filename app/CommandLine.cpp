#include "app/CommandLine.h"

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine result;
    for (int i = 1; i < argc && result.error.empty(); ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            result.wantsHelp = true;
        } else if (argument == "--data" && hasValue) {
            result.dataFolder = argv[++i];
        } else if (argument == "--set" && hasValue) {
            result.ReadSetting(argv[++i]);
        } else if (argument == "--tour" && hasValue) {
            result.tourFolder = argv[++i];
        } else if (argument == "--data" || argument == "--set" || argument == "--tour") {
            result.error = argument + " needs a value";
        } else {
            result.error = "unknown argument: " + argument;
        }
    }
    return result;
}

void CommandLine::ReadSetting(const std::string& text) {
    size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        error = "--set expects key=value, got: " + text;
        return;
    }
    settings.emplace_back(text.substr(0, equals), text.substr(equals + 1));
}

std::string CommandLine::Usage() {
    return "Usage: playbuilding [--data DIR] [--set key=value]... [--tour DIR] [--help]\n"
           "  --data DIR        read-only game data (default: the folder 'data' beside the program)\n"
           "  --set key=value   override a setting; may be given more than once\n"
           "  --tour DIR        play a scripted visit without a window and save screenshots to DIR\n"
           "  --help            show this text\n";
}
