/*
 * Runs the stored call, and compares target and operation key because std::function has no
 * equality between two functions.
 */
#include "game/core/EventObjectHandler.h"

namespace Game::Core {

void EventObjectHandler::operator()(BaseEvent& evt) const { call(evt); }

bool EventObjectHandler::operator==(const EventObjectHandler& other) const {
    return targetObject == other.targetObject && operationKey == other.operationKey;
}

}  // namespace Game::Core
