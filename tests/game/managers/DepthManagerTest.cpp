/*
 * Checks that the three depth layers of DepthManager (scene, distant and storage box) take nodes,
 * sort and clear independently of each other. A table of function pointers gives the layers one
 * shape, so most tests run the same steps over index 0 to 2, which selects the table row, the
 * layer transform and the root alike. Init has to run before Make, because Make parents its items
 * to the transforms that Init creates. Init hands ownership of the roots to the manager, while the
 * fixture keeps raw pointers for looking into them.
 */
#include "game/managers/DepthManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/const/ZAxisConst.h"
#include "tests/support/GameTest.h"

using Engine::GameObject;
using Engine::Transform;
using Game::Component::DepthSystem;
using Game::Component::DepthType;
using Game::Const::ZAxisConst;
using Game::Manager::DepthManager;

namespace {

constexpr float EPS = 1e-6f;

class PlainItem : public DepthSystem::Item {
public:
    PlainItem(Transform* parent, float y)
        : y(y),
          transform(GameObject::Create("Item", parent)->GetTransform()),
          node(this, transform, ZAxisConst::ITEM_GAP) {}

    float GetRecordY() const override { return y; }
    // Counts the calls, which is how a test sees whether a sort reached this item.
    void UpdateFrontDepth() override { ++updates; }
    void UpdateBackDepth() override {}

    float y;
    Transform* transform;
    // Has to stay below transform: members are constructed in declaration order, and node is built
    // from transform.
    DepthSystem node;
    int updates = 0;
};

struct LayerCase {
    const char* name;
    void (*add)(DepthSystem* node, DepthType type);
    void (*sort)(bool needUpdatePos);
    float z;
    // True where nodes that were added before DepthManager::Clear stay attached and new ones are
    // still accepted.
    bool keptByClear;
};

// The row order must match the argument order of DepthManager::Init, since the fixture builds its
// roots by row index. The lambdas capture nothing, which is what lets them convert to plain
// function pointers.
const LayerCase LAYERS[] = {
    {"scene", [](DepthSystem* node, DepthType type) { DepthManager::Instance()->AddToSceneLayer(node, type); },
     [](bool update) { DepthManager::Instance()->SortSceneLayer(update); }, ZAxisConst::SCENE_LAYER_Z, false},
    {"dist", [](DepthSystem* node, DepthType type) { DepthManager::Instance()->AddToDistLayer(node, type); },
     [](bool update) { DepthManager::Instance()->SortDistLayer(update); }, ZAxisConst::DIST_LAYER_Z, false},
    {"storageBox",
     [](DepthSystem* node, DepthType type) { DepthManager::Instance()->AddToStorageBoxLayer(node, type); },
     [](bool update) { DepthManager::Instance()->SortStorageBoxLayer(update); }, ZAxisConst::STORAGE_BOX_Z, true},
};

class DepthManagerTest : public TestSupport::GameTest {
protected:
    void Init() {
        std::unique_ptr<DepthSystem> made[3];
        for (int i = 0; i < 3; ++i) {
            layers[i] = GameObject::Create(LAYERS[i].name)->GetTransform();
            layers[i]->SetLocalPosition({0, 0, LAYERS[i].z});
            made[i] = std::make_unique<DepthSystem>(layers[i]);
            // Taken before the move below. Moving a unique_ptr does not move the object it owns,
            // so the pointer still names the root afterwards.
            roots[i] = made[i].get();
        }
        manager->Init(std::move(made[0]), std::move(made[1]), std::move(made[2]));
    }

    PlainItem& Make(int layer, float y) {
        // Each item is allocated separately, so its address and that of its node hold when the
        // vector grows. The roots keep pointers to those nodes.
        items.push_back(std::make_unique<PlainItem>(layers[layer], y));
        return *items.back();
    }

    DepthManager* manager = DepthManager::Instance();
    Transform* layers[3] = {};
    DepthSystem* roots[3] = {};
    std::vector<std::unique_ptr<PlainItem>> items;
};

TEST_F(DepthManagerTest, InitMakesEachRootItsOwnBase) {
    Init();

    for (int i = 0; i < 3; ++i) EXPECT_EQ(roots[i]->baseNode, roots[i]) << LAYERS[i].name;
}

TEST_F(DepthManagerTest, EachLayerTakesNodesWithTheGivenTypeNotForced) {
    Init();
    for (int i = 0; i < 3; ++i) {
        PlainItem& front = Make(i, 0);
        PlainItem& back = Make(i, 0);
        LAYERS[i].add(&front.node, DepthType::Front);
        LAYERS[i].add(&back.node, DepthType::Back);

        EXPECT_EQ(front.node.parentNode, roots[i]) << LAYERS[i].name;
        EXPECT_EQ(front.node.baseNode, roots[i]) << LAYERS[i].name;
        EXPECT_FALSE(front.node.isForceFront) << LAYERS[i].name;
        EXPECT_EQ(roots[i]->frontNodes, std::vector<DepthSystem*>{&front.node}) << LAYERS[i].name;
        EXPECT_EQ(roots[i]->backNodes, std::vector<DepthSystem*>{&back.node}) << LAYERS[i].name;
        // A forced front node would be counted here, so zero together with the flag above shows
        // that the layer calls add plain nodes.
        EXPECT_EQ(roots[i]->frontForceFrontAmount, 0) << LAYERS[i].name;
    }
}

TEST_F(DepthManagerTest, EachSortPlacesOnlyItsOwnLayer) {
    Init();
    for (int i = 0; i < 3; ++i) LAYERS[i].add(&Make(i, 1).node, DepthType::Behind);

    for (int i = 0; i < 3; ++i) {
        // Without the position update only the depth is computed: node.depth becomes ITEM_GAP
        // while the transform stays at the z of its layer. The second sort then moves it to the
        // layer z plus ITEM_GAP.
        LAYERS[i].sort(false);
        EXPECT_NEAR(items[i]->transform->GetPosition().z, LAYERS[i].z, EPS) << LAYERS[i].name;
        EXPECT_NEAR(items[i]->node.depth, ZAxisConst::ITEM_GAP, EPS) << LAYERS[i].name;

        LAYERS[i].sort(true);
        EXPECT_NEAR(items[i]->transform->GetPosition().z, LAYERS[i].z + ZAxisConst::ITEM_GAP, EPS) << LAYERS[i].name;
        EXPECT_EQ(items[i]->updates, 1) << LAYERS[i].name;
        // Only the later layers can still be at zero, as the earlier ones were sorted in previous
        // rounds. Layer 0 checks 1 and 2, layer 1 checks 2.
        for (int other = i + 1; other < 3; ++other) EXPECT_EQ(items[other]->updates, 0) << LAYERS[other].name;
    }
}

TEST_F(DepthManagerTest, WithoutRootsAddingAndSortingDoNothing) {
    // Init is left out on purpose here, so there are no layer transforms and Make cannot be used;
    // the item gets a parent of its own.
    Transform* holder = GameObject::Create("Holder")->GetTransform();
    PlainItem item(holder, 0);

    for (const LayerCase& layer : LAYERS) {
        layer.add(&item.node, DepthType::Front);
        layer.sort(true);
        EXPECT_EQ(item.node.parentNode, nullptr) << layer.name;
    }
    EXPECT_EQ(item.updates, 0);
}

TEST_F(DepthManagerTest, ClearForgetsTheSceneAndDistantRootsOnly) {
    Init();
    std::vector<PlainItem*> before;
    for (int i = 0; i < 3; ++i) {
        before.push_back(&Make(i, 0));
        LAYERS[i].add(&before.back()->node, DepthType::Behind);
    }

    manager->Clear();

    for (int i = 0; i < 3; ++i) {
        PlainItem& after = Make(i, 0);
        LAYERS[i].add(&after.node, DepthType::Behind);
        // For the scene and distant layers this runs with no root and must simply return.
        LAYERS[i].sort(true);
        bool kept = LAYERS[i].keptByClear;
        EXPECT_EQ(after.node.parentNode != nullptr, kept) << LAYERS[i].name;
        // Clear also detaches the nodes that were already there, so that none keeps a parent or
        // base pointing to a forgotten root.
        EXPECT_EQ(before[i]->node.parentNode != nullptr, kept) << LAYERS[i].name;
        EXPECT_EQ(before[i]->node.baseNode != nullptr, kept) << LAYERS[i].name;
    }
}

TEST_F(DepthManagerTest, InitAfterClearTakesNodesAgain) {
    Init();
    manager->Clear();
    // Replaces all three fixture pointers as well, so roots[0] below is the new root and not the
    // one that was cleared.
    Init();

    PlainItem& item = Make(0, 0);
    manager->AddToSceneLayer(&item.node, DepthType::Ahead);

    EXPECT_EQ(item.node.parentNode, roots[0]);
    EXPECT_EQ(roots[0]->aheadNodes, std::vector<DepthSystem*>{&item.node});
}

}  // namespace
