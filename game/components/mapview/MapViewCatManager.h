#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/components/mapview/MapViewCat.h"

namespace BasicScript::Component {

// Sets the map view's cats wobbling one at a time, every 3 s, in a shuffled
// order: every cat has its turn before any cat has a second one.
class MapViewCatManager : public Engine::Component {
public:
    static constexpr float ANIM_INTERVAL = 3;

    void Tick() override;

    void AddCat(MapViewCat* cat);
    void StartAnim();

    std::vector<Engine::Ref<MapViewCat>> cats;
    std::vector<int> catIndexs;
    bool isStart = false;
    float catAnimTimer = 0;

private:
    void PlayNextCat();
    int TakeRandomIndex();
};

}  // namespace BasicScript::Component
