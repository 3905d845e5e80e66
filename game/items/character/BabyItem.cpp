#include "game/items/character/BabyItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/PathConst.h"
#include "game/items/character/BabyClothingItem.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"
#include "game/managers/AssetBundleManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/EffectManager.h"

namespace Game::Component {

using Character::Body;
using Character::Face;
using Character::Head;
using Main::View::Scene;

namespace {

constexpr float EXPLODE_EFFECT_TIME = 1;
constexpr float BLINK_EFFECT_TIME = 3;

Engine::Vector2 ModelPosition(const BaseItem& item) {
    return (item.model ? item.model.Get() : item.GetTransform())->GetPosition().XY();
}

}  // namespace

void BabyItem::Init(ArchivePtr archive) {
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
    if (SitOnTouchedItem() || LieInBabyBed()) return;
    BaseItem::CheckColls();
}

bool BabyItem::SitOnTouchedItem() {
    for (const ColliderData& contact : itemColls) {
        BaseItem* seat = contact.item.Get();
        if (!seat || !seat->CanSit(this) || !seat->AttachItem(this, DepthType::Front, AttachType::Sit, false)) continue;
        LandOnSeat(*seat);
        return true;
    }
    return false;
}

bool BabyItem::LieInBabyBed() {
    for (const ColliderData& contact : platformColls) {
        BaseItem* bed = contact.item.Get();
        if (!bed || bed->GetScriptType() != Const::ItemScriptTypeConst::BABY_BED || !bed->CanPlaceOnPlatform(this) ||
            !bed->CanLie() || !bed->AttachItem(this, DepthType::Ahead, AttachType::LieLeftPlace, false))
            continue;
        const Engine::Vector2 position = GetPosition().XY();
        const PlacePointData found = CheckPlatform(position, PHYSICS_LAYER_PLATFORM_SURFACE, bed->GetPlatform(), false,
                                                   true, LIE_LEFT_ANGLE, false);
        FreeFall(position, found.result ? found.position : ModelPosition(*bed), true);
        return true;
    }
    return false;
}

bool BabyItem::ChangeTops(const BabyClothingItem& garment) {
    TakeOffTops();
    InitTops(garment.itemData().topsId);
    ShowChangeEffects();
    return true;
}

// Straight to the ground below the baby, past any shelf under it.
void BabyItem::TakeOffTops() {
    const int worn = body ? body->topsId : archiveData->topsId;
    const ItemData* kind = Main::Model::SceneModel::Instance()->GetBabyClothingDataByTopsId(worn);
    if (!kind) return;
    const Engine::Vector3 position = GetPosition();
    BaseItem* old = Scene::Instance()->CreateItem(kind->id, position.XY(), Scene::LAYER_SCENE);
    if (old) old->DropDown({position.x, position.y - OLD_TOPS_DROP_Y, position.z}, false);
}

void BabyItem::ShowChangeEffects() const {
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::EXPLODE);
    const Engine::Vector3 point = GetPosition() + CHANGE_EFFECT_OFFSET;
    Manager::EffectManager* effects = Manager::EffectManager::Instance();
    effects->ShowEffect(Const::PathConst::EFFECT + std::string(Const::EffectConst::EXPLODE_1), point,
                        EXPLODE_EFFECT_TIME);
    effects->ShowEffect(Const::PathConst::EFFECT + std::string(Const::EffectConst::BLINK_1), point, BLINK_EFFECT_TIME);
}

}  // namespace Game::Component
