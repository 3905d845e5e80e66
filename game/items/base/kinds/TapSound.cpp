/*
 * Plays tap sounds through the audio manager, picked from an item kind's optional list of names,
 * with the button sound as the fallback for the random pick only.
 */
#include "game/items/base/kinds/TapSound.h"

#include "engine/core/Random.h"
#include "game/core/const/AudioConst.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

void TapSound::PlayButton() { Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::BTN_1); }

void TapSound::PlayRandomOrButton(const Main::Model::ItemData& kind) {
    const auto& sounds = kind.quicklyClickSound;
    if (!sounds || sounds->empty()) {
        PlayButton();
        return;
    }
    // The upper bound is exclusive, so three names give a pick of 0, 1 or 2, and the empty list
    // was turned away above.
    const int pick = Engine::Random::Main().RangeExclusive(0, static_cast<int>(sounds->size()));
    Manager::AudioManager::Instance()->PlaySound((*sounds)[pick]);
}

void TapSound::PlayOfPair(const Main::Model::ItemData& kind, bool second) {
    const auto& sounds = kind.quicklyClickSound;
    if (!sounds || sounds->size() != 2) return;
    Manager::AudioManager::Instance()->PlaySound((*sounds)[second ? 1 : 0]);
}

}  // namespace Game::Component
