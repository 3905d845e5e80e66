/*
 * Keeps one ordered handler list per event name and finds handlers by equality; a firing copies
 * the list first, then calls that copy.
 */
#include "game/core/EventTable.h"

#include <algorithm>

namespace Game::Core {

bool EventTable::Bind(const std::string& eventName, const EventObjectHandler& handler) {
    // Creates the name's entry on its first bind, which is what later lets CopyHandlers return a
    // list.
    HandlerList& handlers = lists[eventName];
    if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) {
        return false;
    }
    handlers.push_back(handler);
    return true;
}

bool EventTable::UnBind(const std::string& eventName, const EventObjectHandler& handler) {
    auto entry = lists.find(eventName);
    if (entry == lists.end()) {
        return false;
    }
    HandlerList& handlers = entry->second;
    auto found = std::find(handlers.begin(), handlers.end(), handler);
    if (found == handlers.end()) {
        return false;
    }
    handlers.erase(found);
    return true;
}

std::optional<EventTable::HandlerList> EventTable::CopyHandlers(const std::string& eventName) const {
    auto entry = lists.find(eventName);
    if (entry == lists.end()) {
        return std::nullopt;
    }
    return entry->second;
}

// A handler unbound by an earlier one in the same firing still runs, so its target must outlive
// the firing.
void EventTable::CallAll(const HandlerList& handlers, BaseEvent& evt) {
    for (const EventObjectHandler& handler : handlers) {
        handler(evt);
    }
}

}  // namespace Game::Core
