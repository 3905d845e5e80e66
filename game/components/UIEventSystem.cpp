/*
 * Finds or adds the trigger component on an object and appends listeners to its entries.
 */
#include "game/components/UIEventSystem.h"

#include <utility>

namespace Game::Core {

UIEventSystem* UIEventSystem::Get(Engine::GameObject& object) {
    if (auto* existing = object.GetComponent<UIEventSystem>()) return existing;
    return object.AddComponent<UIEventSystem>();
}

void UIEventSystem::AddEventListener(Engine::PointerEventKind evtType, Callback callBack) {
    // Each call adds an entry of its own, leaving earlier listeners in place.
    GetEntries().push_back({evtType, {std::move(callBack)}});
}

}  // namespace Game::Core
