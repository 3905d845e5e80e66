/*
 * Keeps the two ends of a line renderer on two other objects. The ends come from the template and
 * are redirected when the object is copied; OnStart sets up the renderer, and Tick moves both ends
 * so the line follows its objects.
 */
#include "game/components/Line.h"

#include "engine/assets/TemplateFields.h"
#include "engine/scene/GameObject.h"

namespace BasicScript::Component {

namespace {

Engine::Transform* TransformOf(Engine::GameObject* object) { return object ? object->GetTransform() : nullptr; }

// The copy's counterpart of a point inside the copied subtree; a point outside it stays.
Engine::Ref<Engine::Transform> Remapped(const Engine::Ref<Engine::Transform>& point,
                                        const std::map<const Engine::GameObject*, Engine::GameObject*>& copies) {
    if (!point) return point;
    // The map is keyed by game object, so the point is looked up through its owner and the copy's
    // transform is taken.
    auto found = copies.find(point->GetGameObject());
    return found != copies.end() ? TransformOf(found->second) : point.Get();
}

}  // namespace

void Line::ReadFields(const Engine::TemplateFields& fields) {
    point1 = TransformOf(fields.GetObject("point1"));
    point2 = TransformOf(fields.GetObject("point2"));
}

void Line::RemapReferences(const std::map<const Engine::GameObject*, Engine::GameObject*>& copies) {
    point1 = Remapped(point1, copies);
    point2 = Remapped(point2, copies);
}

void Line::OnStart() {
    line = GetGameObject()->GetComponent<Engine::LineRenderer>();
    // Without a renderer on the object, line stays null and Tick does nothing.
    if (!line) return;
    line->SetStartWidth(WIDTH);
    line->SetEndWidth(WIDTH);
    // Tick writes positions 0 and 1, so the count must be 2 before it runs.
    line->SetPositionCount(2);
}

void Line::Tick() {
    if (!line || !point1 || !point2) return;
    line->SetPosition(0, point1->GetPosition());
    line->SetPosition(1, point2->GetPosition());
}

}  // namespace BasicScript::Component
