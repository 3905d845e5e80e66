/*
 * Forwards to an EventTable held in an optional, which exists from construction and is emptied by
 * Destroy; that emptiness is the only record of having been destroyed.
 */
#include "game/core/EventObject.h"

namespace Game::Core {

EventObject::EventObject() : events(EventTable()) {}

EventObject::~EventObject() = default;

bool EventObject::Bind(const std::string& eventName, const EventObjectHandler& handler) {
    return events && events->Bind(eventName, handler);
}

bool EventObject::UnBind(const std::string& eventName, const EventObjectHandler& handler) {
    return events && events->UnBind(eventName, handler);
}

bool EventObject::Fire(BaseEvent& evt) {
    if (!events) {
        return false;
    }
    auto handlers = events->CopyHandlers(evt.eventName);
    if (!handlers) {
        return false;
    }
    evt.sender = this;
    // A handler may destroy this object: only the copy is touched from here.
    EventTable::CallAll(*handlers, evt);
    return true;
}

// Creates nothing, as the table already exists; calling it after Destroy does not bring the table
// back.
void EventObject::Init() {}

void EventObject::Destroy() { events.reset(); }

}  // namespace Game::Core
