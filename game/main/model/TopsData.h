#pragma once

#include "game/core/ByteStream.h"

#include <string>

namespace Game::Main::Model {

// The sprites of one top: front, back and the four sleeve segments.
// The id is the character-kind prefix followed by the tops number.
struct TopsData {
    std::string id;
    int typeId = 0;
    std::string topsSprite;
    float topsX = 0;
    float topsY = 0;
    std::string topsBackSprite;
    float topsBackX = 0;
    float topsBackY = 0;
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
    static TopsData Read(Utils::ByteStream& stream);

    friend bool operator==(const TopsData& first, const TopsData& second) = default;
};

}  // namespace Game::Main::Model
