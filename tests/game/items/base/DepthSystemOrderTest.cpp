/*
 * Checks that the depth tree sorts its children exactly as a plain bubble sort does, equal heights
 * and heights that are not numbers included. The tree test builds the same random tree twice from
 * one seed, puts one tree's lists in the reference order first, sorts both and compares order,
 * depth and z. A second test sorts one flat list with a known answer, which also checks the
 * reference itself.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/base/DepthSystem.h"
#include "tests/support/GameTest.h"

using Engine::GameObject;
using Engine::Transform;
using Game::Component::DepthSystem;
using Game::Component::DepthType;
using Game::Const::ZAxisConst;

namespace {

// The bubble sort the depth tree used before, kept as the reference order.
void BubbleSortByHeight(std::vector<DepthSystem*>& list) {
    // A node without an item, such as a root layer, counts as height 0.
    auto recordY = [](const DepthSystem* node) { return node->item != nullptr ? node->item->GetRecordY() : 0; };
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        for (int j = count - 1; j > i; --j) {
            // Higher items move to the front. The strict comparison keeps equal heights in their
            // old order, and since a comparison with NaN is false, nothing is ever swapped past a
            // NaN.
            if (recordY(list[j - 1]) < recordY(list[j])) std::swap(list[j - 1], list[j]);
        }
    }
}

class HeightItem : public DepthSystem::Item {
public:
    explicit HeightItem(float y) : y(y) {}
    float GetRecordY() const override { return y; }
    void UpdateFrontDepth() override {}
    void UpdateBackDepth() override {}

    float y;
};

struct TreeCase {
    const char* name;
    int nodes;
    // Heights are drawn from this many values; 0 draws any height.
    int distinctHeights;
    // Some heights are not a number, infinite or a negative zero.
    bool oddHeights;
    std::uint64_t seed;
};

// GoogleTest finds this by its name and prints the case's name where it would otherwise print raw
// bytes.
void PrintTo(const TreeCase& shape, std::ostream* out) { *out << shape.name; }

// One random tree: a root layer and item nodes, each under the root or an earlier node.
class RandomTree {
public:
    RandomTree(const TreeCase& shape, Transform* layerParent) {
        // All choices come from this one generator, so the same case gives the same tree each
        // time. Adding, removing or moving a draw changes every tree after it.
        Engine::Random random(shape.seed);
        Transform* layer = GameObject::Create("Layer", layerParent)->GetTransform();
        layer->SetLocalPosition({0, 0, 2});
        root = std::make_unique<DepthSystem>(layer);
        // The root is its own base node.
        root->SetBaseNode(root.get());
        for (int i = 0; i < shape.nodes; ++i) {
            DepthSystem* parent = root.get();
            // About half of the nodes go under an earlier node, which gives the tree its depth.
            // The first node has no earlier one and goes under the root without a draw.
            if (!nodes.empty() && random.RangeExclusive(0, 2) == 0) {
                parent = nodes[random.RangeExclusive(0, static_cast<int>(nodes.size()))].get();
            }
            items.push_back(std::make_unique<HeightItem>(Height(shape, random)));
            Transform* transform = GameObject::Create("Item", parent->transform)->GetTransform();
            const float thickness = ZAxisConst::ITEM_GAP + ZAxisConst::ITEM_FRONT_GAP * random.RangeInclusive(0, 1);
            nodes.push_back(std::make_unique<DepthSystem>(items.back().get(), transform, thickness));
            const auto type = static_cast<DepthType>(random.RangeInclusive(0, 3));
            parent->AddChildNode(nodes.back().get(), type, random.RangeExclusive(0, 4) == 0);
        }
    }

    std::vector<DepthSystem*> AllNodes() const {
        std::vector<DepthSystem*> all{root.get()};
        for (const auto& node : nodes) all.push_back(node.get());
        return all;
    }

    // Declared before the nodes, so the items are destroyed after the nodes that point to them.
    // Held by pointer, they also keep their address while the list grows.
    std::vector<std::unique_ptr<HeightItem>> items;
    std::unique_ptr<DepthSystem> root;
    std::vector<std::unique_ptr<DepthSystem>> nodes;

private:
    static float Height(const TreeCase& shape, Engine::Random& random) {
        if (shape.oddHeights) {
            const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), -0.0f, 0.0f};
            if (random.RangeExclusive(0, 4) == 0)
                return odd[random.RangeExclusive(0, static_cast<int>(std::size(odd)))];
        }
        if (shape.distinctHeights == 0) return random.RangeInclusive(-5.0f, 5.0f);
        // Few steps of 0.5 mean many ties: with 3 heights the values are 0, 0.5 and 1.
        return 0.5f * static_cast<float>(random.RangeExclusive(0, shape.distinctHeights));
    }
};

class DepthSystemOrderTest : public TestSupport::GameTest, public ::testing::WithParamInterface<TreeCase> {};

// The list is taken by value, so the caller's order is left for the sort under test.
std::vector<DepthSystem*> SortedByReference(std::vector<DepthSystem*> list) {
    BubbleSortByHeight(list);
    return list;
}

// The list as places in the order the tree was made, so two trees' lists compare.
std::vector<std::ptrdiff_t> PlacesIn(const std::vector<DepthSystem*>& list, const std::vector<DepthSystem*>& all) {
    std::vector<std::ptrdiff_t> places;
    for (const DepthSystem* node : list) places.push_back(std::find(all.begin(), all.end(), node) - all.begin());
    return places;
}

TEST_P(DepthSystemOrderTest, SortingGivesTheOrderAndDepthsOfTheBubbleSort) {
    RandomTree sorted(GetParam(), nullptr);
    RandomTree reference(GetParam(), nullptr);
    const std::vector<DepthSystem*> mine = sorted.AllNodes();
    const std::vector<DepthSystem*> theirs = reference.AllNodes();
    // Only the reference tree is put in order beforehand. SortSelf should then find nothing to
    // move in it, so its result keeps the bubble sort's order.
    for (DepthSystem* node : theirs) {
        BubbleSortByHeight(node->aheadNodes);
        BubbleSortByHeight(node->behindNodes);
    }

    sorted.root->SortSelf(true);
    reference.root->SortSelf(true);

    for (size_t i = 0; i < mine.size(); ++i) {
        EXPECT_EQ(PlacesIn(mine[i]->aheadNodes, mine), PlacesIn(theirs[i]->aheadNodes, theirs)) << "node " << i;
        EXPECT_EQ(PlacesIn(mine[i]->behindNodes, mine), PlacesIn(theirs[i]->behindNodes, theirs)) << "node " << i;
        // Compared exactly: with the same order, both trees add up the same thicknesses in the
        // same sequence.
        EXPECT_EQ(mine[i]->depth, theirs[i]->depth) << "node " << i;
        EXPECT_EQ(mine[i]->transform->GetPosition().z, theirs[i]->transform->GetPosition().z) << "node " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RandomTrees, DepthSystemOrderTest,
    ::testing::Values(TreeCase{"one", 1, 3, false, 11}, TreeCase{"two", 2, 2, false, 12},
                      TreeCase{"small_ties", 12, 2, false, 13}, TreeCase{"hundred_ties", 100, 3, false, 14},
                      TreeCase{"hundred_any", 100, 0, false, 15}, TreeCase{"hundred_odd", 100, 4, true, 16},
                      TreeCase{"large_ties", 600, 5, false, 17}, TreeCase{"large_any", 600, 0, false, 18},
                      TreeCase{"large_odd", 600, 6, true, 19}),
    [](const auto& info) { return std::string(info.param.name); });

// A flat list, where a height that is not a number sits between runs of others.
TEST(DepthSystemSortChildTest, ANaNHeightKeepsItsPlaceAndSplitsTheList) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The NaNs cut the list into runs that are sorted on their own: 1, 3 becomes 3, 1; 2, 5, 2
    // becomes 5, 2, 2; and 0, 4, -0, 0 becomes 4, 0, -0, 0, as the two zeros are equal.
    const float heights[] = {1, 3, nan, 2, 5, 2, nan, nan, 0, 4, -0.0f, 0.0f};
    std::vector<std::unique_ptr<HeightItem>> items;
    std::vector<std::unique_ptr<DepthSystem>> nodes;
    std::vector<DepthSystem*> list;
    for (float y : heights) {
        items.push_back(std::make_unique<HeightItem>(y));
        nodes.push_back(std::make_unique<DepthSystem>(items.back().get(), nullptr, 0));
        list.push_back(nodes.back().get());
    }
    const std::vector<DepthSystem*> expected = SortedByReference(list);
    DepthSystem owner(nullptr);

    owner.SortChild(list);

    EXPECT_EQ(list, expected);
    // The expected order written out as places in heights, so a mistake in the reference sort
    // cannot hide behind the same mistake in SortChild.
    const std::vector<int> spelled = {1, 0, 2, 4, 3, 5, 6, 7, 9, 8, 10, 11};
    for (size_t i = 0; i < spelled.size(); ++i) EXPECT_EQ(expected[i], nodes[spelled[i]].get()) << "place " << i;
}

}  // namespace
