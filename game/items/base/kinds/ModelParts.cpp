/*
 * Looks up nodes, box colliders and frame animations of a model and copies one box onto another. A
 * null node gives a null result, so BoxOf(Child(model, path)) can be chained and tested once at
 * the end.
 */
#include "game/items/base/kinds/ModelParts.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Game::Component {

Engine::Transform* ModelParts::Child(Engine::Transform* model, const std::string& path) {
    return model ? model->Find(path) : nullptr;
}

Engine::BoxCollider2D* ModelParts::BoxOf(Engine::Transform* node) {
    return node ? node->GetGameObject()->GetComponent<Engine::BoxCollider2D>() : nullptr;
}

BasicScript::Component::FrameAnimation* ModelParts::AnimationOf(Engine::Transform* node) {
    return node ? node->GetGameObject()->GetComponent<BasicScript::Component::FrameAnimation>() : nullptr;
}

void ModelParts::TakeBox(Engine::BoxCollider2D* own, Engine::Transform* part, bool withPlace) {
    const Engine::BoxCollider2D* box = BoxOf(part);
    CopyBox(own, box);
    // Replaces the plain offset CopyBox has just set: a box offset of (0, 1) on a part at (2, 0)
    // becomes (2, 1). A box that was found means the part is not null.
    if (own && box && withPlace) own->SetOffset(box->GetOffset() + part->GetLocalPosition().XY());
}

void ModelParts::CopyBox(Engine::BoxCollider2D* own, const Engine::BoxCollider2D* box) {
    if (!own || !box) return;
    own->SetOffset(box->GetOffset());
    own->SetSize(box->GetSize());
}

void ModelParts::LogMissing(const Main::Model::ItemData& kind, const std::string& part) {
    Engine::Log::Error("item kind " + kind.id + " has no " + part + " on its model");
}

}  // namespace Game::Component
