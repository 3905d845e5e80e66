#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/BundlePlan.h"

namespace Packer {

struct PackOptions {
    // Latin, Greek and Cyrillic first, then Chinese and kana, then the Hangul syllables the CJK font lacks.
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DEFAULT_FALLBACK_FONT = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    static constexpr const char* DEFAULT_HANGUL_FONT = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

    // Holds "bundles/" (one folder with a bundle.json per bundle) and "tables/" (the six tables as JSON).
    std::filesystem::path contentDir;
    std::filesystem::path outDir;
    // The game's font, then its fallbacks in the order they are tried.
    std::vector<std::filesystem::path> fontPaths = {DEFAULT_FONT, DEFAULT_FALLBACK_FONT, DEFAULT_HANGUL_FONT};
};

// Turns the content folder into the data folder the game reads: every source
// bundle, the configuration bundle made from the tables, the font bundle (the
// font as "myfont.ttf", then its fallbacks as "myfont_fallback", "myfont_fallback2"
// ... with their files' extensions), the manifest of every bundle's
// dependencies and the generated audio clips.
// Everything is checked before anything is written, and the data folder is
// replaced only as a whole.
class ContentPacker {
public:
    explicit ContentPacker(PackOptions options) : options(std::move(options)) {}

    // False with the reason, naming the faulty file; the data folder is then left as it was.
    bool Pack(std::string& error);
    // What the run found worth telling without failing (the fonts' coverage of the age-gate texts).
    const std::vector<std::string>& Notes() const { return notes; }

private:
    bool ReadSourceBundles(std::string& error);
    bool AddConfigBundle(std::string& error);
    bool AddFontBundle(std::string& error);
    void AddManifestBundle();
    bool CheckPaths(std::string& error) const;
    bool CheckDependencies(std::string& error) const;
    bool CheckReferences(std::string& error) const;
    bool CheckReference(const BundlePlan& plan, const AssetReference& reference, std::string& error) const;
    const BundlePlan* FindPlan(const std::string& path) const;
    static bool WriteBundle(const BundlePlan& plan, const std::filesystem::path& root, std::string& error);
    static bool WritePayload(const Payload& payload, const std::filesystem::path& folder, std::string& error);
    void NoteFontCoverage();

    PackOptions options;
    std::vector<BundlePlan> plans;
    std::vector<std::string> notes;
};

}  // namespace Packer
