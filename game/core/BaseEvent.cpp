/*
 * Builds an event record by moving in its name and parameters; the name-only form leaves the
 * parameters at their default.
 */
#include "game/core/BaseEvent.h"

#include <utility>

namespace Game::Core {

BaseEvent::BaseEvent(std::string eventName, EventParameter parameters)
    : eventName(std::move(eventName)), parameters(std::move(parameters)) {}

BaseEvent::BaseEvent(std::string eventName) : eventName(std::move(eventName)) {}

}  // namespace Game::Core
