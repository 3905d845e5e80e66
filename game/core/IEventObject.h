/*
 * The contract for objects that others bind handlers to and that fire events to them, letting
 * callers work without the concrete class.
 */
#pragma once

#include "game/core/BaseEvent.h"
#include "game/core/EventObjectHandler.h"

#include <string>

namespace Game::Core {

class IEventObject {
public:
    virtual ~IEventObject() = default;

    virtual bool Bind(const std::string& eventName, const EventObjectHandler& handler) = 0;
    virtual bool Fire(BaseEvent& evt) = 0;
    virtual bool UnBind(const std::string& eventName, const EventObjectHandler& handler) = 0;
};

}  // namespace Game::Core
