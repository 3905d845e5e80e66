#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace UiTest {

inline constexpr const char* TEST_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Chinese and kana; no Latin or Cyrillic letters, no Hangul syllables.
inline constexpr const char* TEST_CJK_FONT_PATH = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
// The Hangul syllables the CJK font lacks.
inline constexpr const char* TEST_HANGUL_FONT_PATH = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// A font file as a font asset; empty bytes when it is missing.
inline std::shared_ptr<Engine::Font> LoadFontFile(const std::string& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return std::make_shared<Engine::Font>(name, std::move(bytes));
}

// The system's DejaVu Sans as a font asset; empty bytes when it is missing.
inline std::shared_ptr<Engine::Font> LoadTestFont() { return LoadFontFile(TEST_FONT_PATH, "DejaVuSans.ttf"); }

inline std::shared_ptr<Engine::Font> LoadTestCjkFont() {
    return LoadFontFile(TEST_CJK_FONT_PATH, "DroidSansFallbackFull.ttf");
}

inline std::shared_ptr<Engine::Font> LoadTestHangulFont() {
    return LoadFontFile(TEST_HANGUL_FONT_PATH, "NanumGothic.ttf");
}

}  // namespace UiTest
