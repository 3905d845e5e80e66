/*
 * Checks how an item gathers and loses its contacts with other items, platform areas, component
 * zones and the storage box. Most tests hand colliders straight to OnZoneEnter and OnZoneExit,
 * then compare the item's contact lists with the hook names kept in calls and the zone callbacks
 * kept in zoneCalls. SetUp leaves one item marked as dragged, because an item that is not dragged
 * collects nothing. Two tests go through real touches instead, and the sorting and leg zone tests
 * call SortCollList and the zone's own methods directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/const/LayerConst.h"
#include "game/items/base/BaseItem.h"
#include "game/items/base/ItemComponentTrigger.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using Const::LayerConst;
using Engine::BoxCollider2D;
using Engine::GameObject;
using Type = ItemComponentTrigger::Type;

// An item kind that writes down the contact hooks called on it.
class ContactItem : public BaseItem {
public:
    // The overrides do not call the base class, so a call leaves nothing but its name. The "item"
    // entries are written by the item that was given the collider and the "other" entries by its
    // partner, so a test compares the two lists separately.
    void OnItemTriggerEnter(const ColliderData&) override { calls.push_back("item enter"); }
    void OnItemTriggerExit(const ColliderData&) override { calls.push_back("item exit"); }
    void OnOtherItemTriggerEnter(BaseItem*) override { calls.push_back("other enter"); }
    void OnOtherItemTriggerExit(BaseItem*) override { calls.push_back("other exit"); }
    void OnPlatformCheckAreaTriggerEnter(const ColliderData&) override { calls.push_back("area enter"); }
    void OnPlatformCheckAreaTriggerExit(const ColliderData&) override { calls.push_back("area exit"); }
    void OnItemCompTriggerEnter(const ColliderData&) override { calls.push_back("zone enter"); }
    void OnItemCompTriggerExit(const ColliderData&) override { calls.push_back("zone exit"); }

    std::vector<std::string> calls;
};

class BaseItemContactsTest : public TestSupport::SceneTouchWorld {
protected:
    // mover and walker differ only in the second argument, 0 against 1, and the storage box test
    // rests on that difference. pusher is the one kind here with collForceFront, which matters to
    // an item attached to it.
    BaseItemContactsTest() {
        AddKind("holder", 0, "holder", 1);
        AddKind("pusher", 0, "pusher", 1).collForceFront = true;
        AddKind("mover", 0, "mover", 1).canDrag = true;
        AddKind("walker", 1, "walker", 1).canDrag = true;
    }

    void SetUp() override {
        // The scene has to exist first, since AddItem asks it for an index. isDrag is then set by
        // hand, so OnZoneEnter collects contacts without a touch; the tests of a real drag set it
        // back to false.
        BuildTouchScene({Placement("chair", 2, 1)});
        dragged = AddItem("mover", 4, 1);
        dragged->isDrag = true;
        other = AddItem("holder", 8, 1);
    }

    ContactItem* AddItem(const std::string& kindId, float x, float y) {
        const auto* kind = Main::Model::SceneModel::Instance()->GetItemData(kindId);
        GameObject* root = GameObject::Create("contact." + kindId);
        GameObject* model = GameObject::Create("Model", root->GetTransform());
        model->AddComponent<BoxCollider2D>();
        auto* item = root->AddComponent<ContactItem>();
        item->Init(BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, false));
        // Written before the scene's AddItem, so the item already has an index of its own when it
        // is registered, even if several items share a kind.
        item->archiveData->index = GetScene()->GenerateIndex();
        GetScene()->AttachItemToLayer(item, Scene::LAYER_SCENE);
        item->SetPosition(x, y);
        GetScene()->AddItem(item);
        return item;
    }

    // A collider on its own object under the parent, on the physics layer.
    static BoxCollider2D* AddCollider(Engine::Transform* parent, int layer) {
        GameObject* object = GameObject::Create("Area", parent);
        // The layer tells OnZoneEnter which sort of contact this is; with a wrong one a test would
        // fill another list or none. The parent may be null, as for the storage box.
        object->SetLayer(layer);
        return object->AddComponent<BoxCollider2D>();
    }

    // A zone on the owner's model whose callbacks write into calls.
    ItemComponentTrigger* AddZone(BaseItem* owner, Type type) {
        BoxCollider2D* collider = AddCollider(owner->model.Get(), LayerConst::ITEM_COMPONENT);
        auto* zone = collider->GetGameObject()->AddComponent<ItemComponentTrigger>();
        // Both callbacks append to zoneCalls without saying which zone called, so a test with
        // several zones can check only the number and order of calls.
        zone->Init(
            owner, type, [this](BaseItem*, ItemComponentTrigger*) { zoneCalls.push_back("enter"); },
            [this](BaseItem*, ItemComponentTrigger*) { zoneCalls.push_back("exit"); }, nullptr);
        return zone;
    }

    static BoxCollider2D* ColliderOf(Engine::Component* component) {
        return component->GetGameObject()->GetComponent<BoxCollider2D>();
    }

    ContactItem* dragged = nullptr;
    ContactItem* other = nullptr;
    std::vector<std::string> zoneCalls;
};

TEST_F(BaseItemContactsTest, TwoModelCollidersOfOneItemMakeOneContactThatOnlyTheRecordedOneEnds) {
    BoxCollider2D* first = other->coll.Get();
    auto* second = other->model->GetGameObject()->AddComponent<BoxCollider2D>();
    dragged->OnZoneEnter(first);
    // An item contact is kept per item and remembers the collider that opened it. second leads to
    // the same item, so it adds no entry and no hook call.
    dragged->OnZoneEnter(second);
    ASSERT_EQ(dragged->itemColls.size(), 1u);
    EXPECT_EQ(dragged->itemColls[0].item.Get(), other);
    EXPECT_EQ(other->calls, (std::vector<std::string>{"other enter"}));

    // second was not recorded, so its exit leaves the contact standing. The exit of first ends it,
    // and each side hears one exit hook.
    dragged->OnZoneExit(second);
    EXPECT_EQ(dragged->itemColls.size(), 1u);
    dragged->OnZoneExit(first);
    EXPECT_TRUE(dragged->itemColls.empty());
    EXPECT_EQ(dragged->calls, (std::vector<std::string>{"item enter", "item exit"}));
    EXPECT_EQ(other->calls, (std::vector<std::string>{"other enter", "other exit"}));
}

TEST_F(BaseItemContactsTest, TwoPlatformAreasOfOneItemMakeTwoContactsAndARepeatMakesNone) {
    BoxCollider2D* left = AddCollider(other->model.Get(), LayerConst::PLATFORM_CHECK_AREA);
    BoxCollider2D* right = AddCollider(other->model.Get(), LayerConst::PLATFORM_CHECK_AREA);
    dragged->OnZoneEnter(left);
    dragged->OnZoneEnter(right);
    // Platform contacts are kept per collider, not per item, so left and right make two entries
    // and this repeat adds no third. Once left is gone, right moves from place 1 to place 0.
    dragged->OnZoneEnter(left);
    ASSERT_EQ(dragged->platformColls.size(), 2u);
    EXPECT_EQ(dragged->platformColls[1].item.Get(), other);
    dragged->OnZoneExit(left);
    EXPECT_EQ(dragged->platformColls[0].coll.Get(), right);
    EXPECT_EQ(dragged->calls, (std::vector<std::string>{"area enter", "area enter", "area exit"}));
}

TEST_F(BaseItemContactsTest, AZoneWithTwoCollidersMakesOneContactAndHearsItsCallbacks) {
    ItemComponentTrigger* zone = AddZone(other, Type::Mouth);
    auto* second = zone->GetGameObject()->AddComponent<BoxCollider2D>();
    dragged->OnZoneEnter(ColliderOf(zone));
    // Zone contacts are kept per trigger component. This collider sits on the same zone, so each
    // callback and hook is still heard once.
    dragged->OnZoneEnter(second);
    ASSERT_EQ(dragged->itemCompColls.size(), 1u);
    EXPECT_EQ(dragged->itemCompColls[0].trigger.Get(), zone);
    EXPECT_EQ(dragged->itemCompColls[0].item.Get(), other);
    dragged->OnZoneExit(ColliderOf(zone));
    EXPECT_TRUE(dragged->itemCompColls.empty());
    EXPECT_EQ(zoneCalls, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(dragged->calls, (std::vector<std::string>{"zone enter", "zone exit"}));
}

TEST_F(BaseItemContactsTest, OnlyADraggedCharacterCollectsTheStorageBox) {
    BoxCollider2D* box = AddCollider(nullptr, LayerConst::STORAGE_BOX);
    ContactItem* walker = AddItem("walker", 10, 1);
    walker->isDrag = true;
    // Each item meets the box twice. The mover ends with no entry and the walker with one, which
    // covers both the character rule and the check against a double entry.
    for (BaseItem* item : {static_cast<BaseItem*>(dragged), static_cast<BaseItem*>(walker)}) {
        item->OnZoneEnter(box);
        item->OnZoneEnter(box);
    }
    EXPECT_TRUE(dragged->storageBoxColls.empty());
    EXPECT_EQ(walker->storageBoxColls.size(), 1u);
    walker->OnZoneExit(box);
    EXPECT_TRUE(walker->storageBoxColls.empty());
}

TEST_F(BaseItemContactsTest, AnItemNotDraggedCollectsNothing) {
    dragged->isDrag = false;
    dragged->OnZoneEnter(other->coll.Get());
    dragged->OnZoneEnter(ColliderOf(AddZone(other, Type::Mouth)));
    EXPECT_TRUE(dragged->itemColls.empty());
    EXPECT_TRUE(dragged->itemCompColls.empty());
    EXPECT_TRUE(zoneCalls.empty());
}

TEST_F(BaseItemContactsTest, ClearCollsCallsTheZonesExitCallbacksButNoExitHooks) {
    dragged->OnZoneEnter(other->coll.Get());
    dragged->OnZoneEnter(AddCollider(other->model.Get(), LayerConst::PLATFORM_CHECK_AREA));
    dragged->OnZoneEnter(ColliderOf(AddZone(other, Type::Mouth)));
    dragged->OnZoneEnter(ColliderOf(AddZone(other, Type::LeftHand)));
    // Drops the enter hooks, so that whatever calls holds at the end came from ClearColls.
    // zoneCalls is not cleared and still starts with two enters.
    dragged->calls.clear();
    dragged->ClearColls();
    EXPECT_TRUE(dragged->itemColls.empty());
    EXPECT_TRUE(dragged->platformColls.empty());
    EXPECT_TRUE(dragged->itemCompColls.empty());
    EXPECT_EQ(zoneCalls, (std::vector<std::string>{"enter", "enter", "exit", "exit"}));
    EXPECT_TRUE(dragged->calls.empty());
}

TEST_F(BaseItemContactsTest, ADestroyedPartnerEndsItsContactsOnTheNullExit) {
    ItemComponentTrigger* zone = AddZone(other, Type::Mouth);
    BoxCollider2D* zoneCollider = ColliderOf(zone);
    BoxCollider2D* area = AddCollider(other->model.Get(), LayerConst::PLATFORM_CHECK_AREA);
    dragged->OnZoneEnter(other->coll.Get());
    dragged->OnZoneEnter(area);
    dragged->OnZoneEnter(zoneCollider);
    dragged->calls.clear();

    // Destroyed at once, so the recorded collider is already gone when the null exit arrives. A
    // null exit names no collider: it ends the contacts whose collider no longer exists and leaves
    // the rest, here the model and the area.
    Engine::DestroyImmediate(zoneCollider);
    dragged->OnZoneExit(nullptr);
    EXPECT_TRUE(dragged->itemCompColls.empty());
    EXPECT_EQ(dragged->itemColls.size(), 1u);
    EXPECT_EQ(dragged->platformColls.size(), 1u);
    EXPECT_EQ(zoneCalls, (std::vector<std::string>{"enter", "exit"}));

    // other stays alive and loses only its collider, so it can still hear its own exit hook.
    Engine::DestroyImmediate(other->coll.Get());
    dragged->OnZoneExit(nullptr);
    EXPECT_TRUE(dragged->itemColls.empty());
    EXPECT_EQ(dragged->calls, (std::vector<std::string>{"zone exit", "item exit"}));
    EXPECT_EQ(other->calls.back(), "other exit");
}

TEST_F(BaseItemContactsTest, TheListsFillOnlyDuringADragAndEmptyAtBothEnds) {
    ItemComponentTrigger* zone = AddZone(other, Type::Mouth);
    dragged->isDrag = false;
    dragged->canDrag = true;
    // A leftover entry planted before the touch. The press has to empty the list, or this contact
    // would count for the new drag.
    dragged->itemColls.emplace_back(other->coll.Get(), other);
    Press(0, ScreenOf(dragged));
    EXPECT_TRUE(dragged->isDrag);
    EXPECT_TRUE(dragged->itemColls.empty());

    dragged->OnZoneEnter(ColliderOf(zone));
    dragged->OnZoneEnter(other->coll.Get());
    EXPECT_EQ(dragged->itemCompColls.size(), 1u);
    Release(0, ScreenOf(dragged));
    EXPECT_FALSE(dragged->isDrag);
    EXPECT_TRUE(dragged->itemColls.empty());
    EXPECT_TRUE(dragged->itemCompColls.empty());
    EXPECT_EQ(zoneCalls, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(BaseItemContactsTest, TheContactStepReportsAZoneTheDraggedItemIsMovedInto) {
    dragged->isDrag = false;
    dragged->canDrag = true;
    // No collider is handed over by hand in this test. With a body on the item the engine's
    // contact step has to find the overlap, and the 30 frames give the item time to follow the
    // finger.
    dragged->GetGameObject()->AddComponent<Engine::Body2D>();
    AddZone(other, Type::Mouth);
    Press(0, ScreenOf(dragged));
    MoveTo(0, ScreenOf(other));
    Frames(30, FRAME);
    EXPECT_EQ(zoneCalls, (std::vector<std::string>{"enter"}));
    ASSERT_EQ(dragged->itemColls.size(), 1u);
    EXPECT_EQ(dragged->itemColls[0].item.Get(), other);
    Release(0, ScreenOf(other));
    EXPECT_EQ(zoneCalls, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(BaseItemContactsTest, ContactsWithItemsThatNeedTheFrontComeFirstThenTheNearest) {
    ContactItem* pusher = AddItem("pusher", 12, 1);
    ContactItem* a = AddItem("holder", 2, 1);
    ContactItem* b = AddItem("holder", 6, 1);
    ContactItem* c = AddItem("holder", 10, 1);
    // Attached before atZ sets the depths, so the attachment cannot disturb them. Through its
    // pusher parent b now needs the front, while a, of the same kind but unattached, does not.
    pusher->AttachItem(b, DepthType::Front, BaseItem::AttachType::Place, false);
    const auto atZ = [](ContactItem* item, float z) {
        const Engine::Vector3 at = item->coll->GetTransform()->GetPosition();
        item->coll->GetTransform()->SetPosition({at.x, at.y, z});
        return ColliderData(item->coll.Get(), static_cast<BaseItem*>(item));
    };
    // Lower z is nearer. Behind b, which needs the front, c at -0.4 therefore comes before a at
    // -0.2.
    std::vector<ColliderData> list{atZ(a, -0.2f), atZ(b, -0.5f), atZ(c, -0.4f)};
    ASSERT_TRUE(b->CollNeedFront());
    ASSERT_FALSE(a->CollNeedFront());
    dragged->SortCollList(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].item.Get(), b);
    EXPECT_EQ(list[1].item.Get(), c);
    EXPECT_EQ(list[2].item.Get(), a);
}

struct SortCase {
    std::vector<float> zs;
    std::vector<int> expected;
};

class BaseItemSortByZTest : public BaseItemContactsTest, public testing::WithParamInterface<SortCase> {};

TEST_P(BaseItemSortByZTest, SortsByAscendingZAndKeepsEqualKeysInOrder) {
    const SortCase c = GetParam();
    std::vector<ColliderData> list;
    for (float z : c.zs) {
        ContactItem* item = AddItem("holder", 2, 1);
        item->coll->GetTransform()->SetPosition({2, 1, z});
        list.emplace_back(item->coll.Get(), static_cast<BaseItem*>(item));
    }
    // The items are compared with a copy made before the sort, since equal z values alone could
    // not show whether their order was kept.
    const std::vector<ColliderData> before = list;
    dragged->SortCollList(list);
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(list[i].item, before[c.expected[i]].item) << i;
}

// The case -0.2, -0.2, -0.4 expects 2, 0, 1: equal depths stay in input order, so the sort has to
// be stable. The empty list only has to pass through SortCollList.
INSTANTIATE_TEST_SUITE_P(Lists, BaseItemSortByZTest,
                         testing::Values(SortCase{{-0.1f, -0.3f, -0.2f}, {1, 2, 0}},
                                         SortCase{{-0.2f, -0.2f, -0.4f}, {2, 0, 1}}, SortCase{{-0.4f}, {0}},
                                         SortCase{{}, {}}));

TEST_F(BaseItemContactsTest, ALegZoneHearsItemModelsWhetherOrNotTheyAreDragged) {
    ItemComponentTrigger* leg = AddZone(other, Type::LeftLeg);
    ItemComponentTrigger* hand = AddZone(other, Type::LeftHand);
    // Each zone gets the same four calls, yet one enter and one exit are expected in total. The
    // platform area is not an item model, the null exit finds nothing left to end, and the hand
    // zone leaves item models to the dragged item.
    for (ItemComponentTrigger* zone : {leg, hand}) {
        zone->OnZoneEnter(dragged->coll.Get());
        zone->OnZoneEnter(AddCollider(dragged->model.Get(), LayerConst::PLATFORM_CHECK_AREA));
        zone->OnZoneExit(dragged->coll.Get());
        zone->OnZoneExit(nullptr);
    }
    EXPECT_EQ(zoneCalls, (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
}  // namespace Game::Component
