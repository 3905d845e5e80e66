#pragma once

#include <cstdint>

namespace Game::Main::Model {

// A colour as the tables and the archive store it: one byte per channel.
// Kept in bytes because its users compare and save the bytes themselves.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(Color32 first, Color32 second) = default;
};

}  // namespace Game::Main::Model
