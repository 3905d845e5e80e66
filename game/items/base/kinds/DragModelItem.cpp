/*
 * Gives the item another look while it is held. Init stores the model's own sprite and local
 * position, TouchDown takes sprite and offset from the model's DRAG_MODEL child, and TouchUp puts
 * the stored look back. Both touch methods change the look before they call the base, which
 * therefore runs with the new look in place.
 */
#include "game/items/base/kinds/DragModelItem.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Game::Component {

void DragModelItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    // The own look is captured once; a later Init could find the model in its held look and store
    // that as its own.
    if (hasOriginalLook || !model) return;
    hasOriginalLook = true;
    const Engine::SpriteRenderer* renderer = ModelRenderer();
    originalSprite = renderer ? renderer->GetSprite() : nullptr;
    originalPosition = model->GetLocalPosition();
    if (!model->Find(DRAG_MODEL)) {
        Engine::Log::Error("item kind " + itemData().id + ": no " + DRAG_MODEL + " under its Model, it keeps its look");
    }
}

// The held look's offset counts from the own place, so a second touch-down does not move the model further.
void DragModelItem::TouchDown(const TouchEventData& touch) {
    Engine::Transform* held = model ? model->Find(DRAG_MODEL) : nullptr;
    // An item that carries others keeps its look and place when touched.
    if (canDrag && held && !HasChildItems()) {
        const auto* heldRenderer = held->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
        if (Engine::SpriteRenderer* renderer = ModelRenderer(); renderer && heldRenderer) {
            renderer->SetSprite(heldRenderer->GetSprite());
        }
        const Engine::Vector3 offset = held->GetLocalPosition();
        // With the own place at (1, 2) and an offset of (0, 0.5) the model goes to (1, 2.5); z
        // stays its own.
        model->SetLocalPosition({originalPosition.x + offset.x, originalPosition.y + offset.y, originalPosition.z});
    }
    BaseItem::TouchDown(touch);
}

void DragModelItem::TouchUp(const TouchEventData& touch) {
    // Runs even if the touch-down changed nothing, as it then only writes the stored values again.
    if (canDrag && model) {
        if (Engine::SpriteRenderer* renderer = ModelRenderer()) renderer->SetSprite(originalSprite);
        model->SetLocalPosition(originalPosition);
    }
    BaseItem::TouchUp(touch);
}

Engine::SpriteRenderer* DragModelItem::ModelRenderer() const {
    return model ? model->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

}  // namespace Game::Component
