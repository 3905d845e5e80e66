#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Game::Main::Model {

// A colour as the tables and the archive store it: one byte per channel.
// Kept in bytes because its users compare and save the bytes themselves.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // The renderer's form, 0..1 per channel.
    Engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend bool operator==(Color32 first, Color32 second) = default;
};

}  // namespace Game::Main::Model
