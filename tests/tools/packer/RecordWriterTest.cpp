/*
 * Writes records of the six game tables with the packer's record writers and reads them back with
 * the game's own SceneModel, so that a difference between the two sides in field order, width or
 * encoding shows up. DistinctValues fills the fields of a record with differing values, the
 * Distinct functions build one record per variant, and RecordsOf adds a default record.
 * ExpectTableRoundTrips then packs, parses, looks up and compares them. Further tests cover what
 * does not survive unchanged, the packing of a whole item table, and a text too long to read.
 */
#include "tools/packer/RecordWriter.h"

#include "game/core/ParseUtil.h"
#include "game/main/model/SceneModel.h"
#include "tests/tools/packer/PackedTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// Flags take bit `variant` of their own number, so across this many records
// every flag of a record type carries a code no other flag has.
constexpr int VARIANTS = 6;

// Gives each field of a record a value no other field of it has, so a
// field written or read out of place cannot go unnoticed.
class DistinctValues {
public:
    explicit DistinctValues(int variant) : variant(variant) {}

    // The fifth number drawn in variant 2 gives "text_2_5".
    std::string Text() { return "text_" + std::to_string(variant) + "_" + std::to_string(Next()); }
    // An item draws 18 bytes, fewer than the step of 20, so variants do not overlap. The highest
    // is 18 + 20 * 5 = 118, well within a byte.
    std::uint8_t Byte() { return static_cast<std::uint8_t>(++byteNumber + 20 * variant); }
    // Flag 5 is 101 in binary, so it is true in variants 0 and 2; flag 6 is 110 and true in 1 and
    // 2. The 25 flags of an item fit, as six bits tell 63 flags apart from each other and from one
    // that stays false.
    bool Flag() { return ((++flagNumber >> variant) & 1) != 0; }
    int Int() {
        // 1000 is even, so the parity is that of the variant: even variants give positive numbers
        // and odd ones negative. The third number drawn in variant 1 becomes -3001.
        const int number = Next() * 1000 + variant;
        return number % 2 == 0 ? number : -number;
    }
    // Variant 1 turns a drawn 3 into -2.75. Quarters are exact in binary, so the records can be
    // compared with == after the round trip.
    float Float() { return static_cast<float>(Next()) * (variant % 2 == 0 ? 1.0f : -1.0f) + 0.25f; }
    // Elements in braces are evaluated from left to right, so variant 0 starting afresh gives
    // 1000, 2000, 0.
    std::optional<std::vector<int>> IntList() { return std::vector<int>{Int(), Int(), variant}; }
    // The empty text in the middle checks that a list keeps its empty entries and their place.
    std::optional<std::vector<std::string>> TextList() { return std::vector<std::string>{Text(), "", Text()}; }
    // Alpha is fixed at 255 because the table does not store it and the reader fills in that
    // value.
    Color32 Colour() { return {Byte(), Byte(), Byte(), 255}; }

private:
    // Texts, ints and floats share this counter, so no two of them in a record are built from the
    // same number. Bytes and flags count separately, which keeps their numbers small.
    int Next() { return ++number; }

    int variant;
    int number = 0;
    int byteNumber = 0;
    int flagNumber = 0;
};

// A field added to ItemData needs a line here. Left at its default, it would compare equal after
// the round trip even if the writer and the reader both passed over it.
ItemData DistinctItem(int variant) {
    DistinctValues values(variant);
    ItemData item;
    item.id = values.Text();
    item.type = values.Byte();
    item.layer = values.Byte();
    item.name = values.Text();
    item.model = values.Text();
    item.scale = values.Float();
    item.scriptType = values.Int();
    item.canEat = values.Flag();
    item.canSit = values.Flag();
    item.sitType = values.Byte();
    item.lieType = values.Byte();
    item.placeType = values.Int();
    item.placeAttachType = values.Int();
    item.placeSortType = values.Int();
    item.canPlaceTypes = values.IntList();
    item.placeAmount = values.Int();
    item.placeAnimType = values.Byte();
    item.checkDirType = values.Byte();
    item.onlyAboveCanPlace = values.Flag();
    item.canDrag = values.Flag();
    item.dragX = values.Float();
    item.dragY = values.Float();
    item.dragAngle = values.Int();
    item.dragEfc = values.Text();
    item.dragSound = values.TextList();
    item.effect = values.Text();
    item.clickSound = values.TextList();
    item.quicklyClickSound = values.TextList();
    item.canHold = values.Flag();
    item.holdX = values.Float();
    item.holdY = values.Float();
    item.holdAngle = values.Int();
    item.holdFlip = values.Byte();
    item.dirX = values.Int();
    item.canPutHead = values.Flag();
    item.putHeadX = values.Float();
    item.putHeadY = values.Float();
    item.putHeadAngle = values.Int();
    item.hideHair = values.Flag();
    item.hideTops = values.Flag();
    item.hidePants = values.Flag();
    item.hideShoes = values.Flag();
    item.canPutFace = values.Flag();
    item.putFaceX = values.Float();
    item.putFaceY = values.Float();
    item.putFaceAngle = values.Int();
    item.canPutBody = values.Flag();
    item.putBodyX = values.Float();
    item.putBodyY = values.Float();
    item.putBodyAngle = values.Int();
    item.canPutHand = values.Flag();
    item.putHandX = values.Float();
    item.putHandY = values.Float();
    item.putHandAngle = values.Int();
    item.putHandFlip = values.Flag();
    item.canPutLeg = values.Flag();
    item.putLegX = values.Float();
    item.putLegY = values.Float();
    item.putLegAngle = values.Int();
    item.canDestroy = values.Flag();
    item.headId = values.Int();
    item.hairId = values.Int();
    item.bodyId = values.Int();
    item.topsId = values.Int();
    item.topsIconId = values.Int();
    item.pantsId = values.Int();
    item.shoesId = values.Int();
    item.browId = values.Int();
    item.eyeId = values.Int();
    item.noseId = values.Int();
    item.mouthId = values.Int();
    item.featureId = values.Int();
    item.normalAngle = values.Int();
    item.parentAngleTyes = values.IntList();
    item.parentAngles = values.IntList();
    item.clrChildAngle = values.Flag();
    item.childAngle = values.Int();
    item.hairColor = values.Colour();
    item.bodyColor = values.Colour();
    item.color = values.Colour();
    item.scriptParams = values.Text();
    item.createIds = values.TextList();
    item.createAmount = values.Int();
    item.changeIds = values.TextList();
    item.packIds = values.TextList();
    item.state = values.Int();
    item.parmsKey = values.TextList();
    item.parmsVal = values.TextList();
    item.canFlip = values.Flag();
    item.canBurn = values.Flag();
    item.forceStand = values.Flag();
    item.collForceFront = values.Flag();
    item.floatType = values.Byte();
    item.floatWaterHeight = values.Float();
    item.floatRange = values.Float();
    item.dontPutOtherScene = values.Flag();
    item.canTouch = values.Flag();
    item.lockCamera = values.Flag();
    item.isPoison = values.Flag();
    item.holdType = values.Byte();
    return item;
}

// The values go to the members in the order of their declaration. Twenty are drawn, so the last
// float of variant 0 is 20.25.
TopsData DistinctTops(int variant) {
    DistinctValues values(variant);
    return {values.Text(),  values.Int(),   values.Text(),  values.Float(), values.Float(),
            values.Text(),  values.Float(), values.Float(), values.Text(),  values.Float(),
            values.Float(), values.Text(),  values.Float(), values.Float(), values.Text(),
            values.Float(), values.Float(), values.Text(),  values.Float(), values.Float()};
}

// Draws the same sequence as for tops, since the two records take the same kinds of value in the
// same order.
PantsData DistinctPants(int variant) {
    DistinctValues values(variant);
    return {values.Text(),  values.Int(),   values.Text(),  values.Float(), values.Float(),
            values.Text(),  values.Float(), values.Float(), values.Text(),  values.Float(),
            values.Float(), values.Text(),  values.Float(), values.Float(), values.Text(),
            values.Float(), values.Float(), values.Text(),  values.Float(), values.Float()};
}

// Starts with a number where the tops and pants start with a text.
ShoesData DistinctShoes(int variant) {
    DistinctValues values(variant);
    return {values.Int(), values.Text(), values.Float(), values.Float(), values.Text(), values.Float(), values.Float()};
}

BodyData DistinctBody(int variant) {
    DistinctValues values(variant);
    return {values.Text(), values.Int(), values.Text(), values.Float(), values.Float()};
}

ComposeData DistinctCompose(int variant) {
    DistinctValues values(variant);
    return {values.Text(), values.Text(), values.Text()};
}

// The distinct records and an all-default one (empty texts, absent lists).
template <typename Record>
std::vector<Record> RecordsOf(Record (*distinct)(int)) {
    std::vector<Record> records;
    for (int variant = 0; variant < VARIANTS; ++variant) {
        records.push_back(distinct(variant));
    }
    // Being looked up like the others, it also tests a search by a default key.
    records.push_back(Record{});
    return records;
}

// Packs the records, parses them and finds each one back unchanged.
template <typename Record, typename WriteRecord, typename Parse, typename Find>
void ExpectTableRoundTrips(const std::vector<Record>& records, WriteRecord writeRecord, Parse parse, Find find) {
    // PackTable itself expects that the writer did not fail, so a record that cannot be written is
    // reported there.
    const std::vector<std::uint8_t> table = TestSupport::PackTable(records, writeRecord);
    SceneModel model;
    ByteStream stream(table);
    // The parse method comes as a pointer to member, which lets one helper serve all six tables. A
    // failed ASSERT leaves this helper and not the calling test, where nothing follows the call.
    ASSERT_TRUE((model.*parse)(stream));
    // A reader that takes fewer bytes than were written could still return true; leftover bytes
    // give it away.
    EXPECT_EQ(stream.Remaining(), 0u);
    for (std::size_t index = 0; index < records.size(); ++index) {
        // The finder returns an optional copy and not a pointer, because recipes are fetched as a
        // list and have no single record to point to.
        const std::optional<Record> parsed = find(model, records[index]);
        ASSERT_TRUE(parsed.has_value()) << "record " << index;
        EXPECT_TRUE(*parsed == records[index]) << "record " << index;
    }
}

// Brings the pointer look-ups into the form the helper expects, with null becoming an empty
// optional.
template <typename Record>
std::optional<Record> Copy(const Record* record) {
    return record != nullptr ? std::optional<Record>(*record) : std::nullopt;
}

TEST(RecordWriterTest, ItemRecordsRoundTrip) {
    ExpectTableRoundTrips(
        RecordsOf(DistinctItem), WriteItemData, &SceneModel::ParseItemConfig,
        [](const SceneModel& model, const ItemData& item) { return Copy(model.GetItemData(item.id)); });
}

TEST(RecordWriterTest, ComposeRecordsRoundTrip) {
    ExpectTableRoundTrips(RecordsOf(DistinctCompose), WriteComposeData, &SceneModel::ParseComposeConfig,
                          [](const SceneModel& model, const ComposeData& recipe) -> std::optional<ComposeData> {
                              // Recipes are looked up by their first ingredient field, which can
                              // match several. The records here all differ in id1, so anything but
                              // exactly one match counts as not found.
                              const auto recipes = model.GetComposeData(recipe.id1);
                              if (!recipes || recipes->size() != 1) {
                                  return std::nullopt;
                              }
                              return recipes->front();
                          });
}

TEST(RecordWriterTest, TopsRecordsRoundTrip) {
    ExpectTableRoundTrips(
        RecordsOf(DistinctTops), WriteTopsData, &SceneModel::ParseTopsConfig,
        [](const SceneModel& model, const TopsData& tops) { return Copy(model.GetTopsData(tops.id)); });
}

TEST(RecordWriterTest, PantsRecordsRoundTrip) {
    ExpectTableRoundTrips(
        RecordsOf(DistinctPants), WritePantsData, &SceneModel::ParsePantsConfig,
        [](const SceneModel& model, const PantsData& pants) { return Copy(model.GetPantsData(pants.id)); });
}

TEST(RecordWriterTest, ShoesRecordsRoundTrip) {
    ExpectTableRoundTrips(
        RecordsOf(DistinctShoes), WriteShoesData, &SceneModel::ParseShoesConfig,
        [](const SceneModel& model, const ShoesData& shoes) { return Copy(model.GetShoesData(shoes.id)); });
}

TEST(RecordWriterTest, BodyRecordsRoundTrip) {
    ExpectTableRoundTrips(
        RecordsOf(DistinctBody), WriteBodyData, &SceneModel::ParseBodyConfig,
        [](const SceneModel& model, const BodyData& body) { return Copy(model.GetBodyData(body.id)); });
}

// The one part of an item that does not come back as written, which is why the other tests keep
// alpha at 255.
TEST(RecordWriterTest, ColourAlphaIsNotStoredAndReadsBackOpaque) {
    ItemData item = DistinctItem(0);
    // Two different values that are not 255, so an alpha that did reach the table would be
    // noticed.
    item.hairColor.a = 0;
    item.bodyColor.a = 17;
    const std::vector<std::uint8_t> table = TestSupport::PackTable(std::vector<ItemData>{item}, WriteItemData);
    SceneModel model;
    ByteStream stream(table);
    ASSERT_TRUE(model.ParseItemConfig(stream));
    const ItemData* parsed = model.GetItemData(item.id);
    ASSERT_NE(parsed, nullptr);
    // Red, green and blue must be unchanged, and 255 stands in place of the 0 that was set.
    EXPECT_EQ(parsed->hairColor, (Color32{item.hairColor.r, item.hairColor.g, item.hairColor.b, 255}));
    EXPECT_EQ(parsed->bodyColor, (Color32{item.bodyColor.r, item.bodyColor.g, item.bodyColor.b, 255}));
}

TEST(RecordWriterTest, AnItemTableHoldsEveryItemInOrder) {
    ItemData cup;
    cup.id = "cup";
    cup.scriptType = 36;
    ItemData chair;
    chair.id = "chair";
    const std::vector<std::uint8_t> table = PackItemTable({cup, chair});
    // Looking items up by id says nothing about their order, so the bytes are compared with a
    // table written record by record in the order given.
    EXPECT_EQ(table, TestSupport::PackTable(std::vector<ItemData>{cup, chair}, WriteItemData));
    SceneModel model;
    ByteStream stream(table);
    ASSERT_TRUE(model.ParseItemConfig(stream));
    // The count at the start must agree with the records that follow; a count too low would leave
    // bytes unread.
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_NE(model.GetItemData("cup"), nullptr);
    EXPECT_EQ(model.GetItemData("cup")->scriptType, 36);
    EXPECT_NE(model.GetItemData("chair"), nullptr);
}

TEST(RecordWriterTest, AFieldTheReaderCouldNotReadFailsTheWriter) {
    ItemData item;
    // One character more than the limit of the game's parser, the shortest text that has to be
    // refused.
    item.scriptParams = std::string(Game::Utils::ParseUtil::MAX_STRING_LENGTH + 1, 'p');
    TableWriter writer;
    WriteItemData(writer, item);
    // Asked once after the whole record, so the writer has to remember a failure it met along the
    // way.
    EXPECT_TRUE(writer.Failed());
}

}  // namespace
}  // namespace Packer
