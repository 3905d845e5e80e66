#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A pair of an adult's shoes, drawn from the shoes row of its number. Released over an adult's leg, no lower than
// a little below the adult's origin, it dresses the feet and leaves the scene.
class ShoesItem : public BaseItem {
public:
    // The adult's origin may lie at most this far below the released shoes.
    static constexpr float LOWEST_WEARER_Y = -0.2f;

    void Init(ArchivePtr archive) override;
    void CheckColls() override;

    // The left and right shoe below the body.
    void InitBody();

    Engine::Ref<Engine::Transform> body;

private:
    bool DressCharacter();
};

}  // namespace Game::Component
