/*
 * Runs bind, unbind and fire against one shared table, firing from a copy of the list so handlers
 * may change the bindings meanwhile.
 */
#include "game/core/GlobalEventSystem.h"

namespace Game::Core {

bool GlobalEventSystem::Bind(const std::string& eventName, const EventObjectHandler& handler) {
    return Events().Bind(eventName, handler);
}

bool GlobalEventSystem::UnBind(const std::string& eventName, const EventObjectHandler& handler) {
    return Events().UnBind(eventName, handler);
}

bool GlobalEventSystem::Fire(BaseEvent& evt) {
    auto handlers = Events().CopyHandlers(evt.eventName);
    if (!handlers) {
        return false;
    }
    EventTable::CallAll(*handlers, evt);
    return true;
}

EventTable& GlobalEventSystem::Events() {
    // Built on first use, so it is ready even for a bind made during static initialization.
    static EventTable events;
    return events;
}

}  // namespace Game::Core
