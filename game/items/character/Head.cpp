/*
 * Shows the head sprite for an id and picks the node that worn things attach to. The sprite is
 * cleared before the lookup, so id 0 or a missing record leaves the head bare.
 */
#include "game/items/character/Head.h"

namespace Game::Component::Character {

Head::Head(Engine::Transform* node, CharacterType type, int depth) : CharacterComponent(node), type(type) {
    SetDepth(node, depth);
    attachPoint = type == CharacterType::Adult ? node : Find(node, "AttachPoint");
}

void Head::SetHead(int id, const std::string& prefix) {
    if (id == headId) return;
    headId = id;
    ClearSprite(spriteRenderer.Get());
    if (id == 0) return;
    if (const BodyData* record = FindRecord(prefix + BodyData::PARM_HEAD + std::to_string(id))) {
        ShowRecord(spriteRenderer.Get(), *record, SpriteSource::Clothing);
    } else {
        LogMissingRecord();
    }
}

}  // namespace Game::Component::Character
