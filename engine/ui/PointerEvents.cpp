/*
 * Turns touches into pointer events. When a touch begins, Dispatch finds its target by ray cast
 * and keeps it under the finger's id; later events of that finger go to the same object, wherever
 * the finger moves, until the touch ends or is canceled. Deliver runs handlers that may destroy
 * the target, so the kept reference is tested again after a delivery.
 */
#include "engine/ui/PointerEvents.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

namespace {

bool HasHandler(const GameObject& object) {
    for (const PointerHandler* handler : object.GetComponents<PointerHandler>()) {
        if (handler->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

GameObject* PointerEvents::TargetAt(const World& world, Vector2 screenPoint) {
    std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(world, screenPoint);
    if (hits.empty()) return nullptr;
    // Only the topmost hit counts. Its ancestors are searched for a handler, so a label inside a
    // button presses the button, but a graphic with no handler above it hides whatever lies
    // behind.
    for (Transform* node = hits.front().gameObject->GetTransform(); node; node = node->GetParent()) {
        if (HasHandler(*node->GetGameObject())) return node->GetGameObject();
    }
    return nullptr;
}

void PointerEvents::Deliver(const Ref<GameObject>& target, PointerEventKind kind, const PointerEventData& data) {
    if (!target) return;
    // Handlers may add or destroy components while they run.
    std::vector<Ref<PointerHandler>> handlers;
    for (PointerHandler* handler : target->GetComponents<PointerHandler>()) handlers.emplace_back(handler);
    for (const Ref<PointerHandler>& handler : handlers) {
        // Tested just before each call, so a handler that an earlier one disabled gets no event.
        if (handler && handler->IsActiveAndEnabled()) handler->OnPointerEvent(kind, data);
    }
}

void PointerEvents::Dispatch(const World& world) {
    // Comes before the touches so that the ray casts below meet canvases already fitted to the
    // screen.
    for (Canvas* canvas : Canvas::ActiveRootCanvases(world)) canvas->FitToScreen();
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase == TouchPhase::Began) {
            Ref<GameObject> target = TargetAt(world, touch.position);
            // Stored even when the target is null; the finger's later events then reach nobody.
            pointers[touch.fingerId] = {target, touch.position, true};
            Deliver(target, PointerEventKind::PointerDown, {touch.fingerId, touch.position, touch.position, {}});
            continue;
        }
        auto state = pointers.find(touch.fingerId);
        if (state == pointers.end()) continue;
        PointerState& pointer = state->second;
        PointerEventData data{touch.fingerId, touch.position, pointer.pressPosition, touch.deltaPosition};
        if (touch.phase == TouchPhase::Moved && pointer.pressed) {
            Deliver(pointer.pressed, PointerEventKind::Drag, data);
            // The first test matters: a target destroyed during the drag would otherwise compare
            // equal to a null hit and count as inside.
            bool inside = pointer.pressed && TargetAt(world, touch.position) == pointer.pressed.Get();
            if (pointer.inside && !inside) Deliver(pointer.pressed, PointerEventKind::PointerExit, data);
            pointer.inside = inside;
        } else if (touch.phase == TouchPhase::Ended) {
            Deliver(pointer.pressed, PointerEventKind::PointerUp, data);
            // A finger that left and came back still clicks, since only the place of release is
            // compared.
            if (pointer.pressed && TargetAt(world, touch.position) == pointer.pressed.Get())
                Deliver(pointer.pressed, PointerEventKind::PointerClick, data);
            // Erased last, because pointer refers to this entry and the deliveries above still use
            // it.
            pointers.erase(touch.fingerId);
        } else if (touch.phase == TouchPhase::Canceled) {
            // A touch taken away is no click.
            Deliver(pointer.pressed, PointerEventKind::PointerUp, data);
            pointers.erase(touch.fingerId);
        }
    }
}

}  // namespace Engine
