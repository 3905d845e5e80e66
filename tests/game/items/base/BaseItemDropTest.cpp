/*
 * Checks what becomes of an item that is let go: which step of CheckColls takes it, and how that
 * leaves the item, its partner and the scene. Most tests fill itemColls or itemCompColls by hand,
 * call CheckColls and let the scene settle, since removals and falls end later. A start hook comes
 * before eating, and eating before holding; wearing tries face, head, body and hand before
 * holding. Composing comes before a second hook, and that before the bin; what nothing takes goes
 * to the ground. The last tests use a real press and release to check that a removed item is left
 * alone.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/loader/ResourceLoader.h"
#include "game/items/base/BaseItem.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GamePoolManager.h"
#include "tests/game/items/base/DropWorld.h"

namespace Game::Component {
namespace {

using Engine::Vector2;
using Main::Model::ComposeData;
using Json = nlohmann::ordered_json;
using ZoneType = ItemComponentTrigger::Type;

// What the owner of trigger zones answers when something is put on it.
struct Answers {
    // The tables below fill this struct by position, so the order of the flags matters: {true,
    // false, false, false, true} eats and accepts things on its hand. With all five false an item
    // can still be held, because holding does not depend on the hand answer.
    bool eats = false;
    bool face = false;
    bool head = false;
    bool body = false;
    bool hand = false;
};

// Stands in for a character or the pet: answers as the test says and writes down what it ate.
class OwnerItem : public BaseItem {
public:
    bool CanEatThings() const override { return answers.eats; }
    // Only notes the kind's id. Removing the eaten item is left to the drop, and the tests check
    // that through the scene.
    void EatThings(BaseItem* item) override { eaten.push_back(item->itemData().id); }
    bool CanPutFace() const override { return answers.face; }
    bool CanPutHead(const BaseItem*) const override { return answers.head; }
    bool CanPutBody() const override { return answers.body; }
    bool CanPutHand() const override { return answers.hand; }

    Answers answers;
    std::vector<std::string> eaten;
};

// A dragged item that writes down the steps of its release that still reach it once it was removed, into a
// list the test keeps: the item itself is gone after the frame.
class WatchedItem : public BaseItem {
public:
    // Each override reports first and then runs the base step, so the release goes on as it would
    // for an ordinary item.
    void PlayDragRotateAnim(bool isBack) override {
        Watch("rotate");
        BaseItem::PlayDragRotateAnim(isBack);
    }
    void SetComponentTriggerEnabled(bool value) override {
        Watch("zones");
        BaseItem::SetComponentTriggerEnabled(value);
    }
    void StopDragEffect() override {
        Watch("effect");
        BaseItem::StopDragEffect();
    }
    void StopDragSound() override {
        Watch("sound");
        BaseItem::StopDragSound();
    }

    // Has to point to a list before the item can be removed, because Watch writes through it
    // without checking for null.
    std::vector<std::string>* afterRemoval = nullptr;

private:
    // Steps that run before the removal are expected and leave no entry. The mark covers the time
    // between the removal and the end of the frame, when the object still exists and can be called
    // by mistake.
    void Watch(const char* step) {
        if (GetGameObject()->IsMarkedForDestroy()) afterRemoval->emplace_back(step);
    }
};

// A kind that takes over its drop at the start or after composition, as the test says.
class HookItem : public BaseItem {
public:
    // Returning true means that the kind has dealt with the drop itself, and the steps after the
    // hook are skipped; false lets the drop go on.
    bool ScriptCheckCollsStart() override { return takesAtStart; }
    bool ScriptCheckCollsEnd() override { return takesAfterComposing; }

    bool takesAtStart = false;
    bool takesAfterComposing = false;
};

class BaseItemDropTest : public TestSupport::DropWorld {
protected:
    BaseItemDropTest() {
        ItemData& snack = AddKind("snack", 0, "snack", 0.4f);
        snack.canDrag = snack.canEat = snack.canHold = true;
        snack.holdX = 0.15f;
        snack.holdY = 0.25f;
        ItemData& hat = AddKind("hat", 0, "hat", 0.4f);
        // The hat fits everywhere, and each place has its own pair of offsets, from 0.1, 0.2 for
        // the face up to 0.9, 1.0 for holding. The point where it comes to rest therefore tells
        // which step took it.
        hat.canDrag = hat.canPutFace = hat.canPutHead = hat.canPutBody = hat.canPutHand = hat.canHold = true;
        hat.putFaceX = 0.1f;
        hat.putFaceY = 0.2f;
        hat.putHeadX = 0.3f;
        hat.putHeadY = 0.4f;
        hat.putBodyX = 0.5f;
        hat.putBodyY = 0.6f;
        hat.putHandX = 0.7f;
        hat.putHandY = 0.8f;
        hat.holdX = 0.9f;
        hat.holdY = 1.0f;
        AddKind("person", 0, "person", 2);
        AddKind("pet", 220, "pet", 1);
        for (const char* id : {"apple", "bowl", "salad", "soup"}) AddKind(id, 0, id, 0.5f).canDrag = true;
        modelChildren["shelf"] = Json::array({PlatformArea(0.5f, 3)});
        AddKind("shelf", 0, "shelf", 1).canPlaceTypes = std::vector<int>{5};
        modelChildren["bin"] = Json::array({{{"name", "DestroyPoint"}, {"transform", {{"position", {0, 0.3, 0}}}}}});
        AddKind("bin", 49, "bin", 1);
        // The apple can be eaten, combined and destroyed, so the hook tests can offer it several
        // ways at once and see which one wins.
        Kind("apple").canDestroy = Kind("apple").canEat = true;
        // A row names the two ingredients and then the result. Fixtures that need other rows
        // replace the list before the scene is built.
        recipes = {{"bowl", "apple", "salad"}};
    }

    void SetUp() override {
        BuildDropScene({Placement("bowl", 6, FLOOR_TOP), Placement("apple", 6, 3), Placement("shelf", 12, FLOOR_TOP),
                        Placement("bin", 16, FLOOR_TOP)});
    }

    // The apple let go over the bowl.
    void DropAppleOnBowl() {
        BaseItem* apple = ItemOfKind("apple");
        // The contact is added by hand, without a drag, and the apple stays where it is. A caller
        // that wants it elsewhere moves it first.
        apple->itemColls.push_back(ModelContact(ItemOfKind("bowl")));
        apple->CheckColls();
    }

    static bool Played(const std::string& sound) {
        // Asks only whether the sound was ever played. A sound that has ended still counts.
        return Manager::AudioManager::Instance()->playTimes.contains(sound);
    }
};

// A zone with givesAnchor false turns the item down when asked for a place, which shows up as
// "refuse" and the zone's name in the expected calls.
struct ZoneSpec {
    ZoneType type;
    bool givesAnchor;
};

struct OrderCase {
    std::string name;
    std::string kind;
    std::string owner;
    Answers answers;
    std::vector<ZoneSpec> zones;
    // What the zones are asked, in order, as "refuse" or "attach" with the zone's name. The row in
    // which the item is eaten expects none, because eating needs no anchor.
    std::vector<std::string> calls;
    bool eaten;
    // Where the item rests on its owner; none when it went on to the ground.
    std::optional<Vector2> point;
};

class DropOrderTest : public BaseItemDropTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(DropOrderTest, TheFirstStepThatTakesTheItemEndsTheDrop) {
    const OrderCase& c = GetParam();
    auto* owner = AddItemAs<OwnerItem>(c.owner, 4, FLOOR_TOP, 2);
    owner->answers = c.answers;
    auto* item = AddItemAs<BaseItem>(c.kind, 4, 3, 0.4f);
    // Read before the drop, because an eaten item is destroyed and can then be looked up only by
    // its index.
    const std::uint32_t index = item->GetIndex();
    // The contacts go in as listed. In the first row the hand comes before the mouth and the snack
    // is still eaten, so the order of the steps decides and not the order of the contacts.
    for (const ZoneSpec& zone : c.zones)
        item->itemCompColls.push_back(ZoneContact(AddZone(owner, zone.type, zone.givesAnchor)));

    item->CheckColls();
    // Gives a removal time to take effect and an item that was not taken time to reach the floor;
    // the checks below need both.
    Settle();
    EXPECT_EQ(zoneCalls, c.calls);
    EXPECT_EQ(owner->eaten, c.eaten ? std::vector<std::string>{c.kind} : std::vector<std::string>{});
    if (c.eaten) {
        EXPECT_EQ(GetScene()->GetItem(index), nullptr);
        // Removed, the item left every zone it was in.
        EXPECT_EQ(zoneExits, static_cast<int>(c.zones.size()));
        // The eaten item no longer exists, so nothing below may use the pointer.
        return;
    }
    // Compares the pointer with what the scene holds before it is followed, so an item removed by
    // mistake fails here and does not crash the test.
    ASSERT_EQ(GetScene()->GetItem(index), item);
    if (c.point) {
        EXPECT_EQ(item->parentItem.Get(), owner);
        EXPECT_NEAR(item->GetTransform()->GetLocalPosition().x, c.point->x, 1e-4f);
        EXPECT_NEAR(item->GetTransform()->GetLocalPosition().y, c.point->y, 1e-4f);
    } else {
        EXPECT_FALSE(item->parentItem);
        EXPECT_NEAR(item->GetPosition().y, FLOOR_TOP, 1e-4f);
    }
}

// By position: it does not eat, but accepts things on face, head, body and hand.
const Answers ALL_BUT_EATING{false, true, true, true, true};
// A face zone that gives no anchor ahead of zones that do.
const std::vector<ZoneSpec> WEARING_ZONES = {
    {ZoneType::Face, false}, {ZoneType::Head, true}, {ZoneType::Body, true}, {ZoneType::LeftHand, true}};

// The wearing rows shut one place after another. The face zone gives no anchor and is refused each
// time, then the answers close head, body and hand in turn. With the hand closed too, the hat
// still lands on the LeftHand zone, but by holding, so it rests at 0.9, 1.0 and not at 0.7, 0.8.
// On the pet only the x offset 0.3 of the head is used, and y is 0 where a person gets 0.4.
INSTANTIATE_TEST_SUITE_P(Steps, DropOrderTest,
                         testing::Values(OrderCase{"EdibleAndHoldableIsEaten",
                                                   "snack",
                                                   "person",
                                                   {true, false, false, false, true},
                                                   {{ZoneType::RightHand, true}, {ZoneType::Mouth, false}},
                                                   {},
                                                   true,
                                                   std::nullopt},
                                         OrderCase{"AMouthThatDoesNotEatLeavesItToTheHand",
                                                   "snack",
                                                   "person",
                                                   {},
                                                   {{ZoneType::Mouth, false}, {ZoneType::RightHand, true}},
                                                   {"attach RightHand"},
                                                   false,
                                                   Vector2{0.15f, 0.25f}},
                                         OrderCase{"ARefusingFaceFallsThroughToTheHead",
                                                   "hat",
                                                   "person",
                                                   ALL_BUT_EATING,
                                                   WEARING_ZONES,
                                                   {"refuse Face", "attach Head"},
                                                   false,
                                                   Vector2{0.3f, 0.4f}},
                                         OrderCase{"ThenToTheBody",
                                                   "hat",
                                                   "person",
                                                   {false, true, false, true, true},
                                                   WEARING_ZONES,
                                                   {"refuse Face", "attach Body"},
                                                   false,
                                                   Vector2{0.5f, 0.6f}},
                                         OrderCase{"ThenToTheHand",
                                                   "hat",
                                                   "person",
                                                   {false, true, false, false, true},
                                                   WEARING_ZONES,
                                                   {"refuse Face", "attach LeftHand"},
                                                   false,
                                                   Vector2{0.7f, 0.8f}},
                                         OrderCase{"ThenToHolding",
                                                   "hat",
                                                   "person",
                                                   {false, true, false, false, false},
                                                   WEARING_ZONES,
                                                   {"refuse Face", "attach LeftHand"},
                                                   false,
                                                   Vector2{0.9f, 1.0f}},
                                         OrderCase{"ThePetWearsOnItsHeadAnchor",
                                                   "hat",
                                                   "pet",
                                                   {false, false, true, false, false},
                                                   {{ZoneType::Head, true}},
                                                   {"attach Head"},
                                                   false,
                                                   Vector2{0.3f, 0}},
                                         OrderCase{"WhatNoZoneTakesFallsToTheGround",
                                                   "hat",
                                                   "person",
                                                   {false, true, false, false, false},
                                                   {{ZoneType::Face, false}},
                                                   {"refuse Face"},
                                                   false,
                                                   std::nullopt}),
                         [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// expected is one of the four outcomes the test derives: kept, eaten, combined or binned.
struct HookCase {
    std::string name;
    bool takesAtStart;
    bool takesAfterComposing;
    bool touchesMouth;
    bool touchesBowl;
    std::string expected;
};

class DropHookTest : public BaseItemDropTest, public testing::WithParamInterface<HookCase> {};

// An edible, destroyable apple let go over the bin.
TEST_P(DropHookTest, AKindTakesOverBeforeEatingOrBetweenComposingAndTheBin) {
    const HookCase& c = GetParam();
    auto* owner = AddItemAs<OwnerItem>("person", 2, FLOOR_TOP, 2);
    owner->answers.eats = true;
    auto* apple = AddItemAs<HookItem>("apple", 16, 1.5f, 0.5f);
    apple->takesAtStart = c.takesAtStart;
    apple->takesAfterComposing = c.takesAfterComposing;
    if (c.touchesMouth) apple->itemCompColls.push_back(ZoneContact(AddZone(owner, ZoneType::Mouth, false)));
    if (c.touchesBowl) apple->itemColls.push_back(ModelContact(ItemOfKind("bowl")));
    // The bin is touched in every case, so "binned" is what remains when no earlier step takes the
    // apple.
    apple->itemColls.push_back(ModelContact(ItemOfKind("bin")));
    apple->CheckColls();
    // Read without settling, while a removed apple can still be asked for isDestroy. The order of
    // the questions matters: combining removes the apple too, so the bowl, which has then become a
    // salad, is looked up before isDestroy.
    std::string outcome = "kept";
    if (!owner->eaten.empty()) {
        outcome = "eaten";
    } else if (!ItemOfKind("bowl")) {
        outcome = "combined";
    } else if (apple->isDestroy) {
        outcome = "binned";
    }
    EXPECT_EQ(outcome, c.expected);
}

// The two rows with takesAfterComposing fix the place of the second hook. With the bowl touched
// the recipe still runs, so the hook comes after composing; without it the apple is kept, so the
// hook comes before the bin.
INSTANTIATE_TEST_SUITE_P(Hooks, DropHookTest,
                         testing::Values(HookCase{"AtTheStartBeforeEating", true, false, true, true, "kept"},
                                         HookCase{"AfterComposing", false, true, false, true, "combined"},
                                         HookCase{"BeforeTheBin", false, true, false, false, "kept"},
                                         HookCase{"NeitherAndEaten", false, false, true, true, "eaten"},
                                         HookCase{"NeitherAndBinned", false, false, false, false, "binned"}),
                         [](const testing::TestParamInfo<HookCase>& info) { return info.param.name; });

struct RecipeCase {
    std::string name;
    std::vector<ComposeData> rows;
    std::string result;
};

class DropComposeTest : public BaseItemDropTest, public testing::WithParamInterface<RecipeCase> {
protected:
    void SetUp() override {
        // The rows have to be in place before the base SetUp builds the scene, so this comes
        // first.
        recipes = GetParam().rows;
        BaseItemDropTest::SetUp();
    }
};

TEST_P(DropComposeTest, TheOtherItemBecomesTheFirstMatchingResultWhereItStandsAndTheDroppedOneGoes) {
    // Both indexes are read before the drop. Afterwards the bowl's index has to lead to the
    // result, and the apple's to nothing.
    const std::uint32_t bowl = ItemOfKind("bowl")->GetIndex();
    const std::uint32_t apple = ItemOfKind("apple")->GetIndex();
    DropAppleOnBowl();
    EXPECT_TRUE(Played("sound_explode"));
    // Looked up before Settle lets time pass. Both effects belong at the bowl, at x 6 and 0.4
    // above the floor, not at the apple's height of 3.
    for (const char* effect : {"efc_explode_1", "efc_blink_1"}) {
        SCOPED_TRACE(effect);
        Engine::GameObject* shown = Engine::World::Current().Find(effect);
        ASSERT_NE(shown, nullptr);
        EXPECT_NEAR(shown->GetTransform()->GetPosition().x, 6, 1e-4f);
        EXPECT_NEAR(shown->GetTransform()->GetPosition().y, FLOOR_TOP + 0.4f, 1e-4f);
    }
    Settle();
    EXPECT_EQ(GetScene()->GetItem(apple), nullptr);
    BaseItem* made = GetScene()->GetItem(bowl);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->itemData().id, GetParam().result);
    EXPECT_NEAR(made->GetPosition().x, 6, 1e-4f);
    EXPECT_NEAR(made->GetPosition().y, FLOOR_TOP, 1e-4f);
}

// Rows match whichever ingredient is named first: {apple, bowl, salad} works for an apple dropped
// on a bowl. When two rows match, the one listed first decides, so swapping their order turns the
// salad into soup.
INSTANTIATE_TEST_SUITE_P(
    Rows, DropComposeTest,
    testing::Values(RecipeCase{"TheOtherKindFirst", {{"bowl", "apple", "salad"}}, "salad"},
                    RecipeCase{
                        "TheFirstOfTwoRowsWins", {{"apple", "bowl", "salad"}, {"bowl", "apple", "soup"}}, "salad"},
                    RecipeCase{"InTheirListedOrder", {{"bowl", "apple", "soup"}, {"apple", "bowl", "salad"}}, "soup"}),
    [](const testing::TestParamInfo<RecipeCase>& info) { return info.param.name; });

struct ShelfCase {
    std::string name;
    std::vector<int> canPlaceTypes;
    bool combines;
    bool resultOnShelf;
};

class DropComposeOnShelfTest : public BaseItemDropTest, public testing::WithParamInterface<ShelfCase> {
protected:
    void SetUp() override {
        // Changes the shelf's kind before the scene is built, so the placed shelf already has the
        // list of this case.
        Kind("shelf").canPlaceTypes = GetParam().canPlaceTypes;
        BaseItemDropTest::SetUp();
    }
};

// The shelf's surface tops out at 1.15 above its origin on the floor.
TEST_P(DropComposeOnShelfTest, OnlyAnItemOnTheGroundOrOnASurfaceForAnythingOrCharactersCombines) {
    const ShelfCase& c = GetParam();
    BaseItem* shelf = ItemOfKind("shelf");
    BaseItem* bowl = ItemOfKind("bowl");
    BaseItem* apple = ItemOfKind("apple");
    // The bowl is put at the height of the shelf's surface and then attached, so it counts as an
    // item standing on the shelf and no longer on the ground.
    bowl->SetPosition(12, 1.15f);
    ASSERT_TRUE(shelf->AttachItem(bowl, DepthType::Behind, AttachType::Place, false));
    apple->SetPosition(12, 3);
    const std::uint32_t bowlIndex = bowl->GetIndex();
    const std::uint32_t appleIndex = apple->GetIndex();

    DropAppleOnBowl();
    Settle();
    BaseItem* standing = GetScene()->GetItem(bowlIndex);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->itemData().id, c.combines ? "salad" : "bowl");
    EXPECT_EQ(GetScene()->GetItem(appleIndex) == nullptr, c.combines);
    if (c.combines) {
        // With {5} the shelf prevents the recipe. With {6666} the salad takes the bowl's place on
        // the shelf at 1.15. With {1024, 5} the two also combine, but the salad ends up on the
        // floor without the shelf as its parent.
        EXPECT_EQ(standing->parentItem.Get() == shelf, c.resultOnShelf);
        EXPECT_NEAR(standing->GetPosition().y, c.resultOnShelf ? 1.15f : FLOOR_TOP, 1e-4f);
    } else {
        // The drop goes on: the apple falls past the shelf to the floor.
        EXPECT_NEAR(apple->GetPosition().y, FLOOR_TOP, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shelves, DropComposeOnShelfTest,
                         testing::Values(ShelfCase{"NarrowerType", {5}, false, false},
                                         ShelfCase{"Anything", {6666}, true, true},
                                         ShelfCase{"Characters", {1024, 5}, true, false}),
                         [](const testing::TestParamInfo<ShelfCase>& info) { return info.param.name; });

TEST_F(BaseItemDropTest, AnItemWithChildrenCombinesWithNothing) {
    BaseItem* apple = ItemOfKind("apple");
    BaseItem* snack = AddItemAs<BaseItem>("snack", 20, FLOOR_TOP, 0.4f);
    // The attached snack is what prevents the recipe; the same drop without it makes a salad. Both
    // items have to stay as they were.
    ASSERT_TRUE(apple->AttachItem(snack, DepthType::Front, AttachType::Place, false));
    DropAppleOnBowl();
    EXPECT_EQ(ItemOfKind("bowl")->itemData().id, "bowl");
    EXPECT_EQ(ItemOfKind("apple"), apple);
}

struct BrokenRecipeCase {
    std::string name;
    std::string result;
    std::string logged;
};

class DropBrokenRecipeTest : public BaseItemDropTest, public testing::WithParamInterface<BrokenRecipeCase> {
protected:
    void SetUp() override {
        AddKind("broken", 0, "broken", 0.5f);
        // The broken kind has a record but its model bundle is skipped, while "ghost" has no
        // record at all. The two cases therefore fail at different points and expect different
        // messages.
        skippedBundles.push_back("prefabs/model/broken");
        recipes = {{"bowl", "apple", GetParam().result}};
        BaseItemDropTest::SetUp();
    }
};

// Both stay where they are, and the dropped item goes on as if there were no recipe.
TEST_P(DropBrokenRecipeTest, AResultThatCannotBeMadeChangesNothingAndSaysSoOnce) {
    BaseItem* bowl = ItemOfKind("bowl");
    BaseItem* apple = ItemOfKind("apple");
    // Starts after the scene is built, so messages from loading do not count towards the single
    // entry expected.
    Engine::LogCapture log;
    DropAppleOnBowl();
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(GetParam().logged));
    Settle();
    // Compares pointers, so a bowl that was removed and made anew as the same kind would fail as
    // well.
    EXPECT_EQ(ItemOfKind("bowl"), bowl);
    EXPECT_EQ(bowl->itemData().id, "bowl");
    EXPECT_EQ(ItemOfKind("apple"), apple);
    EXPECT_NEAR(apple->GetPosition().y, FLOOR_TOP, 1e-4f);
    EXPECT_EQ(apple->GetTransform()->GetParent(), GetScene()->map->sceneLayerItem.Get());
    EXPECT_FALSE(Played("sound_explode"));
}

INSTANTIATE_TEST_SUITE_P(Results, DropBrokenRecipeTest,
                         testing::Values(BrokenRecipeCase{"NoRecord", "ghost", "item kind ghost"},
                                         BrokenRecipeCase{"NoModel", "broken", "不存在该模型 broken broken"}),
                         [](const testing::TestParamInfo<BrokenRecipeCase>& info) { return info.param.name; });

TEST_F(BaseItemDropTest, AChangeWhoseTemplateCannotBeBuiltKeepsTheOldKind) {
    // Swaps the loaded template for one with no objects in it, after the scene was built.
    // ChangeItem has to notice this before it gives up the old item: it returns null, and the
    // index still leads to the same bowl with its old kind.
    GetScene()->modelLoaderDic.at("salad")->resource = std::make_shared<Engine::Template>(
        "salad", Json::array(), std::map<std::string, std::shared_ptr<Engine::Asset>>{});
    BaseItem* bowl = ItemOfKind("bowl");
    EXPECT_EQ(GetScene()->ChangeItem(bowl, "salad"), nullptr);
    EXPECT_EQ(bowl->itemData().id, "bowl");
    EXPECT_EQ(GetScene()->GetItem(bowl->GetIndex()), bowl);
}

TEST_F(BaseItemDropTest, WithNoGroundBelowTheItemStaysWhereItWasLetGoAndTheLogSaysWhere) {
    DisableFloor();
    auto* snack = AddItemAs<BaseItem>("snack", 3, 2.5f, 0.4f);
    // Put on another layer first, so that finding it on LAYER_SCENE afterwards shows that the drop
    // moved it there even though no ground was found.
    GetScene()->AttachItemToLayer(snack, Scene::LAYER_DIST);
    Engine::LogCapture log;
    snack->CheckColls();
    // The position is logged with two decimals, so 3 and 2.5 appear as 3.00 and 2.50. The match
    // stops before z, which the test does not fix.
    EXPECT_TRUE(log.Contains("物品未找到可以放置的地表snack 地图ID：1 位置：(3.00, 2.50, "));
    Settle();
    EXPECT_NEAR(snack->GetPosition().x, 3, 1e-5f);
    EXPECT_NEAR(snack->GetPosition().y, 2.5f, 1e-5f);
    EXPECT_FLOAT_EQ(snack->archiveData->x, 3);
    EXPECT_FLOAT_EQ(snack->archiveData->y, 2.5f);
    EXPECT_EQ(snack->archiveData->layer, Scene::LAYER_SCENE);
    EXPECT_EQ(snack->GetTransform()->GetParent(), GetScene()->map->sceneLayerItem.Get());
}

TEST_F(BaseItemDropTest, ARemovedItemIsForgottenByTheFingerThatHeldIt) {
    BaseItem* apple = ItemOfKind("apple");
    // Set by hand, as if finger 0 were holding the apple. The record has to be empty as soon as
    // RemoveItem returns, without waiting for the end of the frame.
    Record(0).selectItem = apple;
    GetScene()->RemoveItem(apple, true);
    EXPECT_FALSE(Record(0).selectItem);
}

// Shares its name with the fixture's Release call. Release::Eaten still finds the enum, because a
// name before :: is not looked up as a function, while Release(0, ...) inside a test ends the
// touch.
enum class Release { Eaten, Combined, Binned };

class DropReleaseRemovalTest : public BaseItemDropTest, public testing::WithParamInterface<Release> {};

// Removal waits for the end of the frame; until then neither the release nor the scene's dispatch touch the item.
TEST_P(DropReleaseRemovalTest, NothingOfTheReleaseReachesTheItemOnceItIsRemoved) {
    auto* owner = AddItemAs<OwnerItem>("person", 2, FLOOR_TOP, 2);
    owner->answers.eats = true;
    // The mouth exists in every case, but only the eaten snack is given a contact with it.
    ItemComponentTrigger* mouth = AddZone(owner, ZoneType::Mouth, false);
    const bool eaten = GetParam() == Release::Eaten;
    auto* item = AddItemAs<WatchedItem>(eaten ? "snack" : "apple", 9, 3, 0.4f);
    std::vector<std::string> afterRemoval;
    // Set before the press, so the list is ready when the release removes the item.
    item->afterRemoval = &afterRemoval;
    const std::uint32_t index = item->GetIndex();
    Press(0, ScreenOf(item));
    ASSERT_TRUE(item->isDrag);
    // The contact is added after the press, because a press empties the contact lists when the
    // drag starts. For the bin the item is also moved over it.
    switch (GetParam()) {
        case Release::Eaten:
            item->itemCompColls.push_back(ZoneContact(mouth));
            break;
        case Release::Combined:
            item->itemColls.push_back(ModelContact(ItemOfKind("bowl")));
            break;
        case Release::Binned:
            item->SetPosition(16, 1.5f);
            item->itemColls.push_back(ModelContact(ItemOfKind("bin")));
            break;
    }
    Release(0, ScreenOf(item));
    Settle();
    EXPECT_EQ(GetScene()->GetItem(index), nullptr);
    // An entry here would name a step of the release that still ran on an item already marked for
    // destruction.
    EXPECT_EQ(afterRemoval, std::vector<std::string>{});
    EXPECT_FALSE(Record(0).selectItem);
    // Only the snack was in a zone, so it has one zone to leave and the apple has none.
    EXPECT_EQ(zoneExits, eaten ? 1 : 0);
}

// Picks the name by the enum's position, so the array has to keep the order of Release and grow
// with it; a value without a name would read past the end.
std::string NameOf(const testing::TestParamInfo<Release>& info) {
    constexpr std::array names{"Eaten", "Combined", "Binned"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, DropReleaseRemovalTest,
                         testing::Values(Release::Eaten, Release::Combined, Release::Binned), NameOf);

}  // namespace
}  // namespace Game::Component
