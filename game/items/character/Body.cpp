/*
 * Keeps the sprites of a character's trunk in step with the ids of its body, tops, icon and pants.
 * The constructor finds the nodes the character type uses and sets their depths; the setters then
 * look up a record by id and show its sprites at its offsets. Each id is stored before the lookup,
 * so it is kept even when no record is found, and setting it again neither searches nor logs
 * again.
 */
#include "game/items/character/Body.h"

#include "engine/core/Log.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component::Character {

using Main::Model::SceneModel;

Body::Body(Engine::Transform* node, CharacterType type, const Depths& depths) : CharacterComponent(node), type(type) {
    SetDepth(spriteTrans.Get(), depths.sprite);
    tops = FindAtDepth(node, "Tops", depths.tops);
    topsSprite = SpriteOf(tops.Get());
    // A baby's back renderer stays null, which ShowGarment and ClearGarment accept.
    if (type != CharacterType::Baby) {
        topsBack = FindAtDepth(node, "Tops/Back", depths.topsBack);
        topsBackSprite = SpriteOf(topsBack.Get());
    }
    // For types other than Adult the pants and icon renderers stay null: SetPants and SetTopsIcon
    // still store the id but change no sprite.
    if (type != CharacterType::Adult) return;
    Engine::Transform* icon = FindAtDepth(node, "Tops/Icon", depths.topsIcon);
    topsIcon = SpriteOf(icon);
    pants = FindAtDepth(node, "Pants", depths.pants);
    pantsSprite = SpriteOf(pants.Get());
    pantsBack = FindAtDepth(node, "Pants/Back", depths.pantsBack);
    pantsBackSprite = SpriteOf(pantsBack.Get());
}

void Body::SetBody(int id, const std::string& prefix) {
    // The stored id starts at 0, so a first call with 0 returns here and leaves the sprite the
    // model came with.
    if (id == bodyId) return;
    bodyId = id;
    if (id != 0) {
        // The key is the prefix, the body word and the number joined, so id 7 ends the key with
        // "7".
        if (const BodyData* record = FindRecord(prefix + BodyData::PARM_BODY + std::to_string(id))) {
            ShowRecord(spriteRenderer.Get(), *record, SpriteSource::Clothing);
            return;
        }
        LogMissingRecord();
    }
    // Reached for id 0 and for a missing record alike: the old sprite goes instead of staying
    // under the new id.
    SetSprite(spriteRenderer.Get(), nullptr, 0, 0);
}

void Body::SetTops(int id, const std::string& prefix) {
    if (id == topsId) return;
    topsId = id;
    if (id != 0) {
        if (const auto* record = SceneModel::Instance()->GetTopsData(prefix + std::to_string(id))) {
            ShowGarment(topsSprite.Get(), topsBackSprite.Get(), record->topsSprite, record->topsX, record->topsY,
                        record->topsBackSprite, record->topsBackX, record->topsBackY);
            return;
        }
        Engine::Log::Error("衣服 " + std::to_string(id) + " 不存在");
    }
    ClearGarment(topsSprite.Get(), topsBackSprite.Get());
}

void Body::SetPants(int id) {
    if (id == pantsId) return;
    pantsId = id;
    if (id != 0) {
        // Pants are keyed by the bare number, without the resource prefix that tops have.
        if (const auto* record = SceneModel::Instance()->GetPantsData(std::to_string(id))) {
            ShowGarment(pantsSprite.Get(), pantsBackSprite.Get(), record->pantsSprite, record->pantsX, record->pantsY,
                        record->pantsBackSprite, record->pantsBackX, record->pantsBackY);
            return;
        }
        Engine::Log::Error("裤子" + std::to_string(id) + "不存在");
    }
    ClearGarment(pantsSprite.Get(), pantsBackSprite.Get());
}

void Body::SetTopsIcon(int id) {
    if (id == topsIconId) return;
    topsIconId = id;
    if (!topsIcon) return;
    // Zero and negative ids both take the icon away without asking the asset manager.
    topsIcon->SetSprite(id < 1 ? nullptr : Manager::AssetBundleManager::Instance()->GetTopsIcon(std::to_string(id)));
}

void Body::SetBodyColor(Color32 color) {
    bodyColor = color;
    SetColor(spriteRenderer.Get(), color);
}

void Body::ShowGarment(Engine::SpriteRenderer* front, Engine::SpriteRenderer* back, const std::string& frontName,
                       float frontX, float frontY, const std::string& backName, float backX, float backY) {
    SetSprite(front, FindSprite(SpriteSource::Clothing, frontName), frontX, frontY);
    if (!back) return;
    if (backName.empty()) {
        // Only the sprite goes and the node keeps its place, whereas ClearGarment also moves both
        // nodes to 0, 0.
        ClearSprite(back);
    } else {
        SetSprite(back, FindSprite(SpriteSource::Clothing, backName), backX, backY);
    }
}

void Body::ClearGarment(Engine::SpriteRenderer* front, Engine::SpriteRenderer* back) {
    SetSprite(front, nullptr, 0, 0);
    SetSprite(back, nullptr, 0, 0);
}

}  // namespace Game::Component::Character
