/*
 * Starts a character up from its archived record: it settles the kind and height, wraps the
 * model's nodes in body parts, puts trigger zones on them and dresses them. The order matters,
 * since the zones, the animator and the dressing work on the parts that BuildParts makes. A part
 * pointer stays null when the model lacks its node, so the code here tests each one before use.
 * The rest keeps the height in step with hair and worn items, restores the place on the map and
 * switches the colliders.
 */
#include "game/items/character/CharacterItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/LayerConst.h"
#include "game/main/view/Scene.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component {

using Character::Body;
using Character::CharacterAnimator;
using Character::Face;
using Character::Hair;
using Character::Hand;
using Character::Head;
using Character::Leg;
using Const::ItemScriptTypeConst;
using TriggerType = ItemComponentTrigger::Type;

// The base start-up goes first because the checks below read the record that it takes over. A
// refused record returns before BuildParts runs, so the part pointers and the animator stay null.
void CharacterItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    if (RefusesRecord()) {
        Engine::Log::Error("item " + std::to_string(GetIndex()) + " " + itemData().id + " of script type " +
                           std::to_string(GetScriptType()) + " is no adult or child character; it stays a plain item");
        return;
    }
    // The marker matches anywhere in the parameters, but only in this exact case: "x,Child" makes
    // a child, "child" does not.
    if (itemData().scriptParams.find(CHILD_MARKER) != std::string::npos) {
        type = Type::Child;
        resPrefix = Manager::AssetBundleManager::CHILD_RES_PREFIX;
        sitY = CHILD_SIT_Y;
        // Both heights are set, because CalculateHeight starts from the original one, which is 0
        // until this point.
        characterHeight = originalCharacterHeight = CHILD_HEIGHT;
    } else {
        // Keeps whatever height was set before start-up; for a plain adult that is 2.9.
        originalCharacterHeight = characterHeight;
    }
    // Has to be known before InitCharacter, which dresses the head and needs to tell whether it is
    // tinted.
    headColor = archiveData->color;
    InitCharacter();
    // Only the value 1 means ill. This waits for InitCharacter, as the face that shows the illness
    // is made there.
    SetIll(archiveData->intParam1 == 1);
    ResetPosition();
}

// Babies come through their own class, which sets the kind before this start-up runs.
bool CharacterItem::RefusesRecord() const {
    return type != Type::Baby && GetScriptType() != ItemScriptTypeConst::CHARACTER;
}

void CharacterItem::InitCharacter() {
    BuildParts();
    if (head) headStartY = head->transform->GetLocalPosition().y;
    // The head's height and the hair's offset within the head are added up: a head at 1.8 with
    // front hair at 0.3 gives 2.1. Without front hair the hair starts where the head does.
    hairStartY = headStartY + (frontHair ? frontHair->transform->GetLocalPosition().y : 0);
    AddTriggerZones();
    animator = std::make_unique<CharacterAnimator>(leftHand.get(), rightHand.get(), leftLeg.get(), rightLeg.get());
    ApplyRecord();
    ResetBlinkTime();
}

void CharacterItem::BuildParts() {
    Engine::Transform* bodyNode = FindPart("Body");
    // Every other part lies below Body, so without it there is nothing further to look for.
    if (!bodyNode) {
        Engine::Log::Info("character " + itemData().id + ": model " + itemData().model + " has no Body, so no parts");
        return;
    }
    body = std::make_unique<Body>(bodyNode, type, Body::CHARACTER_DEPTHS);
    if (Engine::Transform* node = FindPart("Body/Head"))
        head = std::make_unique<Head>(node, type, Head::CHARACTER_DEPTH);
    if (Engine::Transform* node = FindPart("Body/Head/Face")) face = std::make_unique<Face>(node, type);
    if (Engine::Transform* node = FindPart("Body/Head/FrontHair"))
        frontHair = std::make_unique<Hair>(node, type, Hair::Dir::Front);
    if (Engine::Transform* node = FindPart("Body/Head/BackHair"))
        backHair = std::make_unique<Hair>(node, type, Hair::Dir::Back);
    if (Engine::Transform* node = FindPart("Body/LeftHand"))
        leftHand = std::make_unique<Hand>(node, Hand::Dir::Left, type);
    if (Engine::Transform* node = FindPart("Body/RightHand"))
        rightHand = std::make_unique<Hand>(node, Hand::Dir::Right, type);
    if (Engine::Transform* node = FindPart("Body/LeftLeg")) leftLeg = std::make_unique<Leg>(node, Leg::Dir::Left, type);
    if (Engine::Transform* node = FindPart("Body/RightLeg"))
        rightLeg = std::make_unique<Leg>(node, Leg::Dir::Right, type);
    LogMissingParts();
}

// Gathers the paths of all absent parts into one log line, such as "lacks Body/Head/Face,
// Body/LeftLeg", and logs nothing when the model is complete.
void CharacterItem::LogMissingParts() const {
    const std::pair<const char*, bool> parts[] = {
        {"Body/Head", bool(head)},
        {"Body/Head/Face", bool(face)},
        {"Body/Head/FrontHair", bool(frontHair)},
        {"Body/Head/BackHair", bool(backHair)},
        {"Body/LeftHand", bool(leftHand)},
        {"Body/RightHand", bool(rightHand)},
        {"Body/LeftLeg", bool(leftLeg)},
        {"Body/RightLeg", bool(rightLeg)},
    };
    std::string missing;
    for (const auto& [path, found] : parts) {
        if (!found) missing += std::string(missing.empty() ? "" : ", ") + path;
    }
    if (!missing.empty())
        Engine::Log::Info("character " + itemData().id + ": model " + itemData().model + " lacks " + missing);
}

Engine::Transform* CharacterItem::FindPart(const std::string& path) const {
    return model ? model->Find(path) : nullptr;
}

void CharacterItem::AddTriggerZones() {
    AddTriggerZone(leftHand ? leftHand->lowerArm.Get() : nullptr, TriggerType::LeftHand);
    AddTriggerZone(rightHand ? rightHand->lowerArm.Get() : nullptr, TriggerType::RightHand);
    AddTriggerZone(leftLeg ? leftLeg->GetAttachPoint() : nullptr, TriggerType::LeftLeg);
    AddTriggerZone(rightLeg ? rightLeg->GetAttachPoint() : nullptr, TriggerType::RightLeg);
    AddTriggerZone(head ? head->transform.Get() : nullptr, TriggerType::Head);
    AddTriggerZone(face ? face->transform.Get() : nullptr, TriggerType::Face);
    AddTriggerZone(face ? face->mouth.Get() : nullptr, TriggerType::Mouth);
    AddTriggerZone(body ? body->transform.Get() : nullptr, TriggerType::Body);
}

// Makes the node a zone of the given type and skips a part that is absent. Hands and legs get all
// three callbacks; for the other zones the unused ones are passed on empty.
void CharacterItem::AddTriggerZone(Engine::Transform* node, ItemComponentTrigger::Type zoneType) {
    if (!node) return;
    node->GetGameObject()->SetLayer(Const::LayerConst::ITEM_COMPONENT);
    // Head, face and body only take items; the mouth only notices them.
    const bool notices =
        zoneType != TriggerType::Head && zoneType != TriggerType::Face && zoneType != TriggerType::Body;
    const bool takes = zoneType != TriggerType::Mouth;
    ItemComponentTrigger::Callback enter;
    ItemComponentTrigger::Callback exit;
    ItemComponentTrigger::AttachCallback attach;
    if (notices) {
        // The callbacks hold a bare pointer to this character, so a zone must not call them after
        // the character is gone.
        enter = [this](BaseItem* item, ItemComponentTrigger* zone) { OnComponentEnterTrigger(item, zone); };
        exit = [this](BaseItem* item, ItemComponentTrigger* zone) { OnComponentExitTrigger(item, zone); };
    }
    if (takes) {
        attach = [this](BaseItem* item, ItemComponentTrigger* zone) {
            return OnComponentAttachItemTrigger(item, zone);
        };
    }
    node->GetGameObject()->AddComponent<ItemComponentTrigger>()->Init(this, zoneType, enter, exit, attach);
}

void CharacterItem::ApplyRecord() {
    const ItemArchiveData& record = *archiveData;
    InitTops(record.topsId);
    InitTopsIcon(record.topsIconId);
    InitPants(record.pantsId);
    InitShoes(record.shoesId);
    // The body first, so an untinted head takes the archived body colour.
    InitBody(record.bodyId, record.bodyColor);
    InitHead(record.headId);
    SetHair(record.hairId);
    SetHairColor(record.hairColor);
    InitFace(record.browId, record.eyeId, record.noseId, record.mouthId, record.featureId);
}

void CharacterItem::CalculateHeight() {
    float height = originalCharacterHeight;
    // The front hair stands for both: when it is hidden or absent, the back hair does not count
    // either.
    if (frontHair && frontHair->transform->GetGameObject()->IsActiveSelf()) {
        const float hairHeight =
            std::max(frontHair->hairHeight, backHair ? backHair->hairHeight : frontHair->hairHeight);
        height = std::max(height, hairStartY + hairHeight);
    }
    characterHeight = WornItemsTop(height);
}

// An item's offset and height are scaled by the head's attach point, then added to the head's
// start. With the head at 1.8, an offset of 1.0, an item height of 0.5 and a scale of 0.8, the top
// is 1.8 + 1.5 * 0.8 = 3.0. A lower top leaves the height passed in unchanged.
float CharacterItem::WornItemsTop(float height) const {
    const float scale = head && head->attachPoint ? head->attachPoint->GetLocalScale().y : 1;
    for (const auto& child : childItems) {
        if (!child) continue;
        float putY = 0;
        if (child->attachType == AttachType::PutHead) {
            putY = child->itemData().putHeadY;
        } else if (child->attachType == AttachType::PutFace) {
            putY = child->itemData().putFaceY;
        } else {
            continue;
        }
        height = std::max(height, headStartY + (putY + child->GetHeight()) * scale);
    }
    return height;
}

void CharacterItem::ResetPosition() {
    // The archived coordinates belong to one map and mean nothing on another.
    if (archiveData->mapId != Main::View::Scene::Instance()->GetMapId()) return;
    // A placed or seated character gets its position from what it is attached to, so the archived
    // point must not move it.
    if (attachType == AttachType::Place || attachType == AttachType::PlacePoint || attachType == AttachType::Sit)
        return;
    SetPosition(archiveData->mapX, archiveData->mapY);
    ResetArchiveDataPosition();
}

// Each part keeps its collider in a different place: the hands on the lower arm, the legs in their
// own trigger. A new part with a collider has to be added here, or it stays touchable while the
// rest is switched off.
void CharacterItem::SetColliderEnabled(bool value) {
    BaseItem::SetColliderEnabled(value);
    if (body) Character::CharacterComponent::SetColliderEnabled(body->transform.Get(), value);
    if (head) Character::CharacterComponent::SetColliderEnabled(head->transform.Get(), value);
    if (face) face->SetBoxColliderEnabled(value);
    for (Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) Character::CharacterComponent::SetColliderEnabled(hand->lowerArm.Get(), value);
    }
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg && leg->legTrigger) leg->legTrigger->SetEnabled(value);
    }
}

CharacterItem::Color32 CharacterItem::GetBodyColor() const { return body ? body->bodyColor : BaseItem::GetBodyColor(); }

}  // namespace Game::Component
