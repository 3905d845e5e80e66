/*
 * Gives the body parts their shared tools for finding nodes, looking up records and sprites, and
 * showing them. Apart from the constructor these are static helpers that work on the node or
 * renderer passed in. The usual path runs from a key to a record, from the record's sprite name to
 * a sprite in one of three lists, and on to SetSprite, which places it. Missing renderers are
 * skipped quietly, while a sprite name not found in its list is logged.
 */
#include "game/items/character/CharacterComponent.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/ZAxisConst.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component::Character {

using Zent::ZentTransform;

CharacterComponent::CharacterComponent(Engine::Transform* node) : transform(node) {
    spriteTrans = Find(node, "Sprite");
    spriteRenderer = SpriteOf(node);
}

void CharacterComponent::SetSprite(Engine::SpriteRenderer* renderer, SpritePtr sprite, float x, float y) {
    if (!renderer) return;
    renderer->SetSprite(std::move(sprite));
    // The node moves even when the sprite is null, so a call with null and 0, 0 both clears the
    // piece and puts its node back at the origin.
    ZentTransform::SetLocalXY(renderer->GetTransform(), x, y);
}

void CharacterComponent::ClearSprite(Engine::SpriteRenderer* renderer) {
    if (renderer) renderer->SetSprite(nullptr);
}

void CharacterComponent::SetColor(Engine::SpriteRenderer* renderer, Color32 color) {
    if (renderer) renderer->SetColor(color.ToColor());
}

void CharacterComponent::SetColliderEnabled(Engine::Transform* node, bool value) {
    if (!node) return;
    if (auto* collider = node->GetGameObject()->GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(value);
}

const CharacterComponent::BodyData* CharacterComponent::FindRecord(const std::string& key) {
    return Main::Model::SceneModel::Instance()->GetBodyData(key);
}

const CharacterComponent::BodyData* CharacterComponent::FindSideRecord(const std::string& prefix, const char* leftWord,
                                                                       const char* rightWord, bool left, int id) {
    // With prefix "a_", words "L" and "R", the left side and id 3, the key is "a_L3".
    return FindRecord(prefix + (left ? leftWord : rightWord) + std::to_string(id));
}

void CharacterComponent::ShowRecord(Engine::SpriteRenderer* renderer, const BodyData& record, SpriteSource source) {
    // If the sprite isn't found, the renderer is emptied and still moved to the record's offsets,
    // so no earlier sprite lingers.
    SetSprite(renderer, FindSprite(source, record.sprite), record.spriteX, record.spriteY);
}

CharacterComponent::SpritePtr CharacterComponent::FindSprite(SpriteSource source, const std::string& name) {
    // An empty name means there is nothing to draw, so it returns before the lookup and isn't
    // logged as missing.
    if (name.empty()) return nullptr;
    const Manager::AssetBundleManager* bundles = Manager::AssetBundleManager::Instance();
    SpritePtr sprite;
    switch (source) {
        case SpriteSource::Clothing:
            sprite = bundles->GetClothingSprite(name);
            break;
        case SpriteSource::Face:
            sprite = bundles->GetFaceSprite(name);
            break;
        case SpriteSource::Hair:
            sprite = bundles->GetHairSprite(name);
            break;
    }
    if (!sprite) Engine::Log::Error("character sprite " + name + " is not in the character sprite lists");
    return sprite;
}

void CharacterComponent::ShowPiece(Engine::SpriteRenderer* renderer, const std::string& name, float x, float y) {
    // The early return keeps the offsets of an empty piece from being applied; a name that is set
    // but not found does move the node.
    if (name.empty()) {
        ClearSprite(renderer);
        return;
    }
    SetSprite(renderer, FindSprite(SpriteSource::Clothing, name), x, y);
}

void CharacterComponent::LogMissingRecord() { Engine::Log::Error("配置不存在"); }

Engine::Transform* CharacterComponent::FindAtDepth(Engine::Transform* parent, const std::string& path, int depth) {
    Engine::Transform* node = Find(parent, path);
    SetDepth(node, depth);
    return node;
}

Engine::Transform* CharacterComponent::Find(Engine::Transform* parent, const std::string& path) {
    // A null parent gives null, so lookups can be chained from a part that is absent.
    return parent ? parent->Find(path) : nullptr;
}

Engine::SpriteRenderer* CharacterComponent::SpriteOf(Engine::Transform* node) {
    // The renderer sits one level below the node given: for "Tops" it is the one on "Tops/Sprite".
    Engine::Transform* sprite = Find(node, "Sprite");
    return sprite ? sprite->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void CharacterComponent::SetDepth(Engine::Transform* node, int depth) {
    // Depths are whole steps relative to the parent node: -13 gives a local z of minus thirteen
    // inside gaps.
    ZentTransform::SetLocalZ(node, static_cast<float>(depth) * Const::ZAxisConst::ITEM_INSIDE_GAP);
}

}  // namespace Game::Component::Character
