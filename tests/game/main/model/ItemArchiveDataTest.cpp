/*
 * These tests pin the JSON that ItemArchiveData::PackData writes for one record: which keys
 * appear, in what form and in what order. Each test fills a record, packs it into an ordered
 * object and compares keys or values. A default record gives the set of fixed keys, and that set
 * is then the baseline for checking that setting one more field adds at most one key. Keys are
 * numbers as text and are part of the saved format, so a change here changes what existing
 * archives mean.
 */
#include "game/main/model/ItemArchiveData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Game::Main::Model {
namespace {

using Json = nlohmann::ordered_json;

// Records point at their kind and do not own it, so the kind is a function static that outlives
// each record in these tests.
const ItemData& Chair() {
    static const ItemData chair = [] {
        ItemData item;
        item.id = "chair";
        return item;
    }();
    return chair;
}

// PackData adds to an object handed in by the caller, so the helper starts from an empty object.
// Starting from a null value would leave the key checks without a defined object to inspect.
Json Pack(const ItemArchiveData& record) {
    Json object = Json::object();
    record.PackData(object);
    return object;
}

// The JSON type keeps insertion order, so the names come back in the order PackData wrote them.
// With the sorted json type this list would say nothing about the writer.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& entry : object.items()) keys.push_back(entry.key());
    return keys;
}

TEST(ItemArchiveDataTest, ANewRecordWritesOnlyTheKeysThatAreAlwaysThere) {
    ItemArchiveData record;
    record.itemData = &Chair();
    record.index = 1003;
    record.mapId = 2;
    record.x = 1.5f;
    record.y = -0.25f;
    record.layer = 1;
    record.dirX = -1;

    const Json object = Pack(record);

    // Keys 57 and 58 are expected although localX and localY were never set, so a zero there is
    // written out and not skipped as it is for optional fields.
    EXPECT_EQ(Keys(object), (std::vector<std::string>{"0", "54", "1", "2", "3", "4", "5", "57", "58"}));
    EXPECT_EQ(object["0"], 1003);
    EXPECT_EQ(object["54"], 2);
    EXPECT_EQ(object["1"], "chair");
    // Positions are stored as text with five decimals, while the layer and the direction stay JSON
    // integers. A writer that emitted 1.5 as a number would fail here.
    EXPECT_EQ(object["2"], "1.50000");
    EXPECT_EQ(object["3"], "-0.25000");
    EXPECT_EQ(object["4"], 1);
    EXPECT_EQ(object["5"], -1);
    EXPECT_EQ(object["57"], "0.00000");
    EXPECT_EQ(object["58"], "0.00000");
}

// One row of the form table: the key, a function that sets a single field on a fresh record, and
// the JSON value the key must then hold. The type of the expected value matters as much as its
// content.
struct FormCase {
    const char* key;
    std::function<void(ItemArchiveData&)> set;
    Json expected;
};

TEST(ItemArchiveDataTest, EachFieldIsWrittenInItsFormOnceSet) {
    // Most float keys differ in form, so each has its own row: two-decimal text, five-decimal text
    // or a plain number. 1.005f is stored slightly below 1.005 and gives "1.00", and 0.125 lies
    // exactly between two results and gives "0.12". Booleans differ as well: key 8 holds true,
    // while key 66 holds the number 1.
    const std::vector<FormCase> cases = {
        {"49", [](ItemArchiveData& r) { r.floatValue = 1.005f; }, "1.00"},
        {"50", [](ItemArchiveData& r) { r.floatY = -2.5f; }, "-2.50"},
        {"51", [](ItemArchiveData& r) { r.floatRange = 0.125f; }, "0.12"},
        {"52", [](ItemArchiveData& r) { r.waterHeight = 3.25f; }, "3.25000"},
        {"6", [](ItemArchiveData& r) { r.createParentIndex = 1001; }, 1001},
        {"7",
         [](ItemArchiveData& r) {
             r.createIndexs = {1003, 1007};
         },
         "1003,1007"},
        {"8", [](ItemArchiveData& r) { r.forceStand = true; }, true},
        {"9",
         [](ItemArchiveData& r) {
             r.frontNodes = {{1004, 11}, {1009, 1}};
         },
         "1004,11|1009,1"},
        {"10",
         [](ItemArchiveData& r) {
             r.aheadNodes = {{1005, 3}};
         },
         "1005,3"},
        {"11",
         [](ItemArchiveData& r) {
             r.behindNodes = {{1006, 0}};
         },
         "1006,0"},
        {"12",
         [](ItemArchiveData& r) {
             r.backNodes = {{1008, 2}};
         },
         "1008,2"},
        {"57", [](ItemArchiveData& r) { r.localX = 0.5f; }, "0.50000"},
        {"58", [](ItemArchiveData& r) { r.localY = -1.75f; }, "-1.75000"},
        {"13", [](ItemArchiveData& r) { r.headId = 3; }, 3},
        {"14", [](ItemArchiveData& r) { r.hairId = 4; }, 4},
        {"15", [](ItemArchiveData& r) { r.bodyId = 5; }, 5},
        {"16", [](ItemArchiveData& r) { r.topsId = 6; }, 6},
        {"17", [](ItemArchiveData& r) { r.topsIconId = 7; }, 7},
        {"18", [](ItemArchiveData& r) { r.pantsId = 8; }, 8},
        {"19", [](ItemArchiveData& r) { r.shoesId = 9; }, 9},
        {"20", [](ItemArchiveData& r) { r.browId = 10; }, 10},
        {"21", [](ItemArchiveData& r) { r.eyeId = 11; }, 11},
        {"22", [](ItemArchiveData& r) { r.noseId = 12; }, 12},
        {"23", [](ItemArchiveData& r) { r.mouthId = 13; }, 13},
        {"55", [](ItemArchiveData& r) { r.featureId = 14; }, 14},
        {"24", [](ItemArchiveData& r) { r.hairColor.r = 200; }, 200},
        {"25", [](ItemArchiveData& r) { r.hairColor.g = 1; }, 1},
        {"26", [](ItemArchiveData& r) { r.hairColor.b = 255; }, 255},
        {"27", [](ItemArchiveData& r) { r.bodyColor.r = 20; }, 20},
        {"28", [](ItemArchiveData& r) { r.bodyColor.g = 21; }, 21},
        {"29", [](ItemArchiveData& r) { r.bodyColor.b = 22; }, 22},
        {"30", [](ItemArchiveData& r) { r.color.r = 30; }, 30},
        {"31", [](ItemArchiveData& r) { r.color.g = 31; }, 31},
        {"32", [](ItemArchiveData& r) { r.color.b = 32; }, 32},
        {"33", [](ItemArchiveData& r) { r.state = 2; }, 2},
        {"59", [](ItemArchiveData& r) { r.intParam1 = 1; }, 1},
        {"60", [](ItemArchiveData& r) { r.intParam2 = -4; }, -4},
        {"62", [](ItemArchiveData& r) { r.floatParam1 = 0.75f; }, 0.75f},
        {"63", [](ItemArchiveData& r) { r.floatParam2 = -2.5f; }, -2.5f},
        {"73", [](ItemArchiveData& r) { r.stringParam = "a,b"; }, "a,b"},
        {"34", [](ItemArchiveData& r) { r.modelX = 0.25f; }, 0.25f},
        {"39", [](ItemArchiveData& r) { r.modelY = -0.5f; }, -0.5f},
        {"64", [](ItemArchiveData& r) { r.mapX = 12.5f; }, 12.5f},
        {"65", [](ItemArchiveData& r) { r.mapY = -3.0f; }, -3.0f},
        {"66", [](ItemArchiveData& r) { r.resetPlace = true; }, 1},
        {"67", [](ItemArchiveData& r) { r.placeX = 0.5f; }, 0.5f},
        {"68", [](ItemArchiveData& r) { r.placeY = 0.25f; }, 0.25f},
        {"69", [](ItemArchiveData& r) { r.putParentItemIndex = 7; }, 7},
        {"70", [](ItemArchiveData& r) { r.putParentItemAttachType = 3; }, 3},
        {"71", [](ItemArchiveData& r) { r.putParentItemDepthType = 2; }, 2},
        {"48",
         [](ItemArchiveData& r) {
             r.intList = {-1, 0, 42};
         },
         "-1,0,42"},
        {"72",
         [](ItemArchiveData& r) {
             r.strList = {"x", "y"};
         },
         "x,y"},
        {"61", [](ItemArchiveData& r) { r.pixels = "H4sI"; }, "H4sI"},
    };
    // The baseline is taken from a record without a kind. The size check below therefore also
    // relies on such a record writing the same number of fixed keys as one that has a kind.
    const std::vector<std::string> always = Keys(Pack(ItemArchiveData{}));
    for (const FormCase& form : cases) {
        // A new record for each row keeps the fields of earlier rows out, otherwise the size check
        // would count their keys too.
        ItemArchiveData record;
        record.itemData = &Chair();
        form.set(record);
        const Json object = Pack(record);
        // A missing key stops the test here, because indexing a non-const object with it below
        // would insert a null and blur the failure.
        ASSERT_TRUE(object.contains(form.key)) << form.key;
        EXPECT_EQ(object[form.key], form.expected) << form.key;
        EXPECT_EQ(object[form.key].is_string(), form.expected.is_string()) << form.key;
        // JSON equality treats the integer 1 and the float 1.0 as equal, so comparing values alone
        // would miss a field that changed between the two. The type is compared separately for
        // that reason.
        EXPECT_EQ(object[form.key].is_number_float(), form.expected.is_number_float()) << form.key;
        const bool alwaysThere = std::find(always.begin(), always.end(), form.key) != always.end();
        // Setting one field may add one key and no other. With nine fixed keys, the row for "49"
        // must give ten, while the row for "57" stays at nine because that key is already there.
        EXPECT_EQ(object.size(), always.size() + (alwaysThere ? 0 : 1)) << form.key;
    }
}

// Sets each optional field to a value other than its default so that no key is left out, then
// compares the whole sequence. A new field in the writer needs a value here and a place in the
// list below.
TEST(ItemArchiveDataTest, AFullRecordKeepsTheWriterKeyOrder) {
    ItemArchiveData record;
    record.itemData = &Chair();
    record.floatValue = record.floatY = record.floatRange = record.waterHeight = 1;
    record.createParentIndex = 1;
    record.createIndexs = {1};
    record.forceStand = true;
    record.frontNodes = record.aheadNodes = record.behindNodes = record.backNodes = {{1, 1}};
    record.headId = record.hairId = record.bodyId = record.topsId = record.topsIconId = record.pantsId = 1;
    record.shoesId = record.browId = record.eyeId = record.noseId = record.mouthId = record.featureId = 1;
    // The three colour channels are 1 because a channel at its default would leave its key out.
    // The alpha of 255 has no key in the expected list.
    record.hairColor = record.bodyColor = record.color = {1, 1, 1, 255};
    record.state = record.intParam1 = record.intParam2 = 1;
    record.floatParam1 = record.floatParam2 = record.modelX = record.modelY = record.mapX = record.mapY = 1;
    record.stringParam = "s";
    record.resetPlace = true;
    record.placeX = record.placeY = 1;
    record.putParentItemIndex = 1;
    record.putParentItemAttachType = record.putParentItemDepthType = 1;
    record.intList = {1};
    record.strList = {"s"};
    record.pixels = "p";

    // The order is that of the writer's statements and not numeric: 54 follows 0, 57 and 58 follow
    // 12, and 30 to 32 come after 39. Moving a statement in PackData fails this test even if each
    // value stays right.
    EXPECT_EQ(Keys(Pack(record)),
              (std::vector<std::string>{"0",  "54", "1",  "2",  "3",  "4",  "5",  "49", "50", "51", "52", "6",
                                        "7",  "8",  "9",  "10", "11", "12", "57", "58", "13", "14", "15", "16",
                                        "17", "18", "19", "20", "21", "22", "23", "55", "24", "25", "26", "27",
                                        "28", "29", "33", "59", "60", "62", "63", "73", "34", "39", "30", "31",
                                        "32", "64", "65", "66", "67", "68", "69", "70", "71", "48", "72", "61"}));
}

}  // namespace
}  // namespace Game::Main::Model
