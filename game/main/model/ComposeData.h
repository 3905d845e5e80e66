#pragma once

#include "game/core/ByteStream.h"

#include <string>

namespace Game::Main::Model {

// A composition recipe: kinds id1 and id2 dropped onto each other become id3.
struct ComposeData {
    std::string id1;
    std::string id2;
    std::string id3;

    // On a short or corrupt table the stream is left failed.
    static ComposeData Read(Utils::ByteStream& stream);

    friend bool operator==(const ComposeData& first, const ComposeData& second) = default;
};

}  // namespace Game::Main::Model
