/*
 * Drops items on a pond and follows them through the fall, the bobbing, being lifted out, and
 * saving and loading. The fixture defines the pond, three floaters that differ in floatType and a
 * toy that is not a floater; BuildPond puts them in a scene and sets the pond pointer that
 * DropInPond and FallIn rely on. A drop sets the water state at once, while the bobbing begins
 * after the fall has ended. The expected heights derive from SURFACE_Y and HEIGHT, so a change to
 * the pond's layout or to the floaters' size has to be matched in those constants.
 */
#include "game/items/water/WaterItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GamePoolManager.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using Json = nlohmann::ordered_json;
using MoveAnimType = BaseItem::MoveAnimType;

// Links the floaters to the pond: it is their placeType and the one entry in the pond's
// canPlaceTypes.
constexpr int FLOATS = 7;
// The pond stands at y 1 and its model at 1.5. The Surface box has its centre 0.4 above that, at
// 1.9, and is 0.2 high, so its top is at 1.9 + 0.1 = 2.
constexpr float SURFACE_Y = 2;
// The floaters are 0.6 high with half of their height under the surface.
constexpr float HEIGHT = 0.6f;
// 2 - 0.3 = 1.7, the middle of the bobbing.
constexpr float REST_Y = SURFACE_Y - 0.3f;
// Heights come through the transforms of the pond's model.
constexpr float CLOSE = 1e-5f;
// Both paths also serve as keys for counting the spawned effects in the object pool.
constexpr const char* WATER_WAVE = "assets/effect/efc_water_wave";
constexpr const char* WATER_FALL = "assets/effect/efc_water_fall";

Json Sprite(const std::string& name, const char* shader) {
    Json fields = Json::object();
    // Without a shader the field is left out, and the sprite then shows up as Sprites/Default in
    // the lists below.
    if (shader) fields["shader"] = shader;
    return {{"name", name}, {"components", {{{"type", "SpriteRenderer"}, {"fields", fields}}}}};
}

// The y is relative to the parent, so a nested collider adds its own offset to that of the one
// around it.
Json Collider(const std::string& name, float y, float width, float height, const Json& children = Json::array()) {
    return {{"name", name},
            {"transform", {{"position", {0, y, 0}}}},
            {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {width, height}}}}}}},
            {"children", children}};
}

class WaterItemTest : public TestSupport::SceneTouchWorld {
protected:
    WaterItemTest() {
        // The pond's model sits 0.5 above its origin; the top of its water surface is at y 2, from x 5 to 11.
        ItemData& pond = AddKind("pond", Const::ItemScriptTypeConst::WATER, "pond", 1);
        pond.canPlaceTypes = std::vector<int>{FLOATS};
        modelChildren["pond"] =
            Json::array({Collider("PlatformWater", 0, 6, 2, Json::array({Collider("Surface", 0.4f, 6, 0.2f)}))});
        // The three differ in floatType alone. The tests expect type 1, the stone, to sink below
        // the surface and the other two to float in it.
        AddFloater("duck", 0);
        AddFloater("stone", 1);
        AddFloater("boat", 2);
        AddKind("toy", 0, "toy", 0.4f).canDrag = true;
        const Json sprites =
            Json::array({Sprite("Body", "Sprites/Lit"), Sprite("Fill", "Sprites/FillLit"), Sprite("Eye", nullptr)});
        // The same three sprites for each model let PLAIN and WATERED serve for floaters and toy
        // alike.
        for (const char* model : {"duck", "stone", "boat", "toy"}) modelChildren[model] = sprites;
    }

    void AddFloater(const std::string& id, std::uint8_t floatType) {
        ItemData& kind = AddKind(id, 0, id, HEIGHT);
        kind.canDrag = true;
        kind.placeType = FLOATS;
        kind.floatType = floatType;
        // On the kind this is the share of the height that lies under the surface: 0.5 * 0.6 =
        // 0.3. The field of the same name on the item is the amplitude of the bobbing, 0.1 * 0.6 =
        // 0.06.
        kind.floatRange = 0.5f;
    }

    // The pond at x 8 with the floaters above its water and the toy beside it.
    void BuildPond(const std::string& pondParams = "") {
        // The parameters go onto the kind before the scene is built from it. The search result is
        // used unchecked, so the pond kind has to be registered, as the constructor does.
        std::ranges::find(kinds, std::string("pond"), &ItemData::id)->scriptParams = pondParams;
        BuildTouchScene({Placement("pond", 6, 1), Placement("duck", 8, 3), Placement("stone", 9, 3),
                         Placement("boat", 10, 3), Placement("toy", 14, 1)});
        // This pointer belongs to the scene just built. A test that leaves the scene and builds it
        // again has to fetch it anew.
        pond = ItemOfKind("pond");
    }

    // Drops the item on the pond's water as a release over it does.
    bool DropInPond(BaseItem* item) {
        // The contact is made from the first platform area, so the pond must have one. The result
        // tells whether the item was taken by the water.
        Engine::BoxCollider2D* area = pond->platforms.front()->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
        return item->CheckWater({ColliderData(area, pond)});
    }

    void FallIn(BaseItem* item) {
        // A failed ASSERT leaves this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(DropInPond(item));
        ASSERT_TRUE(FramesUntil([item] { return item->moveAnimType == MoveAnimType::Static; }));
    }

    static std::vector<std::string> Shaders(const BaseItem* item) {
        std::vector<std::string> names;
        // The names come in sprite order, Body, Fill, Eye, which is the order of PLAIN and
        // WATERED.
        for (const auto& sprite : item->sprites) names.push_back(sprite->GetMaterial().GetShaderName());
        return names;
    }

    // Counts the effects in use now, not those ever spawned, so the number drops when one is given
    // back.
    static int Spawned(const char* path) {
        return Manager::GamePoolManager::Instance()->objectPool->CountSpawned(path);
    }

    static bool Played(const char* sound) { return Manager::AudioManager::Instance()->playTimes.contains(sound); }

    // floatY is the middle, floatRange the amplitude and floatValue the phase in radians. At a
    // phase of pi the sine is 0 and about to turn negative, so bobbing that starts there goes down
    // first.
    static float BobY(const BaseItem* item) { return item->floatY + item->floatRange * std::sin(item->floatValue); }

    BaseItem* pond = nullptr;
};

const std::vector<std::string> PLAIN = {"Sprites/Lit", "Sprites/FillLit", "Sprites/Default"};
// The Eye keeps its shader in the water; the swap concerns the two lit shaders.
const std::vector<std::string> WATERED = {"Sprites/WaterLit", "Sprites/WaterFillLit", "Sprites/Default"};

TEST_F(WaterItemTest, TheFactoryMakesWaterOfScriptTypeForty) {
    BuildPond();
    EXPECT_NE(dynamic_cast<WaterItem*>(pond), nullptr);
    EXPECT_EQ(dynamic_cast<WaterItem*>(ItemOfKind("duck")), nullptr);
}

TEST_F(WaterItemTest, AWaterWithoutPlatformAreasLogsItsKind) {
    AddKind("puddle", Const::ItemScriptTypeConst::WATER, "puddle", 1);
    // The capture has to exist before the scene is built, because the message is logged during the
    // build. The puddle has no model children and thus no area; the pond shows that a complete
    // water stays silent.
    Engine::LogCapture log;
    BuildTouchScene({Placement("pond", 6, 1), Placement("puddle", 14, 1)});
    EXPECT_TRUE(log.Contains("水面未配置放置区域puddle"));
    EXPECT_FALSE(log.Contains("水面未配置放置区域pond"));
}

TEST_F(WaterItemTest, ADroppedItemFallsToItsShareOfHeightUnderTheSurfaceWithASplash) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    ASSERT_TRUE(DropInPond(duck));
    EXPECT_EQ(duck->parentItem.Get(), pond);
    EXPECT_EQ(duck->attachType, BaseItem::AttachType::Place);
    // The water state, the height to rest at and the record are in place while the duck is still
    // falling.
    EXPECT_TRUE(duck->inWater);
    EXPECT_NEAR(duck->waterHeight, SURFACE_Y, CLOSE);
    EXPECT_FLOAT_EQ(duck->archiveData->x, 8);
    // The record holds the height of the surface, 2, and not the 1.7 at which the duck comes to
    // rest.
    EXPECT_NEAR(duck->archiveData->y, SURFACE_Y, CLOSE);
    EXPECT_FLOAT_EQ(duck->floatRange, 0.1f * HEIGHT);
    EXPECT_NEAR(duck->floatY, REST_Y, CLOSE);
    EXPECT_EQ(duck->moveAnimType, MoveAnimType::FreeFall);

    ASSERT_TRUE(FramesUntil([duck] { return duck->moveAnimType == MoveAnimType::Static; }));
    EXPECT_TRUE(Played(Const::AudioConst::FALL_INTO_WATER));
    // The splash takes the place of the usual put-down sound; the two do not play together.
    EXPECT_FALSE(Played(Const::AudioConst::PUT_DOWN));
    EXPECT_EQ(Spawned(WATER_FALL), 1);
    EXPECT_NEAR(duck->GetPosition().y, REST_Y, CLOSE);
    Frames(180);
    // The splash effect returns to the pool by itself after a while.
    EXPECT_EQ(Spawned(WATER_FALL), 0);
}

TEST_F(WaterItemTest, AFloaterBobsATenthOfItsHeightDownFirstFasterThenAtOneRadianASecond) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    FallIn(duck);
    // It landed at about 3.5 units a second; 40 % of that starts the bobbing.
    EXPECT_GT(duck->moveYInitV, 3);
    EXPECT_FLOAT_EQ(duck->floatValue, std::numbers::pi_v<float>);

    float phase = duck->floatValue;
    Frames(1);
    // The phase advances by more than 3 radians a second right after landing, against 1 radian a
    // second later on.
    EXPECT_GT(duck->floatValue - phase, 3 * FRAME);
    EXPECT_LT(duck->GetPosition().y, REST_Y);
    float lowest = REST_Y;
    float highest = REST_Y;
    // The frames must cover at least one full turn, about 6.28 radians, or the highest and lowest
    // points would not both be met.
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        const float y = duck->GetPosition().y;
        EXPECT_NEAR(y, BobY(duck), 1e-5f);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // The tolerance is wider than elsewhere because frames sample the curve and seldom land
    // exactly on its peak.
    EXPECT_NEAR(highest - REST_Y, 0.1f * HEIGHT, 1e-3f);
    EXPECT_NEAR(REST_Y - lowest, 0.1f * HEIGHT, 1e-3f);
    // The extra speed has worn off to exactly 1, so from here the phase grows by the frame time
    // itself.
    EXPECT_FLOAT_EQ(duck->moveYInitV, 1);
    phase = duck->floatValue;
    Frames(1);
    EXPECT_NEAR(duck->floatValue - phase, FRAME, 1e-5f);
}

struct DepthCase {
    std::string kind;
    std::string pondParams;
    float restY;
};

class FloatDepths : public WaterItemTest, public testing::WithParamInterface<DepthCase> {};

// The stone sinks by 1.1 of its height: 2 - 1.1 * 0.6 = 1.34, which leaves its top below the
// surface. With NoUnderWater it rests at 1.7 like the others, and the duck is unaffected by that
// parameter.
INSTANTIATE_TEST_SUITE_P(Kinds, FloatDepths,
                         testing::Values(DepthCase{"duck", "", REST_Y}, DepthCase{"boat", "", REST_Y},
                                         DepthCase{"stone", "", SURFACE_Y - 1.1f * HEIGHT},
                                         DepthCase{"stone", "NoUnderWater", REST_Y},
                                         DepthCase{"duck", "NoUnderWater", REST_Y}));

TEST_P(FloatDepths, AnUnderWaterKindSinksBelowItsOwnHeightUnlessTheWaterForbidsIt) {
    BuildPond(GetParam().pondParams);
    BaseItem* item = ItemOfKind(GetParam().kind);
    FallIn(item);
    // Checks both the planned height and the one reached, as the fall could end somewhere other
    // than where floatY says.
    EXPECT_NEAR(item->floatY, GetParam().restY, CLOSE);
    EXPECT_NEAR(item->GetPosition().y, GetParam().restY, CLOSE);
}

struct LineCase {
    std::string kind;
    std::string pondParams;
    bool line;
};

class WaterLines : public WaterItemTest, public testing::WithParamInterface<LineCase> {};

// The stone has no line because it lies wholly under the surface, the last duck because the pond's
// parameter turns lines off.
INSTANTIATE_TEST_SUITE_P(Kinds, WaterLines,
                         testing::Values(LineCase{"duck", "", true}, LineCase{"boat", "", true},
                                         LineCase{"stone", "", false}, LineCase{"duck", "NoneWaterLine", false}));

TEST_P(WaterLines, SurfaceFloatersGetAWaterLineUnlessTheWaterHasNone) {
    BuildPond(GetParam().pondParams);
    BaseItem* item = ItemOfKind(GetParam().kind);
    ASSERT_TRUE(DropInPond(item));
    EXPECT_EQ(bool(item->waterLine), GetParam().line);
    EXPECT_EQ(Spawned(WATER_WAVE), GetParam().line ? 1 : 0);
    // Doing without a line does not mean being out of the water: the mark and the water shaders
    // are still set.
    EXPECT_TRUE(item->inWater);
    EXPECT_EQ(Shaders(item), WATERED);
}

TEST_F(WaterItemTest, TheWaterLineSitsOnTheSurfaceInFrontOfTheFloaterWhileItReachesTheWater) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    ASSERT_TRUE(DropInPond(duck));
    Engine::Transform* line = duck->waterLine.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->GetPosition().x, 8);
    EXPECT_NEAR(line->GetPosition().y, SURFACE_Y, CLOSE);
    EXPECT_FLOAT_EQ(line->GetLocalScale().x, 0.8f * 1.44f);
    // Still above the water while it starts to fall.
    Frames(1);
    // The line exists from the moment of the drop but stays hidden until the floater reaches the
    // surface.
    EXPECT_FALSE(line->GetGameObject()->IsActiveSelf());

    ASSERT_TRUE(FramesUntil([duck] { return duck->moveAnimType == MoveAnimType::Static; }));
    Frames(1);
    EXPECT_TRUE(line->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(line->GetPosition().y, SURFACE_Y, CLOSE);
    // Sorting first brings the z values up to date; the next check compares z positions that
    // depend on it.
    duck->depthSystem->SortBaseNode();
    // A smaller z is nearer to the viewer, so the line lies 0.0007 in front of the floater's whole
    // front thickness.
    EXPECT_NEAR(line->GetPosition().z, duck->GetPosition().z - duck->depthSystem->frontThickness - 0.0007f, 1e-6f);
}

TEST_F(WaterItemTest, AnItemHeldByAFloaterIsInWaterButNeitherBobsNorGetsALine) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    BaseItem* toy = ItemOfKind("toy");
    // Attached before the fall, so the water state has to pass from the duck to what it holds.
    ASSERT_TRUE(duck->AttachItem(toy, DepthType::Front, BaseItem::AttachType::Place, true));
    toy->SetLocalPosition(0, 0.6f);
    FallIn(duck);
    EXPECT_TRUE(toy->inWater);
    EXPECT_NEAR(toy->waterHeight, SURFACE_Y, CLOSE);
    EXPECT_EQ(Shaders(toy), WATERED);
    EXPECT_NEAR(toy->sprites.front()->GetMaterial().GetFloat("_WaterHeight"), SURFACE_Y, CLOSE);
    // The toy's parent is the duck and not the pond. That is the difference between being in the
    // water and floating on it.
    EXPECT_FALSE(toy->ParentIsWater());
    EXPECT_FALSE(toy->waterLine);
    // The single wave is the duck's own.
    EXPECT_EQ(Spawned(WATER_WAVE), 1);

    const float duckY = duck->GetPosition().y;
    Frames(30);
    EXPECT_NE(duck->GetPosition().y, duckY);
    // The toy moves with the duck through the transform; its local height must not change, or it
    // would bob twice over.
    EXPECT_FLOAT_EQ(toy->GetTransform()->GetLocalPosition().y, 0.6f);
    EXPECT_FLOAT_EQ(toy->floatRange, 0);
}

TEST_F(WaterItemTest, LiftingAFloaterOutRestoresItsShadersAndDropsItsLineAndFloatingValues) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    BaseItem* toy = ItemOfKind("toy");
    ASSERT_TRUE(duck->AttachItem(toy, DepthType::Front, BaseItem::AttachType::Place, true));
    FallIn(duck);
    Frames(10);
    Press(0, ScreenOf(duck));
    ASSERT_TRUE(duck->isDrag);
    EXPECT_FALSE(duck->parentItem);
    // Lifting the duck has to undo the water state on the toy as well, since both received it.
    for (const BaseItem* item : {duck, toy}) {
        EXPECT_FALSE(item->inWater);
        EXPECT_EQ(Shaders(item), PLAIN);
        EXPECT_FLOAT_EQ(item->waterHeight, 0);
    }
    EXPECT_FALSE(duck->waterLine);
    EXPECT_EQ(Spawned(WATER_WAVE), 0);
    EXPECT_FLOAT_EQ(duck->floatValue, 0);
    EXPECT_FLOAT_EQ(duck->floatY, 0);
    EXPECT_FLOAT_EQ(duck->floatRange, 0);
}

class DragStarts : public WaterItemTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(MarkedInWater, DragStarts, testing::Bool());

// Also for an item holding floating values without being in water, as a record saved afloat gives them
// when its water is not built: placed on a water later, it must not bob at its old height, and its record
// must not save it at the old surface.
TEST_P(DragStarts, ClearTheFloatingValuesWhetherOrNotTheItemIsMarkedInWater) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    if (GetParam()) {
        // One run gets its values from a real fall; the other sets the four fields by hand, with
        // inWater left false.
        FallIn(duck);
    } else {
        duck->floatValue = 1;
        duck->floatY = REST_Y;
        duck->floatRange = 0.1f * HEIGHT;
        duck->waterHeight = SURFACE_Y;
    }
    ASSERT_EQ(duck->inWater, GetParam());

    const Engine::Vector2 on = ScreenOf(duck);
    Press(0, on);
    EXPECT_FLOAT_EQ(duck->floatValue, 0);
    EXPECT_FLOAT_EQ(duck->floatY, 0);
    EXPECT_FLOAT_EQ(duck->floatRange, 0);
    EXPECT_FLOAT_EQ(duck->waterHeight, 0);
    Release(0, on);
    // Let go, it falls to the ground; it rests there before it is saved and put on the water.
    Frames(90);
    ASSERT_EQ(duck->moveAnimType, BaseItem::MoveAnimType::Static);

    Json record = Json::object();
    duck->PackData(record);
    // With the floating values at zero, neither of these two keys may be written.
    EXPECT_FALSE(record.contains("49"));
    EXPECT_FALSE(record.contains("52"));
    EXPECT_NEAR(std::stof(record["3"].get<std::string>()), duck->GetPosition().y, 1e-5f);

    // Attached directly instead of through CheckWater, so no new floating values are set. Any
    // movement in the next 30 frames would come from old ones that were not cleared.
    ASSERT_TRUE(pond->AttachItem(duck, DepthType::Front, BaseItem::AttachType::Place, true));
    const float y = duck->GetPosition().y;
    Frames(30);
    EXPECT_FLOAT_EQ(duck->GetPosition().y, y);
}

TEST_F(WaterItemTest, ASavedFloaterResumesBobbingWithItsPhaseAndAmplitude) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    FallIn(duck);
    Frames(100);
    // The phase is expected back modulo pi and rounded to two decimals: 4.00 would return as 4.00
    // - 3.14 = 0.86.
    const float savedPhase = std::round(std::fmod(duck->floatValue, std::numbers::pi_v<float>) * 100) / 100;
    LeaveScene();

    ASSERT_TRUE(BuildScene(1));
    // The build makes new items, so the pointers from before LeaveScene must not be used any more.
    pond = ItemOfKind("pond");
    duck = ItemOfKind("duck");
    EXPECT_EQ(duck->parentItem.Get(), pond);
    EXPECT_TRUE(duck->inWater);
    EXPECT_NEAR(duck->waterHeight, SURFACE_Y, CLOSE);
    EXPECT_NEAR(duck->floatRange, 0.06f, 1e-6f);
    EXPECT_NEAR(duck->floatY, REST_Y, 1e-6f);
    EXPECT_EQ(Shaders(duck), WATERED);
    ASSERT_TRUE(duck->waterLine);
    EXPECT_FLOAT_EQ(duck->waterLine->GetPosition().x, duck->GetPosition().x);
    EXPECT_NEAR(duck->waterLine->GetPosition().y, SURFACE_Y, CLOSE);

    // The first frames after the build already bob on from the saved phase at one radian a second.
    EXPECT_NEAR(duck->floatValue, savedPhase, 0.1f);
    const float phase = duck->floatValue;
    Frames(1);
    EXPECT_NEAR(duck->floatValue - phase, FRAME, 1e-5f);
    EXPECT_NEAR(duck->GetPosition().y, BobY(duck), 1e-5f);
}

TEST_F(WaterItemTest, ALoadedFloaterLiftedOutIsRemadeFromItsRecordWithoutFloatingValues) {
    BuildPond();
    FallIn(ItemOfKind("duck"));
    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    // Input has to be on for the press below to reach the duck.
    GetScene()->canTouch = true;
    BaseItem* duck = ItemOfKind("duck");
    // The test means something only if the loaded record still carries a water height at this
    // point.
    ASSERT_NE(duck->archiveData->waterHeight, 0);
    const Engine::Vector2 on = ScreenOf(duck);
    Press(0, on);
    ASSERT_TRUE(duck->isDrag);
    Release(0, on);

    // The new item is made from the duck's record, so values left in that record after the lift
    // would reappear in the stone.
    BaseItem* stone = GetScene()->ChangeItem(duck, "stone");
    ASSERT_NE(stone, nullptr);
    EXPECT_FLOAT_EQ(stone->floatY, 0);
    EXPECT_FLOAT_EQ(stone->floatRange, 0);
    EXPECT_FLOAT_EQ(stone->waterHeight, 0);
    Json record = Json::object();
    stone->PackData(record);
    EXPECT_FALSE(record.contains("52"));
    EXPECT_NEAR(std::stof(record["3"].get<std::string>()), stone->GetPosition().y, 1e-5f);
}

TEST_F(WaterItemTest, ADestroyedFloaterGivesItsWaterLineBack) {
    BuildPond();
    BaseItem* duck = ItemOfKind("duck");
    ASSERT_TRUE(DropInPond(duck));
    ASSERT_EQ(Spawned(WATER_WAVE), 1);
    duck->DestroySelf();
    // The count is read after a frame has passed since the destroy call.
    Frames(1);
    EXPECT_EQ(Spawned(WATER_WAVE), 0);
}

}  // namespace
}  // namespace Game::Component
