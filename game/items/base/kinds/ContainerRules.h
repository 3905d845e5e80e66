#pragma once

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// What every container kind does alike: its door sounds, the parts it looks up and how it shuts what it holds
// away.
class ContainerRules {
public:
    // clickSound holds the opening and the closing sound; with fewer than two names the door is silent.
    static void PlayDoorSound(const Main::Model::ItemData& kind, bool opening);

    // The inside can be reached when the container is open and can itself be touched: what lies in a container
    // shut inside another stays out of reach until both are open.
    static bool InsideReachable(const BaseItem& container, bool open);
    // The container's platforms and everything attached to it.
    static void SetInsideEnabled(BaseItem& container, bool value);
    // A new child goes out of reach at once when the inside cannot be reached.
    static void OnAttached(const BaseItem& container, BaseItem& child, bool open);
    // The own colliders as given, the inside only where it can be reached.
    static void SetAllCollidersEnabled(BaseItem& container, bool value, bool open);

    // The named child of the parent; logs and answers none when it is missing.
    static Engine::Transform* FindPart(const BaseItem& container, Engine::Transform* parent, const std::string& name);
    // The same for a child of "Model" that gives a collider shape, so it carries a box collider.
    static Engine::Transform* FindShape(const BaseItem& container, const std::string& name);
    // The collider takes the offset and size of the first box collider of the shape's object.
    static void CopyShape(Engine::BoxCollider2D* collider, const Engine::Transform* shape);
    static void CopyShape(Engine::BoxCollider2D* collider, const Engine::BoxCollider2D* shape);
};

}  // namespace Game::Component
