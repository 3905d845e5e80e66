/*
 * Checks what SceneModel's lookups return for small hand-built tables: which record wins among
 * duplicates, which ids count as equal, and what a miss looks like. Tests that need data pack
 * records into bytes, run them through the model's own parse method and then query it, so packing,
 * parsing and lookup are exercised together. Except for the singleton test, each test builds a
 * local model, so no table carries over from one to the next. Expected values rest on record
 * order, so reordering a table can change the answer.
 */
#include "game/main/model/SceneModel.h"

#include "game/core/const/ItemScriptTypeConst.h"
#include "tests/tools/packer/PackedTable.h"
#include "tools/packer/RecordWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game::Main::Model {
namespace {

using Const::ItemScriptTypeConst;
using Utils::ByteStream;

// Packs the records with writeRecord and feeds the bytes to the given parse method. The writer and
// the parser must belong to the same record type. Callers spell out std::vector<...> because
// Record can't be deduced from a bare brace list.
template <typename Record, typename WriteRecord>
void Load(SceneModel& model, bool (SceneModel::*parse)(ByteStream&), const std::vector<Record>& records,
          WriteRecord writeRecord) {
    const std::vector<std::uint8_t> table = TestSupport::PackTable(records, writeRecord);
    ByteStream stream(table);
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only Load; the calling
    // test carries on with its next statement.
    ASSERT_TRUE((model.*parse)(stream));
}

ItemData Item(const std::string& id, int scriptType = 0) {
    ItemData item;
    item.id = id;
    item.scriptType = scriptType;
    return item;
}

// Takes all three ids so that a row can also carry ids for slots its script type should not answer
// for.
ItemData Garment(const std::string& id, int scriptType, int topsId, int pantsId, int shoesId) {
    ItemData item = Item(id, scriptType);
    item.topsId = topsId;
    item.pantsId = pantsId;
    item.shoesId = shoesId;
    return item;
}

// Turns a lookup result into a value that can be compared and printed: a miss becomes nullopt, so
// a null pointer is never dereferenced.
std::optional<std::string> IdOf(const ItemData* item) {
    return item != nullptr ? std::optional<std::string>(item->id) : std::nullopt;
}

TEST(SceneModelLookupTest, BuildsTheFivePlaces) {
    const SceneModel model;
    const MapData expected[] = {
        {1, 0, 0, 48.56f}, {2, 0, 0, 50.67f}, {3, 0, 0, 60.79f}, {4, 0, 0, 41.19f}, {5, 0, 0, 52.22f},
    };
    // The bound comes from the model but the rows from expected, so a larger MAP_COUNT needs more
    // rows here or the loop reads past the array.
    for (int index = 0; index < SceneModel::MAP_COUNT; ++index) {
        EXPECT_EQ(model.mapConfig[index].id, expected[index].id);
        EXPECT_EQ(model.mapConfig[index].basicLight, 0.0f);
        EXPECT_EQ(model.mapConfig[index].sunLight, 0.0f);
        EXPECT_EQ(model.mapConfig[index].cameraX, expected[index].cameraX);
    }
}

TEST(SceneModelLookupTest, ItemIdsMatchExactlyAndTheFirstDuplicateWins) {
    SceneModel model;
    ItemData first = Item("chair", 1);
    ItemData second = Item("chair", 2);
    Load(model, &SceneModel::ParseItemConfig, std::vector<ItemData>{Item("table"), first, second, Item("Lamp")},
         Packer::WriteItemData);

    // Stops the test on a miss, because the next line dereferences the result.
    ASSERT_NE(model.GetItemData("chair"), nullptr);
    EXPECT_EQ(model.GetItemData("chair")->scriptType, 1);
    EXPECT_EQ(IdOf(model.GetItemData("Lamp")), "Lamp");
    // Near misses: other letter case, a trailing space, the empty id, and "tab", which is only a
    // prefix of "table".
    for (const char* missing : {"lamp", "Chair", "chair ", "", "tab"}) {
        EXPECT_EQ(model.GetItemData(missing), nullptr) << missing;
    }
}

// Records that differ only in id and type, to tell duplicates apart.
template <typename Record>
std::vector<Record> Typed(const std::vector<std::string>& ids) {
    std::vector<Record> records(ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index) {
        records[index].id = ids[index];
        // Position counted from 1, so {"3", "child_3", "3"} gets types 1, 2 and 3, and a lookup of
        // "3" that yields 1 must have found the first record.
        records[index].typeId = static_cast<int>(index) + 1;
    }
    return records;
}

ShoesData Shoes(int id, const std::string& leftSprite) {
    ShoesData shoes;
    shoes.id = id;
    shoes.leftSprite = leftSprite;
    return shoes;
}

TEST(SceneModelLookupTest, SpriteLookupsFindTheFirstRecordWithTheId) {
    SceneModel model;
    Load(model, &SceneModel::ParseTopsConfig, Typed<TopsData>({"3", "child_3", "3"}), Packer::WriteTopsData);
    Load(model, &SceneModel::ParsePantsConfig, Typed<PantsData>({"4", "4"}), Packer::WritePantsData);
    // Shoes are keyed by int, so zero and a negative id are tested as ordinary keys; leftSprite
    // tells the two records with id 0 apart.
    Load(model, &SceneModel::ParseShoesConfig, std::vector<ShoesData>{Shoes(0, "a"), Shoes(-2, "b"), Shoes(0, "c")},
         Packer::WriteShoesData);
    Load(model, &SceneModel::ParseBodyConfig, Typed<BodyData>({"baby_head1", "baby_head1"}), Packer::WriteBodyData);

    EXPECT_EQ(model.GetTopsData("3")->typeId, 1);
    EXPECT_EQ(model.GetTopsData("child_3")->typeId, 2);
    EXPECT_EQ(model.GetTopsData("baby_3"), nullptr);
    EXPECT_EQ(model.GetPantsData("4")->typeId, 1);
    // Pants ids compare as text, so "04" does not find "4".
    EXPECT_EQ(model.GetPantsData("04"), nullptr);
    EXPECT_EQ(model.GetShoesData(0)->leftSprite, "a");
    EXPECT_EQ(model.GetShoesData(-2)->leftSprite, "b");
    EXPECT_EQ(model.GetShoesData(1), nullptr);
    // Builds the key from PARM_HEAD, which ties the constant to the "baby_head1" id in the table.
    // The explicit std::string makes + join text.
    EXPECT_EQ(model.GetBodyData(std::string("baby_") + BodyData::PARM_HEAD + "1")->typeId, 1);
    EXPECT_EQ(model.GetBodyData("baby_head"), nullptr);
}

TEST(SceneModelLookupTest, ComposeDataListsEveryRecipeWithTheIdInTableOrder) {
    SceneModel model;
    Load(model, &SceneModel::ParseComposeConfig,
         std::vector<ComposeData>{
             {"bread", "jam", "jam_bread"},
             {"milk", "cocoa", "cocoa_milk"},
             {"butter", "bread", "butter_bread"},
             {"bread", "bread", "big_bread"},
         },
         Packer::WriteComposeData);

    // The id may stand in either ingredient place: first in jam_bread, second in butter_bread. The
    // bread and bread recipe matches in both places yet is listed once.
    EXPECT_EQ(model.GetComposeData("bread"), (std::vector<ComposeData>{{"bread", "jam", "jam_bread"},
                                                                       {"butter", "bread", "butter_bread"},
                                                                       {"bread", "bread", "big_bread"}}));
    EXPECT_EQ(model.GetComposeData("cocoa"), (std::vector<ComposeData>{{"milk", "cocoa", "cocoa_milk"}}));
    // A result is no ingredient.
    EXPECT_EQ(model.GetComposeData("jam_bread"), std::nullopt);
    // No match gives nullopt, not an empty vector, and letter case counts.
    EXPECT_EQ(model.GetComposeData("Bread"), std::nullopt);
}

// The rows are laid out as decoys. For pants 3, child_tops_5, baby_tops_5 and shoes_with_tops_7
// come earlier with the same pantsId, but the answer is pants_3, the first one of type CLOTHING.
// For shoes 9, the clothing rows with shoesId 9 are passed over until shoes_with_tops_7, the first
// of type SHOES.
TEST(SceneModelLookupTest, GarmentLookupsFollowTheirScriptTypesAndIdZeroRules) {
    SceneModel model;
    Load(model, &SceneModel::ParseItemConfig,
         std::vector<ItemData>{
             Garment("tops_0", ItemScriptTypeConst::CLOTHING, 0, 0, 9),
             Item("plain_tops_5"),
             Garment("tops_5", ItemScriptTypeConst::CLOTHING, 5, 0, 9),
             Garment("tops_5_again", ItemScriptTypeConst::CLOTHING, 5, 0, 9),
             Garment("child_tops_5", ItemScriptTypeConst::CHILD_CLOTHING, 5, 3, 2),
             Garment("baby_tops_5", ItemScriptTypeConst::BABY_CLOTHING, 5, 3, 2),
             Garment("shoes_with_tops_7", ItemScriptTypeConst::SHOES, 7, 3, 9),
             Garment("child_tops_7", ItemScriptTypeConst::CHILD_CLOTHING, 7, 0, 9),
             Garment("pants_3", ItemScriptTypeConst::CLOTHING, 0, 3, 2),
             Garment("shoes_0", ItemScriptTypeConst::SHOES, 0, 0, 0),
             Garment("shoes_2", ItemScriptTypeConst::SHOES, 0, 0, 2),
             Garment("shoes_2_again", ItemScriptTypeConst::SHOES, 0, 0, 2),
         },
         Packer::WriteItemData);

    using Lookup = const ItemData* (SceneModel::*)(int) const;
    // One row per query; lookup is only a label for failure messages, since a member pointer does
    // not print as a name.
    struct Case {
        const char* lookup;
        Lookup find;
        int number;
        std::optional<std::string> expected;
    };
    const Lookup adultTops = &SceneModel::GetClothingDataByTopsId;
    const Lookup childTops = &SceneModel::GetChildClothingDataByTopsId;
    const Lookup babyTops = &SceneModel::GetBabyClothingDataByTopsId;
    const Lookup pants = &SceneModel::GetItemDataByPantsId;
    const Lookup shoes = &SceneModel::GetItemDataByShoesId;
    // Zero means no garment for tops and pants: tops_0 has topsId 0 and is still not returned. For
    // shoes zero is a real id and finds shoes_0. Adult and baby tops 7 miss because only a SHOES
    // row and a CHILD_CLOTHING row carry that number.
    const std::vector<Case> cases = {
        {"adult tops", adultTops, 5, "tops_5"},
        {"adult tops", adultTops, 0, std::nullopt},
        {"adult tops", adultTops, 7, std::nullopt},
        {"adult tops", adultTops, 6, std::nullopt},
        {"child tops", childTops, 5, "child_tops_5"},
        {"child tops", childTops, 7, "child_tops_7"},
        {"child tops", childTops, 0, std::nullopt},
        {"baby tops", babyTops, 5, "baby_tops_5"},
        {"baby tops", babyTops, 7, std::nullopt},
        {"baby tops", babyTops, 0, std::nullopt},
        {"pants", pants, 3, "pants_3"},
        {"pants", pants, 0, std::nullopt},
        {"pants", pants, -3, std::nullopt},
        {"shoes", shoes, 0, "shoes_0"},
        {"shoes", shoes, 2, "shoes_2"},
        {"shoes", shoes, 9, "shoes_with_tops_7"},
        {"shoes", shoes, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdOf((model.*c.find)(c.number)), c.expected) << c.lookup << " " << c.number;
    }
}

TEST(SceneModelLookupTest, EveryLookupAnswersNoneBeforeTheTablesAreParsed) {
    const SceneModel model;
    EXPECT_EQ(model.GetItemData(""), nullptr);
    EXPECT_EQ(model.GetComposeData(""), std::nullopt);
    EXPECT_EQ(model.GetTopsData(""), nullptr);
    EXPECT_EQ(model.GetPantsData(""), nullptr);
    EXPECT_EQ(model.GetShoesData(0), nullptr);
    EXPECT_EQ(model.GetBodyData(""), nullptr);
    // Tops and pants are asked for 1, because 0 gives none even with a filled table and would
    // prove nothing here. Shoes can use 0, which is a valid id for them.
    EXPECT_EQ(model.GetClothingDataByTopsId(1), nullptr);
    EXPECT_EQ(model.GetChildClothingDataByTopsId(1), nullptr);
    EXPECT_EQ(model.GetBabyClothingDataByTopsId(1), nullptr);
    EXPECT_EQ(model.GetItemDataByPantsId(1), nullptr);
    EXPECT_EQ(model.GetItemDataByShoesId(0), nullptr);
}

TEST(SceneModelLookupTest, TheModelIsOneSingleton) {
    EXPECT_EQ(SceneModel::Instance(), SceneModel::Instance());
    EXPECT_EQ(SceneModel::Instance()->mapConfig[0].id, 1);
    // Comes after the last use of the instance, so the singleton created here does not outlive
    // this test.
    Core::SingletonRegistry::DestroyAll();
}

}  // namespace
}  // namespace Game::Main::Model
