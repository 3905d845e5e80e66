/*
 * Adapts the general character to a baby with just a body, a head and a face. Init sets the baby's
 * type and resource prefix, and InitCharacter builds the parts and then dresses them from the
 * archive record. Each part may be missing, so later steps test for it. When contacts are checked,
 * the baby tries a seat, then a baby bed, then the base rule, and a change of tops drops the old
 * ones as an item.
 */
#include "game/items/character/BabyItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/character/BabyClothingItem.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component {

using Character::Body;
using Character::Face;
using Character::Head;

void BabyItem::Init(ArchivePtr archive) {
    // These are set before the base Init so that they hold the baby's values while it runs;
    // BuildBabyParts reads the type and InitTops the prefix.
    type = Type::Baby;
    resPrefix = Manager::AssetBundleManager::BABY_RES_PREFIX;
    sitY = 0;
    characterHeight = 0;
    CharacterItem::Init(std::move(archive));
}

void BabyItem::TouchDown(const TouchEventData& touch) {
    CharacterItem::TouchDown(touch);
    ChangeFaceAnimation(Face::State::Happy);
}

void BabyItem::ResetComponentState() {}

int BabyItem::CalculateAngle() {
    if (attachType == AttachType::LieLeftPlace) return LIE_LEFT_ANGLE;
    return CharacterItem::CalculateAngle();
}

void BabyItem::InitCharacter() {
    // The parts must exist before the Init calls below, which have nothing to fill in otherwise:
    // InitTops and InitBody silently skip a missing body.
    BuildBabyParts();
    AddTriggerZones();
    const ItemArchiveData& record = *archiveData;
    InitTops(record.topsId);
    InitBody(record.bodyId, record.bodyColor);
    InitHead(record.headId);
    InitFace(record.browId, record.eyeId, record.noseId, record.mouthId, record.featureId);
    ResetBlinkTime();
}

void BabyItem::BuildBabyParts() {
    Engine::Transform* bodyNode = FindPart("Body");
    // Head and face hang below the body node, so without it all three stay unset.
    if (!bodyNode) {
        Engine::Log::Info("baby " + itemData().id + ": model " + itemData().model + " has no Body, so no parts");
        return;
    }
    body = std::make_unique<Body>(bodyNode, type, BODY_DEPTHS);
    if (Engine::Transform* node = FindPart("Body/Head")) head = std::make_unique<Head>(node, type, HEAD_DEPTH);
    if (Engine::Transform* node = FindPart("Body/Head/Face")) face = std::make_unique<Face>(node, type);
    if (!head || !face)
        Engine::Log::Info("baby " + itemData().id + ": model " + itemData().model + " lacks its head or face");
}

void BabyItem::ResetPosition() {}

void BabyItem::CalculateHeight() {}

void BabyItem::InitTops(int id) {
    if (body) body->SetTops(id, resPrefix);
}

// The id is kept for the record although no sprite is drawn from it.
void BabyItem::InitBody(int id, Color32 color) {
    if (!body) return;
    body->bodyId = id;
    body->SetBodyColor(color);
}

void BabyItem::TickParts() {
    TickBlink();
    TickCure();
    if (face) face->Animate();
}

void BabyItem::ResetBlinkTime() { blinkTime = Engine::Random::Main().RangeInclusive(BLINK_MIN_TIME, BLINK_MAX_TIME); }

void BabyItem::PackDetialData(Json&) {}

void BabyItem::OnAttachItemComplete(bool updatePosition) {
    CharacterItem::OnAttachItemComplete(updatePosition);
    if (attachType == AttachType::LieLeftPlace) ChangeFaceAnimation(Face::State::Sleep);
}

void BabyItem::CheckColls() {
    // The first success ends the check, so a baby touching both a seat and a bed sits.
    if (SitOnTouchedItem() || LieInBabyBed()) return;
    BaseItem::CheckColls();
}

bool BabyItem::SitOnTouchedItem() {
    for (const ColliderData& contact : itemColls) {
        BaseItem* seat = contact.item.Get();
        // AttachItem comes last because it is the step that acts: it is tried only on a seat that
        // accepts the baby, and a refusal moves on to the next contact.
        if (!seat || !seat->CanSit(this) || !seat->AttachItem(this, DepthType::Front, AttachType::Sit, false)) continue;
        LandOnSeat(*seat);
        return true;
    }
    return false;
}

bool BabyItem::LieInBabyBed() {
    for (const ColliderData& contact : platformColls) {
        BaseItem* bed = contact.item.Get();
        // The script type is tested first, so other platforms are passed over without being asked
        // whether they could hold the baby.
        if (!bed || bed->GetScriptType() != Const::ItemScriptTypeConst::BABY_BED || !bed->CanPlaceOnPlatform(this) ||
            !bed->CanLie() || !bed->AttachItem(this, DepthType::Ahead, AttachType::LieLeftPlace, false))
            continue;
        const Engine::Vector2 position = GetPosition().XY();
        // The landing height is that of the bed's surface at the baby's own position, taken for
        // the lying angle.
        FreeFall(position, SurfaceOf(*bed, position, LIE_LEFT_ANGLE), true);
        return true;
    }
    return false;
}

// The old tops fall straight to the ground below the baby, past any shelf under it.
bool BabyItem::ChangeTops(const BabyClothingItem& garment) {
    // The worn id must be read before InitTops, which overwrites it in the body. Without a body
    // the archive's id stands in.
    const int worn = body ? body->topsId : archiveData->topsId;
    TakeOffGarment(Main::Model::SceneModel::Instance()->GetBabyClothingDataByTopsId(worn), AtHeight(0),
                   AtHeight(-OLD_TOPS_DROP_Y), false);
    InitTops(garment.itemData().topsId);
    const Engine::Vector2 effects = CHANGE_EFFECT_OFFSET.XY();
    PlayChangeEffects({effects, effects});
    return true;
}

}  // namespace Game::Component
