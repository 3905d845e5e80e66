#pragma once

#include "game/main/model/ItemData.h"

namespace Game::Component {

// The tap sounds the tap-driven kinds share, chosen from the kind's quicklyClickSound.
class TapSound {
public:
    TapSound() = delete;

    static void PlayButton();
    // A random name of the list; the button sound without a list.
    static void PlayRandomOrButton(const Main::Model::ItemData& kind);
    // Name 0 or 1 of a list of exactly two names; nothing otherwise.
    static void PlayOfPair(const Main::Model::ItemData& kind, bool second);
};

}  // namespace Game::Component
