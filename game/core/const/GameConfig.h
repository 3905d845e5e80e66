#pragma once

namespace Game::Const {

struct GameConfig {
    // Archive layout version; a stored "gameVersion" that differs wipes the archive.
    static constexpr const char* GAME_VERSION = "1.0";
};

}  // namespace Game::Const
