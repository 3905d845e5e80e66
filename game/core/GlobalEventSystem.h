#pragma once

#include "game/core/BaseEvent.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/EventTable.h"

#include <string>

namespace Game::Core {

// The process-wide channel through which items reach the scene controller.
// Same rules as EventObject, but the sender is never stamped and the table
// lives for the whole run.
class GlobalEventSystem {
public:
    GlobalEventSystem() = delete;

    static bool Bind(const std::string& eventName, const EventObjectHandler& handler);
    static bool UnBind(const std::string& eventName, const EventObjectHandler& handler);
    static bool Fire(BaseEvent& evt);

private:
    static EventTable& Events();
};

}  // namespace Game::Core
