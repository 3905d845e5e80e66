/*
 * Gives each object a fresh id and a liveness token, which the destructor clears so that every Ref
 * holding it turns null.
 */
#include "engine/core/Object.h"

namespace Engine {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object(std::string name)
    : instanceId(nextInstanceId++),
      name(std::move(name)),
      liveness(std::make_shared<Detail::Liveness>(Detail::Liveness{this})) {}

// Delegating also leaves the copy unmarked when the original is marked for destroy.
Object::Object(const Object& other) : Object(other.name) {}

Object::~Object() { liveness->object = nullptr; }

}  // namespace Engine
