#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Settings for an interface subtree: its alpha multiplies every image below,
// and it can take the subtree out of ray casts or out of interaction.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool GetBlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // The product of the enabled groups' alphas on the object and its ancestors.
    static float AlphaOf(const GameObject& object);
    // False when an enabled group on the object or an ancestor lets ray casts through.
    static bool BlocksRaycastsOf(const GameObject& object);
    // The same for the groups on the object alone, for walks that go down the hierarchy.
    static bool BlocksRaycastsOn(const GameObject& object);
    // False when an enabled group on the object or an ancestor is not interactable.
    static bool InteractableOf(const GameObject& object);

    // "alpha", "blocksRaycasts", "interactable".
    void ReadFields(const TemplateFields& fields) override;

private:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace Engine
