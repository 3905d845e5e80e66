/*
 * Moves a panel with the pointer by comparing positions in the parent's local space. OnCreate
 * settles which rectangle moves and which one measures. A press then records where the panel and
 * the pointer are, and each drag places the panel at its recorded position plus the pointer's
 * travel since the press.
 */
#include "game/components/DragObject.h"

#include "engine/assets/TemplateFields.h"
#include "engine/scene/GameObject.h"

namespace BasicScript::Component {

namespace {

Engine::RectTransform* RectOf(const Engine::GameObject* object) {
    return object ? Engine::RectTransform::Of(*object) : nullptr;
}

Engine::RectTransform* RectOf(const Engine::Transform* transform) {
    return transform ? RectOf(transform->GetGameObject()) : nullptr;
}

}  // namespace

void DragObject::ReadFields(const Engine::TemplateFields& fields) {
    targetObject = RectOf(fields.GetObject("targetObject"));
}

void DragObject::RemapReferences(const std::map<const Engine::GameObject*, Engine::GameObject*>& copies) {
    if (!targetObject) return;
    // Only a target inside the copied subtree has an entry here; a target outside it stays shared
    // with the source object.
    auto found = copies.find(targetObject->GetGameObject());
    if (found != copies.end()) targetObject = RectOf(found->second);
}

void DragObject::OnCreate() {
    // With no target from the template, the component drags its own object.
    if (!targetObject) targetObject = RectOf(GetGameObject());
    parentRectTransform = targetObject ? RectOf(targetObject->GetParent()) : nullptr;
    targetRectTransform = targetObject;
}

void DragObject::OnPointerEvent(Engine::PointerEventKind kind, const Engine::PointerEventData& data) {
    if (kind == Engine::PointerEventKind::PointerDown) OnPointerDown(data);
    if (kind == Engine::PointerEventKind::Drag) OnDrag(data);
}

void DragObject::OnPointerDown(const Engine::PointerEventData& data) {
    if (!targetRectTransform || !parentRectTransform) return;
    Panel_Local_Position = targetRectTransform->GetLocalPosition();
    if (auto point = parentRectTransform->ScreenPointToLocalPointInRectangle(data.position)) {
        Local_Pointer_Position = *point;
    }
    targetRectTransform->SetAsLastSibling();
}

void DragObject::OnDrag(const Engine::PointerEventData& data) {
    if (!targetRectTransform || !parentRectTransform) return;
    auto point = parentRectTransform->ScreenPointToLocalPointInRectangle(data.position);
    if (!point) return;
    localPointerPosition = *point;
    // Measured from the press, not from the previous drag event, so rounding does not build up.
    // Pressed at (10, 5) with the panel at (100, 40) and now at (25, 0), the offset is (15, -5)
    // and the panel goes to (115, 35).
    Engine::Vector2 offset = localPointerPosition - Local_Pointer_Position;
    offsetToOriginal = {offset.x, offset.y, 0};
    targetRectTransform->SetLocalPosition(Panel_Local_Position + offsetToOriginal);
}

}  // namespace BasicScript::Component
