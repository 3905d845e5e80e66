#pragma once

#include "game/core/EventParameter.h"

#include <string>

namespace Game::Core {

class EventObject;

// The record handed to every handler; made by the firing code for one firing.
class BaseEvent {
public:
    BaseEvent(std::string eventName, EventParameter parameters);
    explicit BaseEvent(std::string eventName);

    // Not owned: the event lives only while its sender fires it.
    EventObject* sender = nullptr;
    std::string eventName;
    EventParameter parameters;
};

}  // namespace Game::Core
