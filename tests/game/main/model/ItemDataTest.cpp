/*
 * These tests check that ItemData::Read takes the fields of a binary item record in the right
 * order and with the right width. A layout string describes the record, and a helper writes bytes
 * from it in which each value is derived from its position, so a swapped, skipped or misread field
 * shows up as a wrong number. The same layout also produces a record with empty texts and lists,
 * and one that is cut at each possible length. A change to the record format has to be made in the
 * layout and in the expected values together.
 */
#include "game/main/model/ItemData.h"

#include "tools/packer/TableWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Main::Model {
namespace {

using Utils::ByteStream;

// The item record's forms in file order, ten fields a line: s string, b byte,
// ? bool, i int32, f float32, I int32 list, S string list, C colour (3 bytes).
constexpr std::string_view ITEM_LAYOUT =
    "sbbssfi??b"   // fields 1-10
    "biiiIibb??"   // 11-20
    "ffisSsSS?f"   // 21-30
    "fibi?ffi??"   // 31-40
    "???ffi?ffi"   // 41-50
    "?ffi??ffi?"   // 51-60
    "iiiiiiiiii"   // 61-70
    "iiiII?iCCC"   // 71-80
    "sSiSSiSS??"   // 81-90
    "??bff????b";  // 91-100

// Stops the build if a row gains or loses a letter. It cannot notice a wrong letter, which the
// field checks and the check for leftover bytes have to find.
static_assert(ITEM_LAYOUT.size() == 100);

// Writes one record by the layout, each value made from its read number k
// (a colour takes reads k to k + 2). Empty: texts of length 0, lists of count 0.
std::vector<std::uint8_t> ItemRecordByLayout(bool empty) {
    Packer::TableWriter writer;
    // Numbering starts at 1 and follows reads, not fields. The two agree up to field 78, the first
    // colour; as colours take three reads each, field 81 is read 87.
    int read = 1;
    for (const char form : ITEM_LAYOUT) {
        const std::string text = empty ? "" : std::string("f").append(std::to_string(read));
        switch (form) {
            case 's':
                writer.WriteString(text);
                break;
            case 'b':
                writer.WriteByte(static_cast<std::uint8_t>(read));
                break;
            // 0, 1 and 2 in turn: only 1 reads as true.
            case '?':
                writer.WriteByte(static_cast<std::uint8_t>(read % 3));
                break;
            case 'i':
                // Integers are negative so that a reader using the wrong width or an unsigned type
                // gives a visibly different number.
                writer.WriteInt32(-read);
                break;
            case 'f':
                // A half is exact in binary for numbers this small, so the test can compare floats
                // with plain equality.
                writer.WriteFloat32(static_cast<float>(read) + 0.5f);
                break;
            case 'I':
                // The second element is 1000 higher, which tells the two elements apart and ties
                // both to their field: read 15 gives 15 and 1015.
                writer.WriteInt32Array(empty ? std::vector<int>{} : std::vector<int>{read, read + 1000});
                break;
            case 'S':
                writer.WriteStringArray(
                    empty ? std::vector<std::string>{}
                          : std::vector<std::string>{text, std::string("g").append(std::to_string(read))});
                break;
            case 'C':
                // Each channel consumes its own number, so the first colour is 78, 79, 80. A
                // reader that swapped red and blue would be caught.
                for (int channel = 0; channel < 3; ++channel) {
                    writer.WriteByte(static_cast<std::uint8_t>(read++));
                }
                // Continues the loop over the layout and so skips the increment below the switch.
                // Without it the number would advance a fourth time for a colour and shift each
                // value after it.
                continue;
        }
        ++read;
    }
    // Of the 100 fields, 97 take one number and three colours take three each, which makes 106
    // reads. The counter stands one past the last of them.
    EXPECT_EQ(read, 107);
    return writer.Bytes();
}

TEST(ItemDataTest, ReadsEveryFieldAtItsPlaceInTheRecord) {
    const std::vector<std::uint8_t> bytes = ItemRecordByLayout(false);
    ByteStream stream(bytes);
    const ItemData item = ItemData::Read(stream);
    // Stops here when the stream ran out, since the field values would then mean nothing and bury
    // the cause under a long list of mismatches.
    ASSERT_FALSE(stream.Failed());
    // No byte may be left over. A reader that stops one field early would pass the checks on the
    // fields before it, but not this one.
    EXPECT_EQ(stream.Remaining(), 0u);

    EXPECT_EQ(item.id, "f1");
    EXPECT_EQ(item.type, 2);
    EXPECT_EQ(item.layer, 3);
    EXPECT_EQ(item.name, "f4");
    EXPECT_EQ(item.model, "f5");
    EXPECT_EQ(item.scale, 6.5f);
    EXPECT_EQ(item.scriptType, -7);
    // Read 8 was written as 8 % 3 = 2 and read 9 as 0, and both must be false. Read 19 was written
    // as 1, which is why onlyAboveCanPlace is true further down.
    EXPECT_FALSE(item.canEat);
    EXPECT_FALSE(item.canSit);
    EXPECT_EQ(item.sitType, 10);
    EXPECT_EQ(item.lieType, 11);
    EXPECT_EQ(item.placeType, -12);
    EXPECT_EQ(item.placeAttachType, -13);
    EXPECT_EQ(item.placeSortType, -14);
    EXPECT_EQ(item.canPlaceTypes, (std::vector<int>{15, 1015}));
    EXPECT_EQ(item.placeAmount, -16);
    EXPECT_EQ(item.placeAnimType, 17);
    EXPECT_EQ(item.checkDirType, 18);
    EXPECT_TRUE(item.onlyAboveCanPlace);
    EXPECT_FALSE(item.canDrag);
    EXPECT_EQ(item.dragX, 21.5f);
    EXPECT_EQ(item.dragY, 22.5f);
    EXPECT_EQ(item.dragAngle, -23);
    EXPECT_EQ(item.dragEfc, "f24");
    EXPECT_EQ(item.dragSound, (std::vector<std::string>{"f25", "g25"}));
    EXPECT_EQ(item.effect, "f26");
    EXPECT_EQ(item.clickSound, (std::vector<std::string>{"f27", "g27"}));
    EXPECT_EQ(item.quicklyClickSound, (std::vector<std::string>{"f28", "g28"}));
    EXPECT_FALSE(item.canHold);
    EXPECT_EQ(item.holdX, 30.5f);
    EXPECT_EQ(item.holdY, 31.5f);
    EXPECT_EQ(item.holdAngle, -32);
    EXPECT_EQ(item.holdFlip, 33);
    EXPECT_EQ(item.dirX, -34);
    EXPECT_FALSE(item.canPutHead);
    EXPECT_EQ(item.putHeadX, 36.5f);
    EXPECT_EQ(item.putHeadY, 37.5f);
    EXPECT_EQ(item.putHeadAngle, -38);
    EXPECT_FALSE(item.hideHair);
    EXPECT_TRUE(item.hideTops);
    EXPECT_FALSE(item.hidePants);
    EXPECT_FALSE(item.hideShoes);
    EXPECT_TRUE(item.canPutFace);
    EXPECT_EQ(item.putFaceX, 44.5f);
    EXPECT_EQ(item.putFaceY, 45.5f);
    EXPECT_EQ(item.putFaceAngle, -46);
    EXPECT_FALSE(item.canPutBody);
    EXPECT_EQ(item.putBodyX, 48.5f);
    EXPECT_EQ(item.putBodyY, 49.5f);
    EXPECT_EQ(item.putBodyAngle, -50);
    EXPECT_FALSE(item.canPutHand);
    EXPECT_EQ(item.putHandX, 52.5f);
    EXPECT_EQ(item.putHandY, 53.5f);
    EXPECT_EQ(item.putHandAngle, -54);
    EXPECT_TRUE(item.putHandFlip);
    EXPECT_FALSE(item.canPutLeg);
    EXPECT_EQ(item.putLegX, 57.5f);
    EXPECT_EQ(item.putLegY, 58.5f);
    EXPECT_EQ(item.putLegAngle, -59);
    EXPECT_FALSE(item.canDestroy);
    EXPECT_EQ(item.headId, -61);
    EXPECT_EQ(item.hairId, -62);
    EXPECT_EQ(item.bodyId, -63);
    EXPECT_EQ(item.topsId, -64);
    EXPECT_EQ(item.topsIconId, -65);
    EXPECT_EQ(item.pantsId, -66);
    EXPECT_EQ(item.shoesId, -67);
    EXPECT_EQ(item.browId, -68);
    EXPECT_EQ(item.eyeId, -69);
    EXPECT_EQ(item.noseId, -70);
    EXPECT_EQ(item.mouthId, -71);
    EXPECT_EQ(item.featureId, -72);
    EXPECT_EQ(item.normalAngle, -73);
    EXPECT_EQ(item.parentAngleTyes, (std::vector<int>{74, 1074}));
    EXPECT_EQ(item.parentAngles, (std::vector<int>{75, 1075}));
    EXPECT_TRUE(item.clrChildAngle);
    EXPECT_EQ(item.childAngle, -77);
    // The record stores three bytes for a colour, so the alpha of 255 is supplied by the reader
    // and not by the data.
    EXPECT_EQ(item.hairColor, (Color32{78, 79, 80, 255}));
    EXPECT_EQ(item.bodyColor, (Color32{81, 82, 83, 255}));
    EXPECT_EQ(item.color, (Color32{84, 85, 86, 255}));
    // This is field 81 but read 87, because the three colours before it used nine numbers. From
    // here on the expected number is the field number plus 6.
    EXPECT_EQ(item.scriptParams, "f87");
    EXPECT_EQ(item.createIds, (std::vector<std::string>{"f88", "g88"}));
    EXPECT_EQ(item.createAmount, -89);
    EXPECT_EQ(item.changeIds, (std::vector<std::string>{"f90", "g90"}));
    EXPECT_EQ(item.packIds, (std::vector<std::string>{"f91", "g91"}));
    EXPECT_EQ(item.state, -92);
    EXPECT_EQ(item.parmsKey, (std::vector<std::string>{"f93", "g93"}));
    EXPECT_EQ(item.parmsVal, (std::vector<std::string>{"f94", "g94"}));
    EXPECT_FALSE(item.canFlip);
    EXPECT_FALSE(item.canBurn);
    EXPECT_TRUE(item.forceStand);
    EXPECT_FALSE(item.collForceFront);
    EXPECT_EQ(item.floatType, 99);
    EXPECT_EQ(item.floatWaterHeight, 100.5f);
    EXPECT_EQ(item.floatRange, 101.5f);
    EXPECT_FALSE(item.dontPutOtherScene);
    EXPECT_TRUE(item.canTouch);
    EXPECT_FALSE(item.lockCamera);
    EXPECT_FALSE(item.isPoison);
    EXPECT_EQ(item.holdType, 106);
    // Reading a record leaves composeData unset, as none of the 100 fields in the layout belongs
    // to it.
    EXPECT_FALSE(item.composeData.has_value());
}

// An empty list and an empty text are treated differently: the list becomes an optional without a
// value, while the text is just an empty string. Code that uses these lists must therefore check
// for a value first.
TEST(ItemDataTest, ListsOfCountZeroAreAbsentAndTextsOfLengthZeroEmpty) {
    const std::vector<std::uint8_t> bytes = ItemRecordByLayout(true);
    ByteStream stream(bytes);
    const ItemData item = ItemData::Read(stream);
    ASSERT_FALSE(stream.Failed());
    EXPECT_EQ(stream.Remaining(), 0u);

    // Checks the optional itself and not its size, because a present but empty vector would be a
    // different result from the one expected here.
    for (const auto* list : {&item.canPlaceTypes, &item.parentAngleTyes, &item.parentAngles}) {
        EXPECT_FALSE(list->has_value());
    }
    for (const auto* list : {&item.dragSound, &item.clickSound, &item.quicklyClickSound, &item.createIds,
                             &item.changeIds, &item.packIds, &item.parmsKey, &item.parmsVal}) {
        EXPECT_FALSE(list->has_value());
    }
    for (const auto* text : {&item.id, &item.name, &item.model, &item.dragEfc, &item.effect, &item.scriptParams}) {
        EXPECT_EQ(*text, "");
    }
    // The last byte still reads as 106, which shows that zero-length texts and zero counts
    // consumed exactly their own bytes and left the fields after them aligned.
    EXPECT_EQ(item.holdType, 106);
}

TEST(ItemDataTest, ARecordCutShortAnywhereFailsTheStream) {
    const std::vector<std::uint8_t> bytes = ItemRecordByLayout(false);
    // The cut runs from 0 to one byte short of the full record, so it falls between fields and
    // also inside numbers, texts and lists. The full length is left out because it must succeed.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        ByteStream stream(std::span<const std::uint8_t>(bytes).first(cut));
        // The returned item is ignored: after a short read its fields carry no promise, and the
        // failed flag is the sole signal a caller may rely on.
        ItemData::Read(stream);
        EXPECT_TRUE(stream.Failed()) << "cut at " << cut;
    }
}

}  // namespace
}  // namespace Game::Main::Model
