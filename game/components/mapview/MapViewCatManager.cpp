/*
 * Picks a cat at each interval once StartAnim has been called and at least one cat was added;
 * until then the timer stands still.
 */
#include "game/components/mapview/MapViewCatManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace BasicScript::Component {

void MapViewCatManager::AddCat(MapViewCat* cat) { cats.emplace_back(cat); }

void MapViewCatManager::StartAnim() { isStart = true; }

void MapViewCatManager::Tick() {
    if (!isStart || cats.empty()) return;
    catAnimTimer += Engine::Time::GetDeltaTime();
    if (catAnimTimer < ANIM_INTERVAL) return;
    // Subtracting keeps the surplus, so 3.2 s leaves 0.2 s towards the next turn.
    catAnimTimer -= ANIM_INTERVAL;
    PlayNextCat();
}

void MapViewCatManager::PlayNextCat() {
    const Engine::Ref<MapViewCat>& cat = cats[TakeRandomIndex()];
    if (cat) cat->PlayAnim();
}

int MapViewCatManager::TakeRandomIndex() {
    // Refilled only when used up, so a cat added in mid-round waits for the next round.
    if (catIndexs.empty()) {
        for (int i = 0; i < static_cast<int>(cats.size()); ++i) catIndexs.push_back(i);
    }
    const int pick = Engine::Random::Main().RangeExclusive(0, static_cast<int>(catIndexs.size()));
    const int index = catIndexs[pick];
    catIndexs.erase(catIndexs.begin() + pick);
    return index;
}

}  // namespace BasicScript::Component
