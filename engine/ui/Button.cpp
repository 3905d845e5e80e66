#include "engine/ui/Button.h"

#include "engine/assets/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractableInHierarchy() const { return interactable && CanvasGroup::InteractableOf(*GetGameObject()); }

void Button::OnPointerEvent(PointerEventKind kind, const PointerEventData&) {
    if (kind != PointerEventKind::PointerClick || !IsInteractableInHierarchy()) return;
    // A listener may add listeners; they hear the next click.
    std::vector<Listener> listeners = clickListeners;
    for (const Listener& listener : listeners) {
        if (listener) listener();
    }
}

void Button::ReadFields(const TemplateFields& fields) { interactable = fields.GetBool("interactable", interactable); }

}  // namespace Engine
