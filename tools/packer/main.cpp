/*
 * Turns the command line into pack options, runs the packer once and reports the outcome. Notes
 * and the success line go to stdout, usage and errors to stderr. The exit code is 0 when packed, 1
 * when packing failed and 2 when the arguments were refused.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/ContentPacker.h"

namespace {

std::string Usage() {
    return std::string("usage: contentpacker CONTENT_DIR OUT_DIR [--font PATH]...\n") +
           "  --font PATH  the game's font; given again, a fallback tried in order for texts the fonts before\n"
           "               lack glyphs for (default: --font " +
           Packer::PackOptions::DEFAULT_FONT + " --font " + Packer::PackOptions::DEFAULT_FALLBACK_FONT + " --font " +
           Packer::PackOptions::DEFAULT_HANGUL_FONT + ")\n";
}

bool ParseArguments(int argc, char** argv, Packer::PackOptions& options) {
    std::vector<std::string> positional;
    std::vector<std::filesystem::path> fonts;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A --font that comes last has no path to take, so it falls to the next branch and is
        // refused like an unknown option.
        if (argument == "--font" && i + 1 < argc) {
            fonts.push_back(argv[++i]);
        } else if (argument.starts_with("--")) {
            return false;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2) return false;
    // Fonts given here replace the whole default list, in command-line order; with none given, the
    // options keep what they were constructed with.
    if (!fonts.empty()) options.fontPaths = fonts;
    options.contentDir = positional[0];
    options.outDir = positional[1];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Packer::PackOptions options;
    if (!ParseArguments(argc, argv, options)) {
        std::fputs(Usage().c_str(), stderr);
        return 2;
    }
    Packer::ContentPacker packer(options);
    std::string error;
    const bool packed = packer.Pack(error);
    // Printed before the result is checked, so notes gathered ahead of a failure are shown too.
    for (const std::string& note : packer.Notes()) std::printf("contentpacker: %s\n", note.c_str());
    if (!packed) {
        std::fprintf(stderr, "contentpacker: %s\n", error.c_str());
        return 1;
    }
    std::printf("contentpacker: packed %s into %s\n", options.contentDir.c_str(), options.outDir.c_str());
    return 0;
}
