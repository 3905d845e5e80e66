#include "game/main/model/UnbuiltRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Game::Main::Model {
namespace {

using Json = UnbuiltRecords::Json;

ItemData Kind(const std::string& id, int type = 0) {
    ItemData kind;
    kind.id = id;
    kind.type = static_cast<std::uint8_t>(type);
    return kind;
}

const ItemData CHAIR = Kind("chair");
const ItemData LIFT = Kind("lift", 201);

std::shared_ptr<ItemArchiveData> Record(std::uint32_t index, const ItemData& kind = CHAIR) {
    auto record = std::make_shared<ItemArchiveData>();
    record->index = index;
    record->itemData = &kind;
    record->x = 2.5f;
    record->frontNodes = {{index + 100, 5}};
    return record;
}

// Live records as the save packs them: only the index matters here.
Json Packed(const std::vector<std::uint32_t>& indexes) {
    Json array = Json::array();
    for (std::uint32_t index : indexes) array.push_back(Json{{"0", index}, {"1", "live"}});
    return array;
}

std::vector<std::uint32_t> Indexes(const Json& array) {
    std::vector<std::uint32_t> indexes;
    for (const Json& record : array) indexes.push_back(record["0"].get<std::uint32_t>());
    return indexes;
}

struct PlaceCase {
    const char* name;
    std::vector<std::uint32_t> tried;
    std::vector<std::uint32_t> kept;
    std::vector<std::uint32_t> packed;
    std::vector<std::uint32_t> merged;
};

class UnbuiltRecordsPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(UnbuiltRecordsPlaceTest, AKeptRecordFollowsTheNearestRecordTriedBeforeItThatIsStillThere) {
    const PlaceCase& c = GetParam();
    UnbuiltRecords unbuilt;
    for (std::uint32_t index : c.tried) {
        unbuilt.Tried(index);
        if (std::find(c.kept.begin(), c.kept.end(), index) != c.kept.end()) unbuilt.Keep(Record(index), "mapsData");
    }

    EXPECT_EQ(Indexes(unbuilt.Merge(Packed(c.packed), "mapsData")), c.merged);
    EXPECT_EQ(Indexes(unbuilt.Merge(Packed(c.packed), "sbData")), c.packed);
}

INSTANTIATE_TEST_SUITE_P(Places, UnbuiltRecordsPlaceTest,
                         ::testing::Values(PlaceCase{"InItsPlace", {1, 2, 3, 4}, {2}, {1, 3, 4}, {1, 2, 3, 4}},
                                           PlaceCase{"First", {2, 1}, {2}, {1}, {2, 1}},
                                           PlaceCase{"TwoInARow", {1, 2, 3, 4}, {2, 3}, {1, 4}, {1, 2, 3, 4}},
                                           PlaceCase{"PredecessorRemoved", {1, 2, 3}, {2}, {3}, {2, 3}},
                                           PlaceCase{"PredecessorMoved", {1, 2, 3}, {2}, {3, 1}, {3, 1, 2}},
                                           PlaceCase{"NewItemsStayLast", {1, 2, 3}, {2}, {1, 3, 9}, {1, 2, 3, 9}},
                                           PlaceCase{"NothingLive", {5, 6}, {5, 6}, {}, {5, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnbuiltRecordsTest, AKeptRecordIsWrittenAsTheModelWritesAStoredOne) {
    UnbuiltRecords unbuilt;
    const auto record = Record(7);
    unbuilt.Tried(7);
    unbuilt.Keep(record, "sbData");

    Json stored = Json::object();
    record->PackData(stored);
    EXPECT_EQ(unbuilt.Merge(Json::array(), "sbData"), Json::array({stored}));
    EXPECT_TRUE(unbuilt.Contains(7));
    EXPECT_FALSE(unbuilt.Contains(8));
}

TEST(UnbuiltRecordsTest, StoredLinksToKeptRecordsStayAmongTheLiveOnes) {
    UnbuiltRecords unbuilt;
    unbuilt.Keep(Record(1), "sbData");
    const std::vector<ChildNodeData> stored = {{1004, 1}, {1, 5}, {1005, 1}, {1006, 1}};

    EXPECT_EQ(unbuilt.MergeLinks({{1005, 1}, {1004, 1}, {1009, 2}}, stored),
              (std::vector<ChildNodeData>{{1005, 1}, {1004, 1}, {1, 5}, {1009, 2}}));
    EXPECT_EQ(unbuilt.MergeLinks({}, stored), (std::vector<ChildNodeData>{{1, 5}}));
    EXPECT_EQ(unbuilt.MergeLinks({{1004, 1}}, {{1004, 1}, {1006, 1}}), (std::vector<ChildNodeData>{{1004, 1}}));
}

TEST(UnbuiltRecordsTest, ClearForgetsEverythingAndTheItemTypeIsThatOfAKeptRecord) {
    UnbuiltRecords unbuilt;
    unbuilt.Tried(3);
    unbuilt.Keep(Record(3, LIFT), "mapsData");
    EXPECT_TRUE(unbuilt.HasItemType(201));
    EXPECT_FALSE(unbuilt.HasItemType(0));

    unbuilt.Clear();
    EXPECT_TRUE(unbuilt.Empty());
    EXPECT_FALSE(unbuilt.HasItemType(201));
    EXPECT_EQ(Indexes(unbuilt.Merge(Packed({4}), "mapsData")), std::vector<std::uint32_t>{4});
}

}  // namespace
}  // namespace Game::Main::Model
