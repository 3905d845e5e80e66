#pragma once

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "game/components/FrameAnimation.h"
#include "game/main/model/ItemData.h"

namespace Game::Component {

// The parts of a model the item kinds look up, and the line a kind logs when one is missing.
class ModelParts {
public:
    ModelParts() = delete;

    // Each answers none for no node.
    static Engine::Transform* Child(Engine::Transform* model, const std::string& path);
    static Engine::BoxCollider2D* BoxOf(Engine::Transform* node);
    static BasicScript::Component::FrameAnimation* AnimationOf(Engine::Transform* node);
    // The item's box collider takes the offset and size of the part's box, moved by the part's local place
    // when withPlace.
    static void TakeBox(Engine::BoxCollider2D* own, Engine::Transform* part, bool withPlace);
    // The collider takes the offset and size of the other; nothing when either is missing.
    static void CopyBox(Engine::BoxCollider2D* own, const Engine::BoxCollider2D* box);
    static void LogMissing(const Main::Model::ItemData& kind, const std::string& part);
};

}  // namespace Game::Component
