#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// An item that looks different while it is held: the sprite and offset of its model's child "DragModel".
class DragModelItem : public BaseItem {
public:
    static constexpr const char* DRAG_MODEL = "DragModel";

    // The own look is taken the first time only; a model without the held look is logged then.
    void Init(ArchivePtr archive) override;
    // A draggable item holding nothing takes the held look.
    void TouchDown(const TouchEventData& touch) override;
    // A draggable item takes its own look back, whatever it showed.
    void TouchUp(const TouchEventData& touch) override;

    std::shared_ptr<Engine::Sprite> originalSprite;
    Engine::Vector3 originalPosition;

private:
    Engine::SpriteRenderer* ModelRenderer() const;
    bool hasOriginalLook = false;
};

}  // namespace Game::Component
