/*
 * Checks that JSON rows packed by TableSource come back unchanged through the game's own
 * SceneModel parsers, and that faulty rows are refused with a useful message. Rows take two paths:
 * ReadRows turns them into the expected records, while Pack turns them into bytes that a
 * SceneModel parses; the two results must be equal. Item rows get the closest look, through one
 * JSON record that sets every field, so a key that reaches no field is noticed.
 */
#include "tools/packer/TableSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ParseUtil.h"
#include "game/main/model/SceneModel.h"

namespace Packer {
namespace {

using Game::Main::Model::BodyData;
using Game::Main::Model::Color32;
using Game::Main::Model::ComposeData;
using Game::Main::Model::ItemData;
using Game::Main::Model::PantsData;
using Game::Main::Model::SceneModel;
using Game::Main::Model::ShoesData;
using Game::Main::Model::TopsData;
using Game::Utils::ByteStream;
using Json = nlohmann::ordered_json;

// Every item field with a value of its own, none of them the default.
const char* const EVERY_ITEM_FIELD = R"({
    "id": "every", "type": 3, "layer": 4, "name": "Every field", "model": "everymodel", "scale": 1.25,
    "scriptType": 36, "canEat": true, "canSit": true, "sitType": 5, "lieType": 6, "placeType": 7,
    "placeAttachType": 8, "placeSortType": 9, "canPlaceTypes": [10, 11], "placeAmount": 12,
    "placeAnimType": 13, "checkDirType": 14, "onlyAboveCanPlace": true, "canDrag": true, "dragX": 15.5,
    "dragY": 16.5, "dragAngle": 17, "dragEfc": "efc_drag", "dragSound": ["drag_a", "drag_b"],
    "effect": "efc_item", "clickSound": ["click"], "quicklyClickSound": ["quick"], "canHold": true,
    "holdX": 18.5, "holdY": 19.5, "holdAngle": 20, "holdFlip": 21, "dirX": -1, "canPutHead": true,
    "putHeadX": 22.5, "putHeadY": 23.5, "putHeadAngle": 24, "hideHair": true, "hideTops": true,
    "hidePants": true, "hideShoes": true, "canPutFace": true, "putFaceX": 25.5, "putFaceY": 26.5,
    "putFaceAngle": 27, "canPutBody": true, "putBodyX": 28.5, "putBodyY": 29.5, "putBodyAngle": 30,
    "canPutHand": true, "putHandX": 31.5, "putHandY": 32.5, "putHandAngle": 33, "putHandFlip": true,
    "canPutLeg": true, "putLegX": 34.5, "putLegY": 35.5, "putLegAngle": 36, "canDestroy": true,
    "headId": 37, "hairId": 38, "bodyId": 39, "topsId": 40, "topsIconId": 41, "pantsId": 42,
    "shoesId": 43, "browId": 44, "eyeId": 45, "noseId": 46, "mouthId": 47, "featureId": 48,
    "normalAngle": 49, "parentAngleTyes": [50], "parentAngles": [51], "clrChildAngle": true,
    "childAngle": 52, "hairColor": [53, 54, 55], "bodyColor": [56, 57, 58], "color": [59, 60, 61],
    "scriptParams": "Child", "createIds": ["made"], "createAmount": 62, "changeIds": ["changed"],
    "packIds": ["packed"], "state": 63, "parmsKey": ["fill"], "parmsVal": ["0.5"], "canFlip": true,
    "canBurn": true, "forceStand": true, "collForceFront": true, "floatType": 64,
    "floatWaterHeight": 65.5, "floatRange": 66.5, "dontPutOtherScene": true, "canTouch": true,
    "lockCamera": true, "isPoison": true, "holdType": 67
})";

// Number of keys in EVERY_ITEM_FIELD. A new item field needs its key in the JSON above and a
// higher count here, or the size check in EveryItemFieldHasANameOfItsOwn stops that test.
constexpr size_t ITEM_FIELD_COUNT = 100;

// Packs the rows as the named table and parses the bytes back, using every byte.
template <typename Record>
std::vector<Record> PackAndParse(const std::string& table, const Json& rows, bool (SceneModel::*parse)(ByteStream&),
                                 const Record* (SceneModel::*find)(std::string_view) const) {
    // The expected records come from ReadRows and not from the parsed bytes, so a field that gets
    // lost or swapped between packing and parsing shows up as a difference.
    std::string error;
    std::optional<std::vector<Record>> records = TableSource::ReadRows<Record>(rows, error);
    std::optional<std::vector<std::uint8_t>> bytes = TableSource::Pack(table, rows, error);
    EXPECT_TRUE(records && bytes) << error;
    // The expectation above does not end the function, so this return keeps the empty optionals
    // from being dereferenced. The caller then gets an empty list.
    if (!records || !bytes) return {};
    SceneModel model;
    ByteStream stream(*bytes);
    EXPECT_TRUE((model.*parse)(stream));
    // Bytes left over would mean that the packer writes more than the parser reads, even if the
    // parsed records look right.
    EXPECT_EQ(stream.Remaining(), 0u);
    std::vector<Record> parsed;
    // Records are fetched by id in row order, so parsed[0] belongs to the first row. One that is
    // not found is left out, which also makes the list comparison below fail.
    for (const Record& record : *records) {
        const Record* found = (model.*find)(record.id);
        EXPECT_NE(found, nullptr) << record.id;
        if (found) parsed.push_back(*found);
    }
    EXPECT_EQ(parsed, *records);
    return parsed;
}

TEST(TableSourceTest, NamesTheSixTablesTheGameLoads) {
    // Vectors compare element by element, so the order of the names is checked too.
    EXPECT_EQ(TableSource::Names(), (std::vector<std::string>{"item", "compose", "tops", "pants", "shoes", "body"}));
}

TEST(TableSourceTest, ItemRowsBecomeTheRecordsTheGameParses) {
    // The second row sets nothing but its id and shows that omitted keys leave a field at its
    // default.
    const Json rows = Json::array({Json::parse(EVERY_ITEM_FIELD), Json::parse(R"({"id": "plain"})")});
    std::vector<ItemData> parsed =
        PackAndParse<ItemData>("item", rows, &SceneModel::ParseItemConfig, &SceneModel::GetItemData);
    ASSERT_EQ(parsed.size(), 2u);
    const ItemData& every = parsed[0];
    EXPECT_EQ(every.type, 3);
    EXPECT_EQ(every.scale, 1.25f);
    EXPECT_EQ(every.dirX, -1);
    EXPECT_TRUE(every.putHandFlip);
    EXPECT_EQ(every.canPlaceTypes, (std::vector<int>{10, 11}));
    EXPECT_EQ(every.dragSound, (std::vector<std::string>{"drag_a", "drag_b"}));
    // The JSON gives three numbers for a colour; alpha is filled in as 255.
    EXPECT_EQ(every.hairColor, (Color32{53, 54, 55, 255}));
    EXPECT_EQ(every.holdType, 67);
    ItemData plain;
    plain.id = "plain";
    EXPECT_EQ(parsed[1], plain);
}

// Leaving out any one key changes the record: every name reaches a field of its own.
TEST(TableSourceTest, EveryItemFieldHasANameOfItsOwn) {
    const Json every = Json::parse(EVERY_ITEM_FIELD);
    // Stops here if the JSON and the count have drifted apart, since the loop below can only test
    // keys that are present.
    ASSERT_EQ(every.size(), ITEM_FIELD_COUNT);
    std::string error;
    const auto full = TableSource::ReadRows<ItemData>(Json::array({every}), error);
    ASSERT_TRUE(full) << error;
    for (const auto& [key, value] : every.items()) {
        // Erasing a key from a fresh copy makes its field fall back to the default. This shows a
        // difference only because no value in EVERY_ITEM_FIELD equals its default, so new keys
        // need a non-default value as well. The key "id" takes its turn like the others: a row
        // without it must still be read.
        Json without = every;
        without.erase(key);
        const auto partial = TableSource::ReadRows<ItemData>(Json::array({without}), error);
        ASSERT_TRUE(partial) << error;
        EXPECT_FALSE(partial->front() == full->front()) << key << " reaches no field";
    }
}

// The binary format cannot tell an empty list from a missing one, because both read back as
// absent. ReadRows therefore has to drop empty lists, or its records would differ from the ones
// the game parses.
TEST(TableSourceTest, EmptyListsAreStoredAsAbsent) {
    std::string error;
    const auto items =
        TableSource::ReadRows<ItemData>(Json::parse(R"([{"id": "a", "createIds": [], "parentAngles": []}])"), error);
    ASSERT_TRUE(items) << error;
    EXPECT_FALSE(items->front().createIds.has_value());
    EXPECT_FALSE(items->front().parentAngles.has_value());
}

// Most of these tables go through PackAndParse, whose own checks are the whole test, so the
// returned records are not used. Fields that a row leaves out must survive as defaults.
TEST(TableSourceTest, TheOtherTablesRoundTrip) {
    PackAndParse<TopsData>("tops",
                           Json::parse(R"([{"id": "child_1", "typeId": 1, "topsSprite": "child_tops1", "topsX": 0.5,
                                            "leftUpperSprite": "sleeve", "rightLowerY": -0.25}, {"id": "2"}])"),
                           &SceneModel::ParseTopsConfig, &SceneModel::GetTopsData);
    PackAndParse<PantsData>("pants", Json::parse(R"([{"id": "1", "pantsSprite": "pants1", "pantsBackY": 0.1,
                                             "rightUpperSprite": "leg", "leftLowerX": 2}])"),
                            &SceneModel::ParsePantsConfig, &SceneModel::GetPantsData);
    PackAndParse<BodyData>("body",
                           Json::parse(R"([{"id": "baby_eye1", "typeId": 1, "sprite": "baby_eye1", "spriteX": 0.1,
                                            "spriteY": -0.2}, {"id": "eyeClose", "sprite": "eyeClose"}])"),
                           &SceneModel::ParseBodyConfig, &SceneModel::GetBodyData);

    // Shoes and compose are checked by hand because their lookups do not fit PackAndParse: shoes
    // are found by an integer id, and GetComposeData returns a list of records instead of a
    // pointer to one.
    std::string error;
    const Json shoes = Json::parse(R"([{"id": 2, "leftSprite": "shoe", "leftY": 0.5, "rightSprite": "shoe"}])");
    const auto shoesBytes = TableSource::Pack("shoes", shoes, error);
    ASSERT_TRUE(shoesBytes) << error;
    SceneModel model;
    ByteStream shoesStream(*shoesBytes);
    ASSERT_TRUE(model.ParseShoesConfig(shoesStream));
    ASSERT_NE(model.GetShoesData(2), nullptr);
    // The row gives only leftY, so the other three offsets must be 0.
    EXPECT_EQ(*model.GetShoesData(2), (ShoesData{2, "shoe", 0, 0.5f, "shoe", 0, 0}));

    const Json compose = Json::parse(R"([{"id1": "apple", "id2": "cup", "id3": "applejuice"}])");
    const auto composeBytes = TableSource::Pack("compose", compose, error);
    ASSERT_TRUE(composeBytes) << error;
    ByteStream composeStream(*composeBytes);
    ASSERT_TRUE(model.ParseComposeConfig(composeStream));
    // "cup" is the id2 of the row, so this also shows that a recipe is found by its second
    // ingredient.
    EXPECT_EQ(model.GetComposeData("cup"), (std::vector<ComposeData>{{"apple", "cup", "applejuice"}}));
}

TEST(TableSourceTest, FaultyRowsAreRefusedNamingRowAndField) {
    // One input with one fault; expected is the part of the message that must appear, not the
    // whole text.
    struct Case {
        std::string table;
        std::string rows;
        std::string expected;
    };
    // One character over the longest text that the reader accepts. The row is well formed, so it
    // fails for its length alone.
    const std::string tooLong(Game::Utils::ParseUtil::MAX_STRING_LENGTH + 1, 'x');
    // Each text is valid JSON, since the test parses it itself; the fault lies in the shape or the
    // values. Several numbers sit just past a limit: 256 for a field of 0..255, and 2147483648,
    // one more than the largest 32-bit integer. Rows count from 1, so the misspelt "scal" in the
    // second element is reported as row 2. The "chairs" case has an empty list of rows, which
    // leaves the table name as the only thing to refuse.
    const std::vector<Case> cases = {
        {"item", R"({"id": "a"})", "must be a JSON array of records"},
        {"item", R"([1])", "row 1: is not an object"},
        {"item", R"([{"id": "a"}, {"id": "b", "scal": 1}])", "row 2 (id \"b\"): unknown field \"scal\""},
        {"item", R"([{"scale": "big"}])", "\"scale\" must be a number"},
        {"item", R"([{"type": 256}])", "\"type\" must be an integer 0..255"},
        {"item", R"([{"layer": -1}])", "\"layer\" must be an integer 0..255"},
        {"item", R"([{"scriptType": 2147483648}])", "\"scriptType\" must be a 32-bit integer"},
        {"item", R"([{"state": 1.5}])", "\"state\" must be a 32-bit integer"},
        {"item", R"([{"canEat": 1}])", "\"canEat\" must be true or false"},
        {"item", R"([{"model": 7}])", "\"model\" must be a string"},
        {"item", R"([{"canPlaceTypes": [1, "x"]}])", "\"canPlaceTypes\" must be a list of 32-bit integers"},
        {"item", R"([{"dragSound": "drag"}])", "\"dragSound\" must be a list of strings"},
        {"item", R"([{"color": [1, 2]}])", "\"color\" must be [r, g, b]"},
        {"item", R"([{"bodyColor": [1, 2, 300]}])", "\"bodyColor\" must be [r, g, b]"},
        {"shoes", R"([{"id": "1"}])", "row 1 (id \"1\"): \"id\" must be a 32-bit integer"},
        {"item", R"([{"id": "long", "name": ")" + tooLong + R"("}])",
         "row 1 (id \"long\"): a text or list is too long"},
        {"chairs", R"([])", "no table is called \"chairs\""},
    };
    for (const Case& c : cases) {
        std::string error;
        // Only the first 60 characters are shown on a failure, as the row with the long text would
        // flood the output.
        EXPECT_FALSE(TableSource::Pack(c.table, Json::parse(c.rows), error)) << c.rows.substr(0, 60);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.rows.substr(0, 60) << " gave: " << error;
    }
}

}  // namespace
}  // namespace Packer
