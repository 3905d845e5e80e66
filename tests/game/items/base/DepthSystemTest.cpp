/*
 * Checks how a tree of depth nodes turns list order and height into z offsets, and how each node's
 * thickness follows when links change. Items are created in the scene, linked with AddChildNode
 * and sorted, mostly from the root; the checks then read depths, thicknesses, list order and world
 * z. Creating an item sets its transform parent alone, so its node must be linked as well before a
 * sort can place it. In the expected numbers a plain item takes 0.001 of depth, a front mask adds
 * 0.0005, and a smaller z is nearer.
 */
#include "game/items/base/DepthSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/ZAxisConst.h"
#include "tests/support/GameTest.h"

using Engine::GameObject;
using Engine::Transform;
using Game::Component::DepthSystem;
using Game::Component::DepthType;
using Game::Const::ZAxisConst;

namespace {

// Far below the smallest depth step of 0.0005, yet wide enough for float rounding: near z = 2,
// neighbouring floats are about 2.4e-7 apart.
constexpr float EPS = 1e-6f;

// An item with an optional front mask that places it by the base item's rule.
class FakeItem : public DepthSystem::Item {
public:
    // The argument is moved into the member of the same name, so the body has to read this->name;
    // a bare name there would be the moved-from parameter. A null calls pointer turns the call log
    // off.
    FakeItem(std::string name, Transform* parent, float y, bool frontMask, std::vector<std::string>* calls)
        : name(std::move(name)), y(y), calls(calls) {
        transform = GameObject::Create(this->name, parent)->GetTransform();
        // Only the item's own room is given here: 0.001 when plain, 0.0015 with a mask. The room
        // of children is added by the node as they are linked.
        float thickness = ZAxisConst::ITEM_GAP;
        if (frontMask) {
            mask = GameObject::Create("FrontMask", transform)->GetTransform();
            thickness += ZAxisConst::ITEM_FRONT_GAP;
        }
        node = std::make_unique<DepthSystem>(this, transform, thickness);
    }

    // A fixed height, independent of the transform, so a test can choose the sort order without
    // moving the item.
    float GetRecordY() const override { return y; }
    void UpdateFrontDepth() override {
        // The mask goes one front gap nearer than all the front children together, so it covers
        // them: with a frontThickness of 0.002 its local z is -0.0005 - 0.002 = -0.0025.
        if (mask != nullptr) mask->SetLocalPosition({0, 0, -ZAxisConst::ITEM_FRONT_GAP - node->frontThickness});
        if (calls != nullptr) calls->push_back(name + ".front");
    }
    void UpdateBackDepth() override {
        if (calls != nullptr) calls->push_back(name + ".back");
    }

    float WorldZ() const { return transform->GetPosition().z; }

    std::string name;
    float y;
    std::vector<std::string>* calls;
    Transform* transform = nullptr;
    Transform* mask = nullptr;
    // Declared last and so destroyed first, while the members its callbacks read are still alive.
    std::unique_ptr<DepthSystem> node;
};

class DepthSystemTest : public TestSupport::GameTest {
protected:
    DepthSystemTest() {
        layer = GameObject::Create("SceneLayer")->GetTransform();
        // A layer away from z = 0 makes a mix-up of local and world z show up in the expected
        // values.
        layer->SetLocalPosition({0, 0, LAYER_Z});
        root = std::make_unique<DepthSystem>(layer);
        // The root is its own base. Nodes linked below it take over this base, and SortBaseNode on
        // any of them starts from there.
        root->SetBaseNode(root.get());
    }

    // Creates an item under the given transform, or under the layer when parent is null, and
    // leaves its node unlinked. Each item has its own heap allocation, so the returned reference
    // stays valid while the vector grows.
    FakeItem& Make(const std::string& name, float y = 0, Transform* parent = nullptr, bool frontMask = false) {
        items.push_back(std::make_unique<FakeItem>(name, parent ? parent : layer, y, frontMask, &calls));
        return *items.back();
    }

    static constexpr float LAYER_Z = 2.0f;
    Transform* layer = nullptr;
    std::unique_ptr<DepthSystem> root;
    std::vector<std::string> calls;
    // Declared after root and calls, so the items are destroyed first, while the root and the log
    // they point to still exist.
    std::vector<std::unique_ptr<FakeItem>> items;
};

// The cast holds only for nodes made by a FakeItem. The fixture's root is built without an item
// and must not be in the list.
std::vector<std::string> Names(const std::vector<DepthSystem*>& list) {
    std::vector<std::string> names;
    for (const DepthSystem* node : list) names.push_back(static_cast<FakeItem*>(node->item)->name);
    return names;
}

TEST_F(DepthSystemTest, PlainItemsBehindTheLayerAreOrderedByHeightLowestInFront) {
    FakeItem& low = Make("low", 1);
    FakeItem& high = Make("high", 3);
    FakeItem& middle = Make("middle", 2);
    for (FakeItem* item : {&low, &high, &middle}) root->AddChildNode(item->node.get(), DepthType::Behind, false);

    root->SortSelf(true);

    EXPECT_EQ(Names(root->behindNodes), (std::vector<std::string>{"high", "middle", "low"}));
    EXPECT_NEAR(high.WorldZ(), LAYER_Z + 0.003f, EPS);
    EXPECT_NEAR(middle.WorldZ(), LAYER_Z + 0.002f, EPS);
    EXPECT_NEAR(low.WorldZ(), LAYER_Z + 0.001f, EPS);
    EXPECT_NEAR(root->backThickness, 0.003f, EPS);
    // Sorting places the children around the root; the layer itself must not move.
    EXPECT_NEAR(layer->GetPosition().z, LAYER_Z, EPS);
}

// The cups' heights of 5 and 0 must not matter, since front nodes are stacked in the order they
// were added.
TEST_F(DepthSystemTest, MaskedTrayHoldsTwoCupsInFront) {
    FakeItem& tray = Make("tray", 1, nullptr, true);
    root->AddChildNode(tray.node.get(), DepthType::Behind, false);
    FakeItem& first = Make("cup1", 5, tray.transform);
    FakeItem& second = Make("cup2", 0, tray.transform);
    tray.node->AddChildNode(first.node.get(), DepthType::Front, false);
    tray.node->AddChildNode(second.node.get(), DepthType::Front, false);

    // Started from a leaf, the sort still has to run from the root, because the tray's own place
    // is checked too.
    second.node->SortBaseNode();

    EXPECT_NEAR(first.node->depth, -0.001f, EPS);
    EXPECT_NEAR(second.node->depth, -0.002f, EPS);
    EXPECT_NEAR(first.WorldZ(), tray.WorldZ() - 0.001f, EPS);
    EXPECT_NEAR(second.WorldZ(), tray.WorldZ() - 0.002f, EPS);
    EXPECT_NEAR(tray.node->frontThickness, 0.002f, EPS);
    EXPECT_NEAR(tray.mask->GetLocalPosition().z, -0.0025f, EPS);
    // The tray's whole room: 0.0015 of its own with the mask, plus 0.002 for the two cups.
    EXPECT_NEAR(root->backThickness, 0.0035f, EPS);
    // The tray moves back by one gap plus its front children, 0.003. Its mask, 0.0025 nearer, then
    // ends up 0.0005 behind the layer and does not poke through it.
    EXPECT_NEAR(tray.WorldZ(), LAYER_Z + 0.001f + 0.002f, EPS);
}

TEST_F(DepthSystemTest, ListsAreSpacedByOrderAndByHeight) {
    // Ahead is by height (highest nearest), then front in insertion order;
    // behind by height (lowest nearest), then back from the last added.
    FakeItem& parent = Make("parent");
    // The heights of the front and back nodes run against their expected order, so sorting those
    // lists by height would fail here.
    root->AddChildNode(parent.node.get(), DepthType::Behind, false);
    struct Case {
        const char* name;
        float y;
        DepthType type;
        float expectedDepth;
    };
    const Case cases[] = {
        {"aheadLow", 1, DepthType::Ahead, -0.003f},  {"aheadHigh", 3, DepthType::Ahead, -0.001f},
        {"aheadMid", 2, DepthType::Ahead, -0.002f},  {"front1", 9, DepthType::Front, -0.004f},
        {"front2", 0, DepthType::Front, -0.005f},    {"behindHigh", 3, DepthType::Behind, 0.002f},
        {"behindLow", 1, DepthType::Behind, 0.001f}, {"back1", 0, DepthType::Back, 0.004f},
        {"back2", 9, DepthType::Back, 0.003f},
    };
    for (const Case& c : cases)
        parent.node->AddChildNode(Make(c.name, c.y, parent.transform).node.get(), c.type, false);

    root->SortSelf(true);

    for (size_t i = 0; i < std::size(cases); ++i) {
        // The parent was made first and is items[0], so case i belongs to items[i + 1].
        FakeItem& child = *items[i + 1];
        EXPECT_NEAR(child.node->depth, cases[i].expectedDepth, EPS) << cases[i].name;
        EXPECT_NEAR(child.WorldZ(), parent.WorldZ() + cases[i].expectedDepth, EPS) << cases[i].name;
    }
    // Five nodes lie on the near side (three ahead, two front) and four on the far side (two
    // behind, two back), at 0.001 each.
    EXPECT_NEAR(parent.node->frontThickness, 0.005f, EPS);
    EXPECT_NEAR(parent.node->backThickness, 0.004f, EPS);
}

// The children of "low" need room between it and the layer. They take 0.001 and 0.002, "low" moves
// back to 0.003, and "high" starts after that whole block at 0.004 instead of 0.002.
TEST_F(DepthSystemTest, ASubtreeInFrontPushesTheNeighbourBehind) {
    FakeItem& low = Make("low", 1);
    FakeItem& high = Make("high", 2);
    root->AddChildNode(low.node.get(), DepthType::Behind, false);
    root->AddChildNode(high.node.get(), DepthType::Behind, false);
    for (const char* name : {"a", "b"})
        low.node->AddChildNode(Make(name, 0, low.transform).node.get(), DepthType::Front, false);

    root->SortSelf(true);

    EXPECT_NEAR(low.WorldZ(), LAYER_Z + 0.003f, EPS);
    EXPECT_NEAR(items[2]->WorldZ(), LAYER_Z + 0.002f, EPS);
    EXPECT_NEAR(items[3]->WorldZ(), LAYER_Z + 0.001f, EPS);
    EXPECT_NEAR(high.WorldZ(), LAYER_Z + 0.004f, EPS);
}

// Plain nodes go in before the forced ones, and forced nodes keep their own order at the end. In
// the third case forced1, plain1, forced2, plain2 becomes plain1, plain2, forced1, forced2, with a
// forced count of 2.
TEST_F(DepthSystemTest, ForcedFrontNodesStayAtTheEndOfTheFrontList) {
    struct Case {
        std::vector<std::pair<const char*, bool>> adds;
        std::vector<std::string> expected;
        int forced;
    };
    const Case cases[] = {
        {{{"plain1", false}, {"forced", true}, {"plain2", false}}, {"plain1", "plain2", "forced"}, 1},
        {{{"forced1", true}, {"forced2", true}}, {"forced1", "forced2"}, 2},
        {{{"forced1", true}, {"plain1", false}, {"forced2", true}, {"plain2", false}},
         {"plain1", "plain2", "forced1", "forced2"},
         2},
        {{{"plain1", false}, {"plain2", false}}, {"plain1", "plain2"}, 0},
    };
    for (const Case& c : cases) {
        // A new owner for each case, so lists and forced counts start empty.
        FakeItem& owner = Make("owner");
        for (const auto& [name, forced] : c.adds)
            owner.node->AddChildNode(Make(name, 0, owner.transform).node.get(), DepthType::Front, forced);
        EXPECT_EQ(Names(owner.node->frontNodes), c.expected);
        EXPECT_EQ(owner.node->frontForceFrontAmount, c.forced);
    }
}

TEST_F(DepthSystemTest, AddingAgainWithTheSameTypeChangesNothing) {
    FakeItem& parent = Make("parent");
    root->AddChildNode(parent.node.get(), DepthType::Behind, false);
    FakeItem& first = Make("first", 0, parent.transform);
    FakeItem& second = Make("second", 0, parent.transform);
    parent.node->AddChildNode(first.node.get(), DepthType::Front, false);
    parent.node->AddChildNode(second.node.get(), DepthType::Front, false);

    // Same parent and same type, so the call does nothing at all: even the new forced flag is
    // ignored. Handling it as a fresh add would list the node twice and count its thickness again.
    parent.node->AddChildNode(first.node.get(), DepthType::Front, true);

    EXPECT_EQ(Names(parent.node->frontNodes), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(first.node->isForceFront);
    EXPECT_EQ(parent.node->frontForceFrontAmount, 0);
    EXPECT_NEAR(parent.node->frontThickness, 0.002f, EPS);
    // The parent's own 0.001 plus two children; a second count of "first" would give 0.004.
    EXPECT_NEAR(root->backThickness, 0.003f, EPS);
}

// A change of type moves the child's 0.001 from one side of its parent to the other. Levels above
// see the same total, because they count the parent's full thickness on the side where the parent
// itself hangs.
TEST_F(DepthSystemTest, ChangingTheTypeMovesTheThicknessUpToTheRoot) {
    struct Case {
        DepthType from;
        DepthType to;
        bool toBehind;
    };
    const Case cases[] = {
        {DepthType::Front, DepthType::Behind, true},
        {DepthType::Ahead, DepthType::Back, true},
        {DepthType::Behind, DepthType::Ahead, false},
        {DepthType::Back, DepthType::Front, false},
    };
    for (const Case& c : cases) {
        // root -> holder (Front) -> parent (Ahead) -> child, so each level is classified by its own link.
        FakeItem& holder = Make("holder");
        root->AddChildNode(holder.node.get(), DepthType::Front, false);
        FakeItem& parent = Make("parent", 0, holder.transform);
        holder.node->AddChildNode(parent.node.get(), DepthType::Ahead, false);
        FakeItem& child = Make("child", 0, parent.transform);
        parent.node->AddChildNode(child.node.get(), c.from, false);

        parent.node->AddChildNode(child.node.get(), c.to, false);

        EXPECT_EQ(child.node->depthType, c.to);
        EXPECT_NEAR(parent.node->backThickness, c.toBehind ? 0.001f : 0, EPS);
        EXPECT_NEAR(parent.node->frontThickness, c.toBehind ? 0 : 0.001f, EPS);
        // The parent's own 0.001 plus the child's 0.001. Whichever side of the parent the child is
        // on, the parent hangs ahead of the holder, so both count as front here.
        EXPECT_NEAR(holder.node->frontThickness, 0.002f, EPS);
        // The child has to leave its old list, so the four lists together hold exactly one node.
        EXPECT_EQ(parent.node->frontNodes.size() + parent.node->aheadNodes.size() + parent.node->behindNodes.size() +
                      parent.node->backNodes.size(),
                  1u);
        // Unlinks this round's chain, so the root's thickness does not add up over the cases and
        // must be back at zero at the end.
        root->RemoveChildNode(holder.node.get());
    }
    EXPECT_NEAR(root->frontThickness, 0, EPS);
}

TEST_F(DepthSystemTest, MovingToAnotherParentMovesItsThickness) {
    FakeItem& from = Make("from");
    FakeItem& to = Make("to");
    root->AddChildNode(from.node.get(), DepthType::Behind, false);
    root->AddChildNode(to.node.get(), DepthType::Ahead, false);
    FakeItem& cup = Make("cup", 0, from.transform, true);
    // The cup is masked and forced, so the move has to carry 0.0015 and also lower the old
    // parent's forced count.
    from.node->AddChildNode(cup.node.get(), DepthType::Front, true);

    // No removal comes first: adding to a new parent has to unlink the node from the old one by
    // itself.
    to.node->AddChildNode(cup.node.get(), DepthType::Behind, false);

    EXPECT_TRUE(from.node->frontNodes.empty());
    EXPECT_EQ(from.node->frontForceFrontAmount, 0);
    EXPECT_NEAR(from.node->GetThickness(), 0.001f, EPS);
    EXPECT_NEAR(to.node->backThickness, 0.0015f, EPS);
    EXPECT_EQ(cup.node->parentNode, to.node.get());
    EXPECT_NEAR(root->backThickness, 0.001f, EPS);
    // "to" hangs ahead of the root, so its full thickness counts as front, 0.001 + 0.0015,
    // although the cup lies behind "to".
    EXPECT_NEAR(root->frontThickness, 0.0025f, EPS);
}

// Both ways of removing a node must do nothing once it has no parent. Otherwise the forced count
// would drop below zero and the thickness would be subtracted again.
TEST_F(DepthSystemTest, ASecondRemovalLeavesCountsAndThicknessAlone) {
    FakeItem& owner = Make("owner");
    root->AddChildNode(owner.node.get(), DepthType::Behind, false);
    FakeItem& held = Make("held", 0, owner.transform);
    owner.node->AddChildNode(held.node.get(), DepthType::Front, true);

    owner.node->RemoveChildNode(held.node.get());
    owner.node->RemoveChildNode(held.node.get());
    held.node->RemoveFromParent();

    EXPECT_EQ(owner.node->frontForceFrontAmount, 0);
    EXPECT_NEAR(owner.node->frontThickness, 0, EPS);
    EXPECT_NEAR(root->backThickness, 0.001f, EPS);
    // With a right count a plain node is appended and a later forced one stays last.
    FakeItem& plate = Make("plate", 0, owner.transform);
    owner.node->AddChildNode(plate.node.get(), DepthType::Front, false);
    owner.node->AddChildNode(held.node.get(), DepthType::Front, true);
    owner.node->AddChildNode(Make("spoon", 0, owner.transform).node.get(), DepthType::Front, false);
    EXPECT_EQ(Names(owner.node->frontNodes), (std::vector<std::string>{"plate", "spoon", "held"}));
    EXPECT_EQ(owner.node->frontForceFrontAmount, 1);
}

TEST_F(DepthSystemTest, RemovingANodeNeverAddedChangesNothing) {
    FakeItem& owner = Make("owner");
    FakeItem& stranger = Make("stranger");
    owner.node->AddChildNode(Make("held", 0, owner.transform).node.get(), DepthType::Front, true);
    // The fields are set by hand to look like a forced front child. Membership must not be judged
    // from them, or the owner's count and thickness would both fall to zero.
    stranger.node->isForceFront = true;
    stranger.node->depthType = DepthType::Front;

    owner.node->RemoveChildNode(stranger.node.get());
    // Null is accepted and ignored.
    owner.node->RemoveChildNode(nullptr);

    EXPECT_EQ(owner.node->frontForceFrontAmount, 1);
    EXPECT_EQ(owner.node->frontNodes.size(), 1u);
    EXPECT_NEAR(owner.node->frontThickness, 0.001f, EPS);
}

TEST_F(DepthSystemTest, ARemovedNodeCanBeAddedBackWithTheSameType) {
    FakeItem& owner = Make("owner");
    root->AddChildNode(owner.node.get(), DepthType::Behind, false);
    FakeItem& cup = Make("cup", 0, owner.transform);
    owner.node->AddChildNode(cup.node.get(), DepthType::Front, false);

    owner.node->RemoveChildNode(cup.node.get());
    EXPECT_EQ(cup.node->parentNode, nullptr);
    // Removal clears the parent link but keeps the base. Adding the node again with its former
    // type must not be mistaken for a repeated add.
    EXPECT_EQ(cup.node->baseNode, root.get());
    owner.node->AddChildNode(cup.node.get(), DepthType::Front, false);

    EXPECT_EQ(Names(owner.node->frontNodes), (std::vector<std::string>{"cup"}));
    EXPECT_EQ(cup.node->parentNode, owner.node.get());
    EXPECT_NEAR(owner.node->frontThickness, 0.001f, EPS);
    EXPECT_NEAR(root->backThickness, 0.002f, EPS);
}

// A removed node keeps its base, so SortBaseNode on it still sorts the tree it left. "stays" goes
// from z = 9 back to its place, while "leaves", no longer in any list, remains where it was
// created.
TEST_F(DepthSystemTest, ARemovedNodeStillSortsItsFormerTree) {
    FakeItem& stays = Make("stays", 1);
    FakeItem& leaves = Make("leaves", 2);
    root->AddChildNode(stays.node.get(), DepthType::Behind, false);
    root->AddChildNode(leaves.node.get(), DepthType::Behind, false);
    leaves.node->RemoveFromParent();
    stays.transform->SetPosition({0, 0, 9});

    leaves.node->SortBaseNode();

    EXPECT_NEAR(stays.WorldZ(), LAYER_Z + 0.001f, EPS);
    EXPECT_NEAR(leaves.WorldZ(), LAYER_Z, EPS);
}

TEST_F(DepthSystemTest, AddingGivesTheWholeSubtreeTheTreesRoot) {
    FakeItem& top = Make("top");
    FakeItem& middle = Make("middle", 0, top.transform);
    FakeItem& bottom = Make("bottom", 0, middle.transform);
    top.node->AddChildNode(middle.node.get(), DepthType::Back, false);
    middle.node->AddChildNode(bottom.node.get(), DepthType::Ahead, false);
    // A subtree built apart from any root has no base yet; it arrives for all its nodes when the
    // top one is linked.
    EXPECT_EQ(bottom.node->baseNode, nullptr);

    root->AddChildNode(top.node.get(), DepthType::Ahead, false);

    for (FakeItem* item : {&top, &middle, &bottom}) EXPECT_EQ(item->node->baseNode, root.get()) << item->name;
    // Three nested items of 0.001 each. All count as front at the root because top is ahead of it,
    // whichever side middle and bottom take further down.
    EXPECT_NEAR(root->frontThickness, 0.003f, EPS);
    EXPECT_NEAR(top.node->backThickness, 0.002f, EPS);
    EXPECT_NEAR(middle.node->frontThickness, 0.001f, EPS);
}

// With false, depths are computed but no transform moves and no item callback runs. The empty log
// also shows that linking alone triggers none.
TEST_F(DepthSystemTest, SortingWithoutPositionsOnlyComputesDepths) {
    FakeItem& item = Make("item", 1);
    root->AddChildNode(item.node.get(), DepthType::Behind, false);

    root->SortSelf(false);

    EXPECT_NEAR(item.node->depth, 0.001f, EPS);
    EXPECT_NEAR(item.WorldZ(), LAYER_Z, EPS);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DepthSystemTest, ARootSortUpdatesTheItemsMasksListByList) {
    // Added in the reverse of the expected update order, so insertion order cannot produce it.
    const std::pair<const char*, DepthType> adds[] = {{"back", DepthType::Back},
                                                      {"behind", DepthType::Behind},
                                                      {"ahead", DepthType::Ahead},
                                                      {"front", DepthType::Front}};
    for (const auto& [name, type] : adds) root->AddChildNode(Make(name).node.get(), type, false);

    root->SortSelf(true);

    // Nearest list group first in the log: front, ahead, behind, back, with the front update
    // before the back update for each item.
    EXPECT_EQ(calls, (std::vector<std::string>{"front.front", "front.back", "ahead.front", "ahead.back", "behind.front",
                                               "behind.back", "back.front", "back.back"}));
}

// Sorting a node that has an item runs that item's two updates but leaves its position alone; its
// place comes from a sort higher up.
TEST_F(DepthSystemTest, SortingAnItemNodeUpdatesOnlyThatItem) {
    FakeItem& parent = Make("parent");
    root->AddChildNode(parent.node.get(), DepthType::Behind, false);
    root->SortSelf(true);
    // Drops the entries of the root sort, so only those of the item's own sort are compared.
    calls.clear();
    float before = parent.WorldZ();

    parent.node->SortSelf(true);

    EXPECT_EQ(calls, (std::vector<std::string>{"parent.front", "parent.back"}));
    EXPECT_NEAR(parent.WorldZ(), before, EPS);
}

TEST_F(DepthSystemTest, ARootUnderAnOffsetParentKeepsItsPlace) {
    Transform* holder = GameObject::Create("Holder")->GetTransform();
    holder->SetLocalPosition({0, 0, ZAxisConst::STORAGE_BOX_Z});
    Transform* boxLayer = GameObject::Create("BoxLayer", holder)->GetTransform();
    // This root is local and dies before the fixture's items, so its destruction has to unlink the
    // item's node.
    DepthSystem boxRoot(boxLayer);
    boxRoot.SetBaseNode(&boxRoot);
    FakeItem& item = Make("item", 0, boxLayer);
    boxRoot.AddChildNode(item.node.get(), DepthType::Front, false);

    boxRoot.SortSelf(true);
    // The second sort would reveal a drift: if the parent's offset were added on each pass, the
    // layer would move away from the holder's z.
    boxRoot.SortSelf(true);

    EXPECT_NEAR(boxLayer->GetPosition().z, ZAxisConst::STORAGE_BOX_Z, EPS);
    EXPECT_NEAR(item.WorldZ(), ZAxisConst::STORAGE_BOX_Z - 0.001f, EPS);
}

TEST_F(DepthSystemTest, ANodeCannotBeAddedUnderItsOwnSubtree) {
    FakeItem& top = Make("top");
    FakeItem& child = Make("child", 0, top.transform);
    top.node->AddChildNode(child.node.get(), DepthType::Front, false);
    // Has to exist before the calls below, so that it catches what they log.
    Engine::LogCapture log;

    // Either link would close a loop, over a child here and directly on itself in the next call,
    // and walks up or down the tree would never end. Both are refused without changing any list.
    child.node->AddChildNode(top.node.get(), DepthType::Behind, false);
    top.node->AddChildNode(top.node.get(), DepthType::Behind, false);

    EXPECT_TRUE(log.Contains("own subtree"));
    EXPECT_EQ(top.node->parentNode, nullptr);
    EXPECT_TRUE(child.node->behindNodes.empty());
    EXPECT_TRUE(top.node->behindNodes.empty());
    EXPECT_NEAR(top.node->GetThickness(), 0.002f, EPS);
}

TEST_F(DepthSystemTest, ADestroyedNodeLeavesNoLinksBehind) {
    FakeItem& owner = Make("owner");
    root->AddChildNode(owner.node.get(), DepthType::Behind, false);
    FakeItem& cup = Make("cup", 0, owner.transform);
    owner.node->AddChildNode(cup.node.get(), DepthType::Front, true);

    // Only the node is destroyed; the item and its transform remain, so the cup's transform still
    // has its parent.
    owner.node.reset();

    EXPECT_TRUE(root->behindNodes.empty());
    EXPECT_NEAR(root->backThickness, 0, EPS);
    EXPECT_EQ(cup.node->parentNode, nullptr);
    // Children of a destroyed node lose their parent but keep the root as base, and can be linked
    // again.
    EXPECT_EQ(cup.node->baseNode, root.get());
    root->AddChildNode(cup.node.get(), DepthType::Behind, false);
    EXPECT_NEAR(root->backThickness, 0.001f, EPS);

    // With the root itself gone, the base has to be cleared too, or the cup would keep a dangling
    // pointer.
    root.reset();
    EXPECT_EQ(cup.node->parentNode, nullptr);
    EXPECT_EQ(cup.node->baseNode, nullptr);
}

}  // namespace
