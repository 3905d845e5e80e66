#pragma once

#include <functional>
#include <vector>

#include "engine/ui/PointerHandler.h"

namespace Engine {

// Calls its click listeners on a click, while it and every canvas group above it are interactable.
class Button : public PointerHandler {
public:
    using Listener = std::function<void()>;

    void AddClickListener(Listener listener) { clickListeners.push_back(std::move(listener)); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Its own flag and the canvas groups above.
    bool IsInteractableInHierarchy() const;

    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;
    // "interactable".
    void ReadFields(const TemplateFields& fields) override;

private:
    std::vector<Listener> clickListeners;
    bool interactable = true;
};

}  // namespace Engine
