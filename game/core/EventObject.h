#pragma once

#include "game/core/EventTable.h"
#include "game/core/IEventObject.h"
#include "game/core/IObject.h"

#include <optional>
#include <string>

namespace Game::Core {

// An object that others bind to and that fires events on itself.
// Usable from construction until Destroy; afterwards Bind, UnBind and Fire
// do nothing and return false.
class EventObject : public IEventObject, public IObject {
public:
    EventObject();
    ~EventObject() override;
    // Handlers are bound to this very object, and Fire stamps it as sender.
    EventObject(const EventObject&) = delete;
    EventObject& operator=(const EventObject&) = delete;

    bool Bind(const std::string& eventName, const EventObjectHandler& handler) override;
    bool UnBind(const std::string& eventName, const EventObjectHandler& handler) override;
    // False, and the event left unstamped, when destroyed or nobody ever bound
    // the name; otherwise stamps the sender, calls a copy of the name's
    // handlers in bind order and returns true.
    bool Fire(BaseEvent& evt) override;
    void Init() override;
    void Destroy() override;

    std::string name;

private:
    std::optional<EventTable> events;
};

}  // namespace Game::Core
