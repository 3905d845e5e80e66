#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventTrigger.h"

namespace Game::Core {

// How views wire their buttons: pointer listeners on an interface object.
class UIEventSystem : public Engine::PointerEventTrigger {
public:
    // The object's own component, added when it has none.
    static UIEventSystem* Get(Engine::GameObject& object);

    // Listeners of the same kind are all called, in the order they were added.
    void AddEventListener(Engine::PointerEventKind evtType, Callback callBack);
};

}  // namespace Game::Core
