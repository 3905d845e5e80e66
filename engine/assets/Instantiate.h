#pragma once

#include "engine/assets/Template.h"

namespace Engine {

class GameObject;
class Transform;

// Builds a template's tree under the parent (local placement kept): objects
// first, then every component's ReadFields (references inside the tree
// resolved), then OnCreate in creation order. A component type that is not
// registered is logged and skipped. Null, with a log line, when the template
// is malformed.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

// Copies a live subtree with its components' current state (cloned through
// their registered copy constructors; others are logged and skipped), then
// lets each clone RemapReferences into the copy, then calls OnCreate.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);

}  // namespace Engine
