/*
 * Swaps what a character wears and turns the piece taken off into a scene item that drops below
 * it. A change checks the character type, takes the old garment off while the parts still hold its
 * id, writes the new id through the Init methods, then plays one sound and two effects. The old id
 * is looked up in SceneModel to learn which item to create. An adult's top can instead be a real
 * child item attached as Wear, and that same item is then released rather than a new one made.
 */
#include <algorithm>
#include <string>

#include "game/core/const/AudioConst.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/PathConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/items/character/ChildClothingItem.h"
#include "game/items/character/ClothingItem.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"
#include "game/managers/AudioManager.h"
#include "game/managers/EffectManager.h"

namespace Game::Component {

using Const::GameConst;
using Main::Model::SceneModel;
using Main::View::Scene;

namespace {

// Larger z lies further back, so this small negative offset puts both effects just in front of the
// character.
constexpr float EFFECT_Z = -0.003f;
constexpr float EXPLODE_TIME = 1;
constexpr float BLINK_TIME = 3;
// How far below the character's origin the garment each change takes off drops to.
constexpr float TOPS_DROP_Y = -0.48f;
constexpr float PANTS_DROP_Y = -0.4f;
constexpr float SHOES_DROP_Y = -0.5f;
constexpr float OUTFIT_DROP_Y = -0.4f;

bool Lists(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// TakeOffTops has to run before InitTops, because it reads the old tops id and icon from the body.
bool CharacterItem::ChangeTops(ClothingItem* garment) {
    if (type != Type::Adult || !garment) return false;
    TakeOffTops();
    const int topsId = garment->itemData().topsId;
    // A top from this list leaves no room for pants or shoes, so both are dropped as items and set
    // to 0. These nested calls play their own sound and effects besides the ones at the end.
    if (Lists(GameConst::NULL_PANTS_SHOES_TOPS, topsId)) {
        ChangePants(0);
        ChangeShoes(0);
    } else if (Lists(GameConst::NULL_PANTS_TOPS, topsId)) {
        ChangePants(0);
    }
    InitTops(topsId);
    InitTopsIcon(garment->topsIconId);
    // The garment stays alive as a Wear child, which is what the next TakeOffTops searches for.
    AttachItem(garment, DepthType::Front, AttachType::Wear, false);
    PlayChangeEffects({{0, 1.2f}, {0, 1.0f}});
    return true;
}

void CharacterItem::TakeOffTops() {
    // Both tests are needed: other things may be worn, and other clothing items may be attached
    // without being worn.
    const auto worn = std::ranges::find_if(childItems, [](const Engine::Ref<BaseItem>& child) {
        return child && child->attachType == AttachType::Wear &&
               child->GetScriptType() == Const::ItemScriptTypeConst::CLOTHING;
    });
    const Engine::Vector2 at = AtHeight(sitY);
    if (worn != childItems.end()) {
        BaseItem* garment = worn->Get();
        // The fall starts from the character's origin raised by sitY, the same point that is laid
        // on a seat when the character sits.
        garment->SetPosition(at.x, at.y);
        ReleaseAttachItem(garment);
        if (auto* clothing = dynamic_cast<ClothingItem*>(garment)) clothing->CheckState();
        const Engine::Vector2 drop = AtHeight(TOPS_DROP_Y);
        garment->DropDown({drop.x, drop.y, 0}, true);
        return;
    }
    if (!body) return;
    // With no child item to release, the top is known only by its id. The icon is not part of that
    // lookup, so it is carried over to the new item by hand.
    const int logo = body->topsIconId;
    BaseItem* made =
        TakeOffGarment(SceneModel::Instance()->GetClothingDataByTopsId(body->topsId), at, AtHeight(TOPS_DROP_Y), true);
    // A null result from TakeOffGarment also fails this cast, so no separate check is needed.
    if (auto* clothing = dynamic_cast<ClothingItem*>(made)) clothing->SetIcon(logo);
}

// A child's outfit is kept only as a tops id, so the old one is rebuilt from the tables. The new
// garment is not attached; its caller removes it from the scene once this returns true.
bool CharacterItem::ChangeTops(ChildClothingItem* garment) {
    if (type != Type::Child || !garment) return false;
    if (body) {
        TakeOffGarment(SceneModel::Instance()->GetChildClothingDataByTopsId(body->topsId), AtHeight(sitY),
                       AtHeight(OUTFIT_DROP_Y), true);
    }
    InitTops(garment->itemData().topsId);
    PlayChangeEffects({{0, 0.4f}, {0, 0.4f}});
    return true;
}

// Id 0 is what ChangeTops passes to leave the legs without pants. The old pants must be dropped
// before InitPants overwrites body->pantsId.
bool CharacterItem::ChangePants(int id) {
    if (type != Type::Adult) return false;
    if (body) {
        TakeOffGarment(SceneModel::Instance()->GetItemDataByPantsId(body->pantsId), AtHeight(sitY),
                       AtHeight(PANTS_DROP_Y), true);
    }
    if (Lists(GameConst::NULL_SHOES_PANTS, id)) ChangeShoes(0);
    InitPants(id);
    PlayChangeEffects({{0, 0.4f}, {0, 0.4f}});
    return true;
}

// The left leg alone tells which shoes are worn, as InitShoes gives both legs the same id. With no
// left leg the id counts as 0 and nothing drops.
bool CharacterItem::ChangeShoes(int id) {
    if (type != Type::Adult) return false;
    // Bare feet take nothing off, whatever the tables hold for shoes number 0.
    const int worn = leftLeg ? leftLeg->shoesId : 0;
    if (worn != 0) {
        TakeOffGarment(SceneModel::Instance()->GetItemDataByShoesId(worn), AtHeight(0), AtHeight(SHOES_DROP_Y), true);
    }
    InitShoes(id);
    PlayChangeEffects({{0, 0.6f}, {0, 0.2f}});
    return true;
}

// Creates the item at one point and lets it drop to another. It leaves the worn id on the
// character, so the caller must set the new one. The result is null when the tables know no such
// garment or the scene creates none.
BaseItem* CharacterItem::TakeOffGarment(const ItemData* kind, Engine::Vector2 at, Engine::Vector2 dropTo,
                                        bool checkPlatform) {
    if (!kind) return nullptr;
    BaseItem* garment = Scene::Instance()->CreateItem(kind->id, at, Scene::LAYER_SCENE);
    if (garment) garment->DropDown({dropTo.x, dropTo.y, 0}, checkPlatform);
    return garment;
}

void CharacterItem::PlayChangeEffects(const ChangeEffects& effects) const {
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::EXPLODE);
    const Engine::Vector3 origin = GetPosition();
    Manager::EffectManager* manager = Manager::EffectManager::Instance();
    manager->ShowEffect(Const::PathConst::EFFECT + std::string(Const::EffectConst::EXPLODE_1),
                        origin + Engine::Vector3{effects.smoke.x, effects.smoke.y, EFFECT_Z}, EXPLODE_TIME);
    manager->ShowEffect(Const::PathConst::EFFECT + std::string(Const::EffectConst::BLINK_1),
                        origin + Engine::Vector3{effects.sparkle.x, effects.sparkle.y, EFFECT_Z}, BLINK_TIME);
}

// For example, an origin at y 1.2 with TOPS_DROP_Y gives 1.2 - 0.48 = 0.72.
Engine::Vector2 CharacterItem::AtHeight(float y) const {
    const Engine::Vector3 origin = GetPosition();
    return {origin.x, origin.y + y};
}

}  // namespace Game::Component
