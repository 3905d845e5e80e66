/*
 * Declares a pointer handler that keeps the state of one drag between events: the press writes the
 * starting positions, and later drag events read them.
 */
#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace BasicScript::Component {

// Lets a finger drag an interface panel across its parent rectangle.
class DragObject : public Engine::PointerHandler {
public:
    void OnCreate() override;
    void OnPointerEvent(Engine::PointerEventKind kind, const Engine::PointerEventData& data) override;
    void ReadFields(const Engine::TemplateFields& fields) override;
    void RemapReferences(const std::map<const Engine::GameObject*, Engine::GameObject*>& copies) override;

    void OnPointerDown(const Engine::PointerEventData& data);
    void OnDrag(const Engine::PointerEventData& data);

    // Where the press landed, in the parent's local space; it stays fixed during the drag, while
    // localPointerPosition follows the pointer.
    Engine::Vector2 Local_Pointer_Position;
    Engine::Vector3 Panel_Local_Position;
    Engine::Ref<Engine::RectTransform> targetObject;
    // The space that pointer positions are converted into; without a parent rectangle, presses and
    // drags are ignored.
    Engine::Ref<Engine::RectTransform> parentRectTransform;
    Engine::Ref<Engine::RectTransform> targetRectTransform;
    Engine::Vector2 localPointerPosition;
    Engine::Vector3 offsetToOriginal;
};

}  // namespace BasicScript::Component
