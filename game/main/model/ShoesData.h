#pragma once

#include "game/core/ByteStream.h"

#include <string>

namespace Game::Main::Model {

// The sprites of one pair of shoes.
struct ShoesData {
    int id = 0;
    std::string leftSprite;
    float leftX = 0;
    float leftY = 0;
    std::string rightSprite;
    float rightX = 0;
    float rightY = 0;

    // On a short or corrupt table the stream is left failed.
    static ShoesData Read(Utils::ByteStream& stream);

    friend bool operator==(const ShoesData& first, const ShoesData& second) = default;
};

}  // namespace Game::Main::Model
