/*
 * Finds a point where an item can be put down and answers the placement rules of its kind.
 * CheckPlatform probes around a start point with rays and, if asked, with growing squares;
 * CheckPlatformHits filters the hits, and GetPlacePoint has CalculatePlacePoint fit the item
 * between the platform's edges where that applies. The first accepted point ends the search. The
 * fitting may set forceStand on the item, so a search can change state even when its result is
 * dropped.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/items/base/BaseItem.h"
#include "game/main/view/Scene.h"

namespace Game::Component {

namespace {

constexpr float RAY_LENGTH = 20;
constexpr float BOX_CAST_DISTANCE = 15;
constexpr int BOX_CAST_STEP = 2;
constexpr int BOX_CAST_MAX_SIZE = 100;
constexpr int MAX_PLACE_ATTACH_TYPE = 2;
constexpr int MAX_CHECK_DIR_TYPE = 1;
// The upper bound keeps the cast in GetPlaceSortType between 0 and Back.
constexpr int MAX_PLACE_SORT_TYPE = static_cast<int>(DepthType::Back);

std::string FormatPosition(Engine::Vector3 position) {
    char text[96];
    // Very large coordinates can need more than the buffer holds; snprintf then cuts the text
    // instead of writing past the end.
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
    return text;
}

// Accepts 0 to maxValue inclusive. With a maximum of 1, a value of 2 or -1 is logged and becomes
// 0; the log entry repeats on each call because the kind's data is not corrected.
int RuleOrDefault(const std::string& kindId, const char* field, int value, int maxValue) {
    if (value >= 0 && value <= maxValue) return value;
    Engine::Log::Error("item kind " + kindId + ": " + field + " " + std::to_string(value) +
                       " is out of range, 0 is used");
    return 0;
}

}  // namespace

// The order is the priority, since the first accepted hit wins: straight down, straight up, then
// the slanted directions, and level to the sides last. The seven entries with a negative y are the
// ones used when only downward checks are wanted.
const std::array<Engine::Vector2, 16> BaseItem::checkDirs = {{{0, -2},
                                                              {0, 2},
                                                              {-1, -2},
                                                              {1, -2},
                                                              {-1, 2},
                                                              {1, 2},
                                                              {-2, -2},
                                                              {2, -2},
                                                              {-2, 2},
                                                              {2, 2},
                                                              {-2, -1},
                                                              {2, -1},
                                                              {-2, 1},
                                                              {2, 1},
                                                              {-2, 0},
                                                              {2, 0}}};

BaseItem::PlacePointData BaseItem::CheckPlatform(Engine::Vector2 startPoint, int layer, const Engine::Transform* parent,
                                                 bool onlyCheckDown, bool calPlacePoint, float placeAngle,
                                                 bool needBoxCast) {
    // Shared by the rays and the squares, so a collider is judged once, at the point where it was
    // first hit.
    std::vector<const Engine::BoxCollider2D*> seen;
    for (const Engine::Vector2& direction : checkDirs) {
        if (onlyCheckDown && direction.y >= 0) continue;
        auto found =
            CheckPlatformHits(RaycastAll(direction, startPoint, layer), seen, parent, layer, calPlacePoint, placeAngle);
        if (found) return *found;
    }
    if (!needBoxCast) return {};
    // The squares grow from 2 to 100 in steps of 2, so a platform near the start point is met
    // before one that only a larger square reaches. The layer number is turned into a bit mask for
    // the query.
    for (int size = BOX_CAST_STEP; size <= BOX_CAST_MAX_SIZE; size += BOX_CAST_STEP) {
        const auto side = static_cast<float>(size);
        auto hits = Engine::Physics2D::BoxCastAll(startPoint, {side, side}, 0, {0, 0}, BOX_CAST_DISTANCE, 1 << layer);
        auto found = CheckPlatformHits(hits, seen, parent, layer, calPlacePoint, placeAngle);
        if (found) return *found;
    }
    return {};
}

std::vector<Engine::RaycastHit2D> BaseItem::RaycastAll(Engine::Vector2 dir, Engine::Vector2 pos, int layer) {
    return Engine::Physics2D::RaycastAll(pos, dir, RAY_LENGTH, 1 << layer);
}

// An empty optional means that no hit was accepted and the caller should go on searching; a
// returned point has result set.
std::optional<BaseItem::PlacePointData> BaseItem::CheckPlatformHits(
    const std::vector<Engine::RaycastHit2D>& hits, std::vector<const Engine::BoxCollider2D*>& checkedPlatforms,
    const Engine::Transform* parent, int layer, bool calPlacePoint, float placeAngle) {
    for (const auto& hit : hits) {
        if (!hit || std::ranges::find(checkedPlatforms, hit.collider) != checkedPlatforms.end()) continue;
        // Recorded before the tests below, so a collider with the wrong parent or too little width
        // is not tested again by later casts.
        checkedPlatforms.push_back(hit.collider);
        // Only a direct child of the given transform passes; a null parent accepts colliders from
        // anywhere.
        if (parent && hit.collider->GetTransform()->GetParent() != parent) continue;
        PlacePointData point = GetPlacePoint(hit, layer, calPlacePoint, placeAngle);
        if (point.result) return point;
    }
    return std::nullopt;
}

BaseItem::PlacePointData BaseItem::GetPlacePoint(const Engine::RaycastHit2D& hit, int layer, bool calculatePoint,
                                                 float placeAngle) {
    if (calculatePoint && coll) {
        const Engine::BoxCollider2D& box = *hit.collider;
        // Platforms other than ground hold the item in at both edges. For ground, the end of the
        // object's name tells which edges are closed: _L the left, _R the right, _LR both. Ground
        // without such an ending, or an item without a collider, takes the hit point as it is,
        // with no width check.
        if (layer != PHYSICS_LAYER_GROUND) return CalculatePlacePoint(hit.point, box, true, true, placeAngle);
        const std::string& name = box.GetGameObject()->GetName();
        if (name.ends_with("_L")) return CalculatePlacePoint(hit.point, box, true, false, placeAngle);
        if (name.ends_with("_R")) return CalculatePlacePoint(hit.point, box, false, true, placeAngle);
        if (name.ends_with("_LR")) return CalculatePlacePoint(hit.point, box, true, true, placeAngle);
    }
    return {true, hit.point};
}

// Divides the item's own local scale out of the collider's world scale and puts the kind's scale
// in its place, so a zoom during a drag has no influence. A world scale of 3 at a local scale of
// 1.5 and a kind scale of 1 gives 2. A local scale of 0 skips the division. The collider must
// exist.
float BaseItem::RestScale(bool alongX) const {
    const Engine::Vector3 world = coll->GetTransform()->GetLossyScale();
    const Engine::Vector3 local = GetTransform()->GetLocalScale();
    const float factor = (alongX ? world.x : world.y) * itemData().scale;
    const float localScale = alongX ? local.x : local.y;
    return localScale != 0 ? factor / localScale : factor;
}

BaseItem::PlacePointData BaseItem::CalculatePlacePoint(Engine::Vector2 point, const Engine::BoxCollider2D& box,
                                                       bool checkLeft, bool checkRight, float placeAngle) {
    if (!coll) return {true, point};
    const float k = std::abs(RestScale(true));
    const float itemWidth = k * coll->GetSize().x;
    const Engine::Transform* boxTransform = box.GetTransform();
    const float boxScaleX = boxTransform->GetLossyScale().x;
    const float boxWidth = std::abs(box.GetSize().x * boxScaleX);
    // The upright width has to fit even if the item will lie. With that, and the length check for
    // lying, a shift away from one edge cannot push the item over the other.
    if (itemWidth > boxWidth) return {false, point};

    const float lyingLength = std::abs(RestScale(false)) * coll->GetSize().y;
    float left = 0;
    float right = 0;
    // An item lies if an angle is wanted and its length fits on the platform. Otherwise it is
    // measured upright and forceStand is set, which stays so until the next drag clears it.
    if (placeAngle != 0 && lyingLength <= boxWidth) {
        left = point.x - lyingLength / 2;
        right = left + lyingLength;
    } else {
        forceStand = true;
        // The collider's centre may be off the item's position, so both offsets are scaled and
        // added to get the true left edge.
        left = point.x - itemWidth / 2 + k * coll->GetOffset().x + k * originalModelOffsetX;
        right = left + itemWidth;
    }
    const float boxLeft = boxTransform->GetPosition().x - boxWidth / 2 + box.GetOffset().x * boxScaleX;
    const float boxRight = boxLeft + boxWidth;
    float x = point.x;
    // Shifts the point by the overhang. On a platform from 0 to 10, an item of width 2 without
    // offsets that is dropped at 0.5 would begin at -0.5 and moves to 1; dropped at 9.8 it would
    // end at 10.8 and moves to 9. An edge that is not checked may be overhung.
    if (left < boxLeft && checkLeft) {
        x = point.x + (boxLeft - left);
    } else if (right > boxRight && checkRight) {
        x = boxRight + (point.x - right);
    }
    return {true, {x, point.y}};
}

BaseItem::PlacePointData BaseItem::SearchGround(Engine::Vector2 startPoint) {
    // Ground may belong to any parent and lie in any direction, and the squares are tried when the
    // rays find nothing.
    return CheckPlatform(startPoint, PHYSICS_LAYER_GROUND, nullptr, false, true,
                         static_cast<float>(itemData().normalAngle), true);
}

BaseItem::PlacePointData BaseItem::FindGround() {
    const Engine::Vector3 position = GetTransform()->GetPosition();
    PlacePointData ground = SearchGround({position.x, position.y});
    // A failure is logged and still returned, so callers have to look at result before using the
    // position.
    if (!ground.result) {
        const int mapId = Main::View::Scene::Instance() ? Main::View::Scene::Instance()->GetMapId() : 0;
        Engine::Log::Error("物品未找到可以放置的地表" + itemData().id + " 地图ID：" + std::to_string(mapId) +
                           " 位置：" + FormatPosition(position));
    }
    return ground;
}

int BaseItem::GetPlaceAttachType() const {
    return RuleOrDefault(itemData().id, "placeAttachType", itemData().placeAttachType, MAX_PLACE_ATTACH_TYPE);
}

int BaseItem::GetCheckDirType() const {
    return RuleOrDefault(itemData().id, "checkDirType", itemData().checkDirType, MAX_CHECK_DIR_TYPE);
}

DepthType BaseItem::GetPlaceSortType() const {
    return static_cast<DepthType>(
        RuleOrDefault(itemData().id, "placeSortType", itemData().placeSortType, MAX_PLACE_SORT_TYPE));
}

bool BaseItem::CanPlaceItem(const BaseItem* item) const {
    const auto& types = itemData().canPlaceTypes;
    // A kind without a list of types holds nothing, and the same goes for an empty list, as one
    // matching entry is needed.
    if (!types || !item) return false;
    return std::ranges::any_of(*types, [item](int type) {
        if (type == PLACE_TYPE_ALL) return true;
        if (type == PLACE_TYPE_CHARACTER) return item->IsCharacter();
        if (type == PLACE_TYPE_ANY_PLACEABLE) return item->itemData().placeType != 0;
        return item->itemData().placeType == type;
    });
}

bool BaseItem::CanPlaceOnItem(const BaseItem* platform) const {
    // Water is refused here because CheckWater handles it. An item held by this one is refused
    // too, as the two would otherwise hold each other.
    if (!platform || platform->GetScriptType() == WATER_SCRIPT_TYPE || ContainsChild(platform)) return false;
    const int amount = platform->itemData().placeAmount;
    // An amount below 1 means no limit. With an amount of 2, a platform that already has two
    // children refuses a third.
    return amount < 1 || platform->childItems.size() < static_cast<std::size_t>(amount);
}

}  // namespace Game::Component
