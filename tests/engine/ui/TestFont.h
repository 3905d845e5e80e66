#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace UiTest {

inline constexpr const char* TEST_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The system's DejaVu Sans as a font asset; empty bytes when it is missing.
inline std::shared_ptr<Engine::Font> LoadTestFont() {
    std::ifstream file(TEST_FONT_PATH, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return std::make_shared<Engine::Font>("DejaVuSans.ttf", std::move(bytes));
}

}  // namespace UiTest
