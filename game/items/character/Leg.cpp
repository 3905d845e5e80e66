/*
 * Poses and swings one leg and dresses it with skin, trousers and shoe. An adult's leg has two
 * jointed parts and a shoe, a child's only the upper part, so the lower references stay null for a
 * child. While the state is Default, impulses fill upAngle or downAngle and Swing turns them into
 * movement between the limits, then eases the leg back to rest. Sitting and lying set fixed angles
 * and ignore impulses. The seats in reach are kept in targetList, which changes no pose by itself.
 */
#include "game/items/character/Leg.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/ZentTransform.h"
#include "game/main/model/SceneModel.h"

namespace Game::Component::Character {

using Main::Model::SceneModel;
using Zent::ZentTransform;

Leg::Leg(Engine::Transform* node, Dir dir, CharacterType type) : CharacterComponent(node), type(type), dir(dir) {
    upperLeg = FindAtDepth(node, "UpperLeg", -8);
    upperLegSprite = SpriteOf(upperLeg.Get());
    upperLegClothing = FindAtDepth(node, "UpperLeg/Clothing", -1);
    upperLegClothingSprite = SpriteOf(upperLegClothing.Get());
    if (type == CharacterType::Adult) {
        lowerLeg = FindAtDepth(node, "UpperLeg/LowerLeg", 3);
        lowerLegSprite = SpriteOf(lowerLeg.Get());
        lowerLegClothing = FindAtDepth(node, "UpperLeg/LowerLeg/Clothing", -2);
        lowerLegClothingSprite = SpriteOf(lowerLegClothing.Get());
        shoes = FindAtDepth(node, "UpperLeg/LowerLeg/Shoe", -1);
        shoesSprite = SpriteOf(shoes.Get());
    }
    // TriggerNode reads upperLeg or lowerLeg, so this has to come after both have been looked up.
    attachPoint = Find(TriggerNode(), "AttachPoint");
    if (Engine::Transform* trigger = TriggerNode())
        legTrigger = trigger->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
}

Engine::Transform* Leg::TriggerNode() const { return type == CharacterType::Adult ? lowerLeg.Get() : upperLeg.Get(); }

void Leg::SetBody(int id, const std::string& prefix) {
    if (id == bodyId) return;
    bodyId = id;
    ClearSprite(upperLegSprite.Get());
    ClearSprite(lowerLegSprite.Get());
    if (id == 0) return;
    const bool left = dir == Dir::Left;
    const BodyData* upper =
        FindSideRecord(prefix, BodyData::PARM_BODY_LEFT_UPPER_LEG, BodyData::PARM_BODY_RIGHT_UPPER_LEG, left, id);
    // Only the upper part is required. An adult whose lower record is missing still shows the
    // upper leg, with the lower one left cleared and nothing logged.
    if (!upper) {
        LogMissingRecord();
        return;
    }
    ShowRecord(upperLegSprite.Get(), *upper, SpriteSource::Clothing);
    if (type != CharacterType::Adult) return;
    const BodyData* lower =
        FindSideRecord(prefix, BodyData::PARM_BODY_LEFT_LOWER_LEG, BodyData::PARM_BODY_RIGHT_LOWER_LEG, left, id);
    if (lower) ShowRecord(lowerLegSprite.Get(), *lower, SpriteSource::Clothing);
}

void Leg::SetClothing(int id, const std::string& prefix) {
    if (id == clothingId) return;
    clothingId = id;
    // Id 0 means no trousers: the lookup is skipped and a null record is passed on.
    const auto* record = id == 0 ? nullptr : SceneModel::Instance()->GetPantsData(prefix + std::to_string(id));
    ShowLimbGarment(upperLegClothingSprite.Get(), lowerLegClothingSprite.Get(), record, dir == Dir::Left);
}

void Leg::SetShoes(int id) {
    if (id == shoesId) return;
    shoesId = id;
    if (id == 0) {
        ClearSprite(shoesSprite.Get());
        return;
    }
    const auto* record = SceneModel::Instance()->GetShoesData(id);
    if (!record) {
        // An unknown id takes the old shoe off too, so the previous pair does not stay visible
        // under the new shoesId.
        SetSprite(shoesSprite.Get(), nullptr, 0, 0);
        Engine::Log::Error("鞋子" + std::to_string(id) + "不存在");
        return;
    }
    const bool left = dir == Dir::Left;
    const std::string& name = left ? record->leftSprite : record->rightSprite;
    // A pair drawn for one side only leaves the other side's shoe on.
    if (name.empty()) return;
    SetSprite(shoesSprite.Get(), FindSprite(SpriteSource::Clothing, name), left ? record->leftX : record->rightX,
              left ? record->leftY : record->rightY);
}

void Leg::SetBodyColor(Color32 color) {
    SetColor(upperLegSprite.Get(), color);
    SetColor(lowerLegSprite.Get(), color);
}

void Leg::ChangeState(State value) {
    if (value == state) return;
    state = value;
    switch (value) {
        case State::Default:
            upAngle = 0;
            SetPose(0, 0);
            SetLowerLegScaleX(1);
            break;
        case State::ReadyToSit:
        case State::Sit:
            // The lower angle is relative to the upper leg, so 30 and -20 leave an adult's lower
            // leg at 10 overall. Both states share the pose, so going from ReadyToSit to Sit moves
            // nothing.
            SetPose(SIT_UPPER_ANGLE, SIT_LOWER_ANGLE);
            SetLowerLegScaleX(1);
            break;
        case State::LieLeft:
        case State::LieRight:
            // The leg on the side the character lies on bends forward, the other one crosses back over it.
            if ((value == State::LieLeft) == (dir == Dir::Left)) {
                SetPose(LIE_LEFT_UPPER_ANGLE, -LIE_LEFT_LOWER_ANGLE);
            } else {
                SetPose(-LIE_LEFT_UPPER_ANGLE, LIE_LEFT_LOWER_ANGLE);
                SetLowerLegScaleX(-1);
            }
            break;
    }
}

// Unlike the arm, a rise cancels a pending down swing outright. An amount of 1.5 adds 30, which at
// speed 240 takes 0.125 seconds and just reaches the upper limit from rest.
void Leg::AddUpPower(float amount) {
    if (state != State::Default) return;
    downAngle = 0;
    upAngle += POWER_FACTOR * amount;
}

void Leg::AddDownPower(float amount) {
    if (state != State::Default) return;
    upAngle = 0;
    downAngle += POWER_FACTOR * amount;
}

void Leg::Swing() {
    if (state != State::Default) return;
    const float dt = Engine::Time::GetDeltaTime();
    if (downAngle > 0) {
        const float step = MOVE_SPEED * dt;
        downAngle -= step;
        upperAngle -= step;
        if (upperAngle <= minUpperAngle) {
            upperAngle = minUpperAngle;
            upAngle = downAngle = 0;
        }
    } else if (upAngle > 0) {
        // Capped at what is left, so the leg rises by exactly the impulse: with 2 remaining and a
        // frame step of 4 it moves 2, and upAngle ends at 0.
        const float step = std::min(MOVE_SPEED * dt, upAngle);
        upAngle -= step;
        upperAngle += step;
        if (upperAngle >= maxUpperAngle) {
            upperAngle = maxUpperAngle;
            upAngle = 0;
        } else if (upAngle <= 0) {
            upAngle = 0;
        }
    } else if (upperAngle != normalUpperAngle) {
        // Same easing as the arm but with factor 5: from 10 towards 0 with dt 0.02 the leg goes to
        // 9, and below 0.3 it snaps to rest.
        upperAngle = std::fabs(upperAngle - normalUpperAngle) < REST_SNAP
                         ? normalUpperAngle
                         : std::lerp(upperAngle, normalUpperAngle, std::min(REST_EASE * dt, 1.0f));
    }
    ZentTransform::SetLocalRotationZ(upperLeg.Get(), upperAngle);
}

// A seat is listed once however often it is reported, so a single removal is enough to forget it.
void Leg::AddTargetItem(BaseItem* item) {
    if (std::find(targetList.begin(), targetList.end(), item) == targetList.end()) targetList.emplace_back(item);
}

void Leg::RemoveTargetItem(BaseItem* item) { std::erase(targetList, item); }

void Leg::ChangeToReadyToSit() {
    // A leg that already sits is not sent back to the preparing state.
    if (state != State::Sit) ChangeState(State::ReadyToSit);
}

void Leg::ChangeToDefault() {
    // Undoes only the preparing pose; a sitting or lying leg keeps its state and has to be changed
    // through ChangeState.
    if (state == State::ReadyToSit) ChangeState(State::Default);
}

// Sets the trigger flag of the collider found on TriggerNode at construction, and does nothing
// when that node has none.
void Leg::SetTrigerEnabled(bool value) {
    if (legTrigger) legTrigger->SetTrigger(value);
}

Engine::Transform* Leg::GetAttachPoint() const { return TriggerNode(); }

// Turns the nodes without touching upperAngle, so Swing later carries on from the angle it last
// held. For a child the lower node passed here is null.
void Leg::SetPose(float upper, float lower) {
    ZentTransform::SetLocalRotationZ(upperLeg.Get(), upper);
    ZentTransform::SetLocalRotationZ(lowerLeg.Get(), lower);
}

void Leg::SetLowerLegScaleX(float scaleX) {
    if (lowerLeg) lowerLeg->SetLocalScale({scaleX, 1, 1});
}

}  // namespace Game::Component::Character
