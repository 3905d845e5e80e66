/*
 * Works out what the canvas groups on an object and its ancestors add up to. No query keeps a
 * result: each walks the hierarchy afresh, so a changed group counts from the next call. Alpha and
 * interaction share one visitor that passes every enabled group, while the ray-cast query has its
 * own loop and stops at the first group that lets rays through.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/TemplateFields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

template <typename Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    for (const Transform* node = object.GetTransform(); node; node = node->GetParent()) {
        for (const CanvasGroup* group : node->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled()) visit(*group);
        }
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float product = 1;
    // Two groups of 0.5, one above the other, give 0.25; without an enabled group the product
    // stays 1.
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { product *= group.alpha; });
    return product;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    for (const Transform* node = object.GetTransform(); node; node = node->GetParent()) {
        if (!BlocksRaycastsOn(*node->GetGameObject())) return false;
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsOn(const GameObject& object) {
    for (const auto& component : object.Components()) {
        // A group marked for destroy stops counting here even while it is still in the component
        // list.
        const CanvasGroup* group = component->IsMarkedForDestroy() ? nullptr : component->As<CanvasGroup>();
        if (group && group->IsEnabled() && !group->blocksRaycasts) return false;
    }
    return true;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

void CanvasGroup::ReadFields(const TemplateFields& fields) {
    alpha = fields.GetFloat("alpha", alpha);
    blocksRaycasts = fields.GetBool("blocksRaycasts", blocksRaycasts);
    interactable = fields.GetBool("interactable", interactable);
}

}  // namespace Engine
