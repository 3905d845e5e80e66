#include <cstdio>
#include <string>
#include <vector>

#include "tools/packer/ContentPacker.h"

namespace {

constexpr const char* USAGE = "usage: contentpacker CONTENT_DIR OUT_DIR [--font PATH]\n";

bool ParseArguments(int argc, char** argv, Packer::PackOptions& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--font" && i + 1 < argc) {
            options.fontPath = argv[++i];
        } else if (argument.starts_with("--")) {
            return false;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2) return false;
    options.contentDir = positional[0];
    options.outDir = positional[1];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Packer::PackOptions options;
    if (!ParseArguments(argc, argv, options)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    Packer::ContentPacker packer(options);
    std::string error;
    const bool packed = packer.Pack(error);
    for (const std::string& note : packer.Notes()) std::printf("contentpacker: %s\n", note.c_str());
    if (!packed) {
        std::fprintf(stderr, "contentpacker: %s\n", error.c_str());
        return 1;
    }
    std::printf("contentpacker: packed %s into %s\n", options.contentDir.c_str(), options.outDir.c_str());
    return 0;
}
