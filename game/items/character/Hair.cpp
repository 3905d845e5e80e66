/*
 * Shows one layer of hair from the record found under prefix, side and id, and tints it. The id is
 * stored before the lookup, so one without a record is not looked up again until another id is
 * set.
 */
#include "game/items/character/Hair.h"

namespace Game::Component::Character {

Hair::Hair(Engine::Transform* node, CharacterType type, Dir dir)
    : CharacterComponent(node), type(type), dir(dir), originalScale(node->GetLocalScale()) {
    SetDepth(node, dir == Dir::Front ? FRONT_Z : BACK_Z);
}

void Hair::SetHair(int id, const std::string& prefix) {
    if (id == hairId) return;
    hairId = id;
    const char* part = dir == Dir::Front ? BodyData::PARM_FRONT_HAIR : BodyData::PARM_BACK_HAIR;
    const BodyData* record = FindRecord(prefix + part + std::to_string(id));
    if (!record) {
        SetSprite(spriteRenderer.Get(), nullptr, 0, 0);
        hairHeight = 0;
        return;
    }
    ShowRecord(spriteRenderer.Get(), *record, SpriteSource::Hair);
    // The sprite's local y plus half the height of its bounds: y 0.2 and height 1 give 0.7.
    hairHeight = spriteRenderer ? spriteTrans->GetLocalPosition().y + spriteRenderer->GetBounds().GetSize().y / 2 : 0;
}

void Hair::SetHairColor(Color32 value) {
    color = value;
    SetColor(spriteRenderer.Get(), value);
}

}  // namespace Game::Component::Character
