#pragma once

#include "game/core/BaseEvent.h"

#include <concepts>
#include <functional>
#include <string>

namespace Game::Core {

// Calls one member operation on one target object with the event.
// Equal handlers call the same operation on the same object, so a freshly
// built handler finds and unbinds the one bound earlier.
class EventObjectHandler {
public:
    template <typename Target, typename Owner>
    requires std::derived_from<Target, Owner> EventObjectHandler(Target* target, void (Owner::*operation)(BaseEvent&))
        : targetObject(static_cast<Owner*>(target)),
          operationKey(reinterpret_cast<const char*>(&operation), sizeof(operation)),
          call([owner = static_cast<Owner*>(target), operation](BaseEvent& evt) { (owner->*operation)(evt); }) {}

    void operator()(BaseEvent& evt) const;
    bool operator==(const EventObjectHandler& other) const;

private:
    // The target as the class that declares the operation, so a handler made
    // through a derived pointer equals one made through the base pointer.
    const void* targetObject;
    // The bytes of the member-function pointer: a function's address, or a
    // virtual operation's slot in the object's table. On one object equal bytes
    // reach the same code, so an override named through the derived class
    // equals the base operation it overrides.
    std::string operationKey;
    std::function<void(BaseEvent&)> call;
};

}  // namespace Game::Core
