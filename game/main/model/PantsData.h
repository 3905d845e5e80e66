#pragma once

#include "game/core/ByteStream.h"

#include <string>

namespace Game::Main::Model {

// The sprites of one pair of trousers: front, back and the four leg segments.
// The id is the pants number.
struct PantsData {
    std::string id;
    int typeId = 0;
    std::string pantsSprite;
    float pantsX = 0;
    float pantsY = 0;
    std::string pantsBackSprite;
    float pantsBackX = 0;
    float pantsBackY = 0;
    std::string leftUpperSprite;
    float leftUpperX = 0;
    float leftUpperY = 0;
    std::string leftLowerSprite;
    float leftLowerX = 0;
    float leftLowerY = 0;
    std::string rightUpperSprite;
    float rightUpperX = 0;
    float rightUpperY = 0;
    std::string rightLowerSprite;
    float rightLowerX = 0;
    float rightLowerY = 0;

    // On a short or corrupt table the stream is left failed.
    static PantsData Read(Utils::ByteStream& stream);

    friend bool operator==(const PantsData& first, const PantsData& second) = default;
};

}  // namespace Game::Main::Model
