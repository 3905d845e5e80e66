/*
 * Moves an item from tick to tick and handles its life in water. TickMoveAnim runs one of three
 * motions: a glide to a local point, a fall that may alternate with rebounds, or, at rest, the
 * bobbing on water. FreeFall prepares a fall, TickFreeFall reports the arrival to Land, and Land
 * either ends the motion or hands over to TickRebound, which turns it into a fall again at the
 * peak. CheckWater starts such a fall towards a floating height, and InWater switches shaders,
 * water line and float data. The phases share moveTime, startMoveY, accSpeedY and moveYInitV, so
 * their order of updates matters.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/PathConst.h"
#include "game/core/const/ShaderConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/base/BaseItem.h"
#include "game/managers/AssetBundleManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GamePoolManager.h"

namespace Game::Component {

using Const::GameConst;
using Const::ShaderConst;
using Const::ZAxisConst;

namespace {

constexpr float MOVE_TO_LOCAL_POINT_TIME = 1;
constexpr int MAX_REBOUND_NUM = 6;
// A landing after a drop of this much or less does not bounce again.
constexpr float MIN_REBOUND_DROP = 0.2f;
// The share of the landing speed a bounce, or the first bobbing, starts with.
constexpr float REBOUND_SPEED_SHARE = 0.4f;
constexpr float HOP_SPEED = 3;
constexpr float MAX_RISE_TIME = 0.5f;
// Bobbing speed lost per second, in radians per second: a start at 3 comes down to MIN_FLOAT_SPEED
// after 4 seconds.
constexpr float FLOAT_SPEED_DROP = 0.5f;
constexpr float MIN_FLOAT_SPEED = 1;
constexpr float FLOAT_AMPLITUDE_SHARE = 0.1f;
constexpr float UNDER_WATER_DEPTH_SHARE = 1.1f;
constexpr float WATER_FALL_EFFECT_TIME = 3;
constexpr float WATER_LINE_WIDTH_SHARE = 1.44f;
constexpr const char* WATER_FALL_EFFECT = "efc_water_fall";
constexpr const char* WATER_LINE_EFFECT = "efc_water_wave";
constexpr const char* WATER_HEIGHT_VALUE = "_WaterHeight";
// Searched as a substring of the water's scriptParams; where it occurs, FLOAT_UNDER_WATER items
// keep the normal floating height.
constexpr const char* NO_UNDER_WATER = "NoUnderWater";

// One axis of the fall: accelerated from its start until it reaches or passes the end. An axis
// without acceleration stays where the item is.
bool FallAxis(float acceleration, float start, float end, float current, float time, float& value) {
    if (acceleration == 0) {
        value = current;
        return true;
    }
    // The value comes from the start and the total time, not from the previous tick, so uneven
    // frame times do not add up to an error. The sign of the acceleration tells on which side of
    // the end the axis has arrived, and the clamp removes the overshoot of the last tick.
    value = start + 0.5f * acceleration * time * time;
    const bool arrived = acceleration > 0 ? value >= end : value <= end;
    if (arrived) value = end;
    return arrived;
}

// A length of the own collider at the kind's size, whatever the drag zoom: along x or along y.
float RestLength(const BaseItem& item, bool alongX) {
    // The item must have a collider: it is used here and in RestScale without a check, so callers
    // test coll first.
    const Engine::Vector2 size = item.coll->GetSize();
    return item.RestScale(alongX) * (alongX ? size.x : size.y);
}

// Each plain sprite shader with its water variant.
constexpr std::array<std::pair<const char*, const char*>, 2> SHADER_PAIRS = {
    {{ShaderConst::Lit, ShaderConst::WATER}, {ShaderConst::FILL, ShaderConst::WATER_FILL}}};

// The other shader of the pair whose first, for the wanted type, is named; empty for any other shader.
std::string OtherShaderOfPair(const std::string& name, BaseItem::ShaderType type) {
    const bool toWater = type == BaseItem::ShaderType::Water;
    for (const auto& [plain, water] : SHADER_PAIRS) {
        // A sprite that already has the wanted shader also yields the empty result, so asking for
        // the same type twice changes nothing.
        if (name == (toWater ? plain : water)) return toWater ? water : plain;
    }
    return {};
}

}  // namespace

void BaseItem::TickMoveAnim() {
    switch (moveAnimType) {
        case MoveAnimType::MoveToLocalPoint: {
            moveTime += Engine::Time::GetDeltaTime();
            const Engine::Vector3 local = GetTransform()->GetLocalPosition();
            const float t = std::min(moveTime, MOVE_TO_LOCAL_POINT_TIME);
            // The interpolation starts from the current position, not from where the move began,
            // so a growing share of the remaining way is covered: half of it in a tick at 0.5
            // seconds. At one second t is 1 and the item stands exactly on the end point.
            SetLocalPosition(std::lerp(local.x, moveEndPoint.x, t), std::lerp(local.y, moveEndPoint.y, t));
            if (moveTime >= MOVE_TO_LOCAL_POINT_TIME) moveAnimType = MoveAnimType::Static;
            OnMove();
            break;
        }
        case MoveAnimType::FreeFall:
            // The fall and its rebounds share one state; isDown tells the way down from the way
            // up.
            if (isDown) {
                TickFreeFall();
            } else {
                TickRebound();
            }
            OnMove();
            break;
        case MoveAnimType::Static:
            TickFloat();
            break;
    }
}

void BaseItem::TickFreeFall() {
    moveTime += Engine::Time::GetDeltaTime();
    const Engine::Vector3 position = GetPosition();
    // An axis that arrives first stays clamped to its end while the other goes on; the landing
    // waits for both.
    isArriveX = FallAxis(accSpeedX, startMoveX, moveEndPoint.x, position.x, moveTime, newX);
    isArriveY = FallAxis(accSpeedY, startMoveY, moveEndPoint.y, position.y, moveTime, newY);
    SetPosition(newX, newY);
    // The position is set before this call because Land compares newY and the splash is placed at
    // the item's current x.
    if (isArriveX && isArriveY) Land(moveTime);
}

void BaseItem::Land(float fallTime) {
    // reboundNum is still 0 at the first landing, so the bounces that follow do not repeat the
    // sound and splash.
    if (reboundNum == 0) PlayLandingEffects();
    if (!needRebound || reboundNum >= MAX_REBOUND_NUM) {
        // The landing speed is acceleration times fall time. Its reduced share stays in
        // moveYInitV, where TickFloat takes it as the first bobbing speed.
        moveYInitV = std::fabs(accSpeedY * fallTime * REBOUND_SPEED_SHARE);
        moveAnimType = MoveAnimType::Static;
        FreeFallComplete();
        return;
    }
    isDown = false;
    // startMoveY is where the latest fall began, which after a bounce is its peak. A level or
    // upward move gives zero or less here and does not bounce.
    if (startMoveY - newY <= MIN_REBOUND_DROP) {
        moveAnimType = MoveAnimType::Static;
        return;
    }
    // During the rise accSpeedY is a positive pull that TickRebound subtracts. With 0.4 of the
    // speed a bounce reaches 0.16 of the height, unless MAX_RISE_TIME cuts it: a vertical drop of
    // 5 rises about 0.8, and that drop rises about 0.13, whose landing is under the limit.
    accSpeedY = std::fabs(accSpeedY);
    moveYInitV = accSpeedY * fallTime * REBOUND_SPEED_SHARE;
    moveTime = 0;
    // The item has reached its x; without acceleration FallAxis leaves it there during the next
    // falls.
    accSpeedX = 0;
    ++reboundNum;
}

void BaseItem::PlayLandingEffects() {
    if (!ParentIsWater()) {
        Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::PUT_DOWN);
        return;
    }
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::FALL_INTO_WATER);
    const Engine::Vector3 position = GetPosition();
    // The splash uses the surface height kept in the record, because the item itself has already
    // sunk to its floating height.
    Manager::EffectManager::Instance()->ShowEffect(
        Const::PathConst::EFFECT + std::string(WATER_FALL_EFFECT),
        {position.x, archiveData->y, position.z - ZAxisConst::ITEM_INSIDE_EFC}, WATER_FALL_EFFECT_TIME);
}

void BaseItem::TickRebound() {
    // Without an upward speed or a pull back there is no peak to wait for, so the item goes
    // straight to its end point and rests.
    if (accSpeedY <= 0 || moveYInitV <= 0) {
        SetPosition(moveEndPoint.x, moveEndPoint.y);
        moveAnimType = MoveAnimType::Static;
        return;
    }
    moveTime += Engine::Time::GetDeltaTime();
    const float t = moveTime;
    newY = moveEndPoint.y + moveYInitV * t - 0.5f * accSpeedY * t * t;
    SetPosition(moveEndPoint.x, newY);
    // The rise ends when its speed is used up, or after MAX_RISE_TIME if the pull is too weak for
    // that. The height reached becomes the start of the next fall; the sign change and the reset
    // clock give TickFreeFall the downward acceleration and zero time it counts from.
    if (t > MAX_RISE_TIME || moveYInitV - accSpeedY * t <= 0) {
        startMoveY = newY;
        isDown = true;
        accSpeedY = -accSpeedY;
        moveTime = 0;
    }
}

// An item that fell into the water bobs faster at first and settles to one radian per second.
void BaseItem::TickFloat() {
    // ClearFloatData leaves an amplitude of zero, which stops the bobbing here.
    if (floatRange == 0 || !ParentIsWater()) return;
    const float dt = Engine::Time::GetDeltaTime();
    if (moveYInitV > MIN_FLOAT_SPEED) {
        moveYInitV = std::max(moveYInitV - FLOAT_SPEED_DROP * dt, MIN_FLOAT_SPEED);
        floatValue += dt * moveYInitV;
    } else {
        floatValue += dt;
    }
    ResetFloatPosition();
}

void BaseItem::FreeFall(Engine::Vector2 startPoint, Engine::Vector2 endPoint, bool rebound) {
    moveAnimType = MoveAnimType::FreeFall;
    startMoveX = startPoint.x;
    startMoveY = startPoint.y;
    moveEndPoint = endPoint;
    moveTime = 0;
    isDown = true;
    isArriveX = isArriveY = false;
    reboundNum = 0;
    needRebound = rebound;
    // A save during the fall stores the landing point.
    SetArchiveDataPosition(endPoint.x, endPoint.y);
    const Engine::Vector2 line = endPoint - startPoint;
    const float length = std::hypot(line.x, line.y);
    if (length != 0) {
        // The acceleration is split along the line so that both axes arrive together. From (0, 4)
        // to (3, 0) the length is 5, which gives 0.6 of accSpeed along x and -0.8 of it along y.
        accSpeedX = line.x * accSpeed / length;
        accSpeedY = line.y * accSpeed / length;
    } else if (rebound) {
        // A hop on the spot: up for a tenth of a second and back.
        isDown = false;
        accSpeedX = 0;
        accSpeedY = accSpeed;
        moveYInitV = HOP_SPEED;
    } else {
        // With no distance and no rebound, FallAxis reports both axes as arrived on the next tick,
        // so Land still runs and calls FreeFallComplete.
        accSpeedX = accSpeedY = 0;
    }
}

// Land calls this after moveAnimType has become Static, so a motion started from here is not
// overwritten by it.
void BaseItem::FreeFallComplete() {}

void BaseItem::MoveToLocalPosition(Engine::Vector2 point) {
    moveAnimType = MoveAnimType::MoveToLocalPoint;
    moveEndPoint = point;
    moveTime = 0;
}

// Takes the first contact whose water accepts the item and whose surface is found. On false no
// fall has been started and nothing is attached.
bool BaseItem::CheckWater(const std::vector<ColliderData>& platforms) {
    for (const ColliderData& contact : platforms) {
        BaseItem* water = contact.item.Get();
        if (!water || !contact.coll || water->GetScriptType() != WATER_SCRIPT_TYPE) continue;
        if (!water->CanPlaceOnPlatform(this) || !water->CanPlaceItem(this)) continue;
        const float placeAngle = CalculatePlaceAngle(water);
        const Engine::Vector3 position = GetPosition();
        // Passing the touched collider's transform as parent limits the search to surfaces
        // directly under it. There is no box cast, so a surface that the rays miss does not count.
        const PlacePointData surface =
            CheckPlatform({position.x, position.y}, PHYSICS_LAYER_PLATFORM_SURFACE, contact.coll->GetTransform(),
                          water->GetCheckDirType() == 0, true, placeAngle, false);
        if (!surface.result) continue;
        CalculateFloatData(water, surface.position, placeAngle);
        // Must follow CalculateFloatData: the FreeFall inside it records the sunken end point, and
        // this puts the surface height back, which PlayLandingEffects reads for the splash.
        SetArchiveDataPosition(surface.position.x, surface.position.y);
        waterHeight = surface.position.y;
        water->AttachItem(this, water->GetPlaceSortType(), AttachType::Place, false);
        return true;
    }
    return false;
}

void BaseItem::CalculateFloatData(const BaseItem* waterItem, Engine::Vector2 position, float placeAngle) {
    // For an item laid at an angle its x size is the vertical extent. Without a collider the
    // height is 0, so the item rests at the surface and does not bob.
    const float height = coll ? RestLength(*this, placeAngle != 0) : 0;
    const ItemData& kind = itemData();
    // The item's floatRange is an amplitude, the kind's floatRange a share of the height. With a
    // height of 2, a share of 0.3 and the surface at 5, the rest height is 4.4 and the bobbing
    // runs from 4.2 to 4.6. Under water the rest height is 5 - 2.2 = 2.8.
    floatRange = FLOAT_AMPLITUDE_SHARE * height;
    floatY = position.y - height * kind.floatRange;
    const bool mayGoUnder = waterItem->itemData().scriptParams.find(NO_UNDER_WATER) == std::string::npos;
    if (kind.floatType == GameConst::FLOAT_UNDER_WATER && mayGoUnder) {
        floatY = position.y - UNDER_WATER_DEPTH_SHARE * height;
    }
    const Engine::Vector3 own = GetPosition();
    FreeFall({own.x, own.y}, {position.x, floatY}, false);
    // The bobbing starts at the rest height and goes down first.
    floatValue = std::numbers::pi_v<float>;
}

void BaseItem::InWater(bool value, float newWaterHeight, bool needWaterLine) {
    // A call that repeats the current state returns here, so it does not take over a new height
    // either.
    if (value == inWater) return;
    // Both fields are set before the rest because ParentIsWater reads inWater and AddWaterLine
    // reads waterHeight.
    inWater = value;
    waterHeight = newWaterHeight;
    if (value) {
        ChangeShader(ShaderType::Water);
        SetShaderWaterHeight(waterHeight);
        if (needWaterLine && ParentIsWater()) AddWaterLine();
        archiveData->y = waterHeight;
    } else {
        ChangeShader(ShaderType::Default);
        RemoveWaterLine();
        ClearFloatData();
    }
    // The children follow with the same height. They ask for a water line too, but ParentIsWater
    // refuses it to a child whose holder is not itself a water.
    for (const auto& child : childItems) {
        if (child) child->InWater(value, waterHeight, true);
    }
}

bool BaseItem::ParentIsWater() const {
    return inWater && parentItem && parentItem->GetScriptType() == WATER_SCRIPT_TYPE;
}

void BaseItem::ResetFloatPosition() { SetPosition(GetPosition().x, floatY + floatRange * std::sin(floatValue)); }

// The record's copies go too: an item remade from its record must not float at the old height again.
void BaseItem::ClearFloatData() {
    floatValue = floatY = floatRange = waterHeight = 0;
    archiveData->floatValue = archiveData->floatY = archiveData->floatRange = archiveData->waterHeight = 0;
}

void BaseItem::ChangeShader(ShaderType type) {
    const Manager::AssetBundleManager* assets = Manager::AssetBundleManager::Instance();
    for (const auto& sprite : sprites) {
        if (!sprite) continue;
        Engine::Material& material = sprite->GetMaterial();
        // Sprites with a shader outside the pairs keep it, so special effects survive the change.
        const std::string other = OtherShaderOfPair(material.GetShaderName(), type);
        if (!other.empty()) material.SetShader(assets->GetShader(other));
    }
}

void BaseItem::SetShaderWaterHeight(float value) {
    for (const auto& sprite : sprites) {
        if (sprite) sprite->GetMaterial().SetFloat(WATER_HEIGHT_VALUE, value);
    }
}

void BaseItem::AddWaterLine() {
    const int floatType = itemData().floatType;
    if (waterLine || (floatType != GameConst::FLOAT_IN_WATER && floatType != GameConst::FLOAT_STATIC_IN_WATER)) return;
    waterLine = Manager::GamePoolManager::Instance()->Spawn(Const::PathConst::EFFECT + std::string(WATER_LINE_EFFECT));
    if (!waterLine) return;
    // The item may still be falling, so x comes from the record, which holds the landing point.
    waterLine->SetPosition({archiveData->x, waterHeight, 0});
    waterLine->SetLocalScale({CalculateWaterLineScale(), 1, 1});
}

void BaseItem::RemoveWaterLine() {
    if (!waterLine) return;
    Manager::GamePoolManager::Instance()->Despawn(waterLine.Get());
    // With the reference dropped, a later AddWaterLine can spawn a new line.
    waterLine.Reset();
}

void BaseItem::UpdateWaterLine() {
    if (waterLine) waterLine->SetPosition({GetPosition().x, waterHeight, 0});
}

float BaseItem::CalculateWaterLineScale() {
    if (!coll) return 0;
    // An upright item cuts the surface with its x size, a lying one with its y size. A length of 2
    // gives a scale of 2.88.
    return RestLength(*this, CalculateAngle() == 0) * WATER_LINE_WIDTH_SHARE;
}

// Shown only while the item reaches down to the surface.
void BaseItem::LatedUpdateWaterLine() {
    if (!waterLine) return;
    const bool reachesSurface = waterHeight >= GetPosition().y;
    waterLine->GetGameObject()->SetActive(reachesSurface);
    if (!reachesSurface) return;
    const Engine::Vector3 line = waterLine->GetPosition();
    waterLine->SetPosition({line.x, waterHeight, line.z});
}

}  // namespace Game::Component
