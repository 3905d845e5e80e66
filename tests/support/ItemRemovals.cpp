/*
 * Binds a handler to the remove-item event for the lifetime of an object, notes each index and has
 * the scene remove that item.
 */
#include "tests/support/ItemRemovals.h"

#include "game/core/EventObjectHandler.h"
#include "game/core/GlobalEventSystem.h"
#include "game/main/GameEvent.h"
#include "game/main/view/Scene.h"

namespace TestSupport {

using Game::Core::EventObjectHandler;
using Game::Core::GlobalEventSystem;
using Game::Main::Event::GameEvent;
using Game::Main::View::Scene;

ItemRemovals::ItemRemovals() {
    GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, EventObjectHandler(this, &ItemRemovals::OnRemoveItem));
}

ItemRemovals::~ItemRemovals() {
    // An equal handler is built from the same object and method. Left bound, it would point to a
    // destroyed object.
    GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, EventObjectHandler(this, &ItemRemovals::OnRemoveItem));
}

void ItemRemovals::OnRemoveItem(Game::Core::BaseEvent& evt) {
    const std::uint32_t index = evt.parameters.AsUInt();
    removed.push_back(index);
    Scene::Instance()->RemoveItem(Scene::Instance()->GetItem(index), true);
}

}  // namespace TestSupport
