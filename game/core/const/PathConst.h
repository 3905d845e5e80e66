#pragma once

namespace Game::Const {

// Bundle path prefixes; an asset path is a prefix followed by a lower-case name.
struct PathConst {
    static constexpr const char* UI = "assets/ui/";
    static constexpr const char* EFFECT = "assets/effect/";
    static constexpr const char* MODEL = "prefabs/model/";
    static constexpr const char* AUDIO = "prefabs/audio/";
    static constexpr const char* CONFIG = "prefabs/config/";
    static constexpr const char* ORIGAMI = "prefabs/origami/";
    static constexpr const char* PUZZLE = "prefabs/puzzle/";
};

}  // namespace Game::Const
