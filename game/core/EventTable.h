#pragma once

#include "game/core/EventObjectHandler.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game::Core {

// Event name to the handlers bound to it, in bind order. Used by both event
// channels. Everything runs on the main thread, so the lists need no lock.
class EventTable {
public:
    using HandlerList = std::vector<EventObjectHandler>;

    // Refuses a handler equal to one already bound to the name.
    bool Bind(const std::string& eventName, const EventObjectHandler& handler);
    // Removes the first equal handler; the name's entry stays even when empty.
    bool UnBind(const std::string& eventName, const EventObjectHandler& handler);
    // A copy for one firing, so binds and unbinds during it affect only later
    // firings; nothing when the name has no entry.
    std::optional<HandlerList> CopyHandlers(const std::string& eventName) const;

    static void CallAll(const HandlerList& handlers, BaseEvent& evt);

private:
    std::unordered_map<std::string, HandlerList> lists;
};

}  // namespace Game::Core
