/*
 * Reads one item kind from a binary table stream. ItemData::Read runs the group readers below in a
 * fixed order, and each consumes its fields from the shared stream position. The data carries no
 * field names, so the order of the calls and of the reads inside them is the table format itself.
 * Errors are not returned: the stream is marked failed and reading goes on, so the caller must
 * check the stream before using the result.
 */
#include "game/main/model/ItemData.h"

#include "game/core/ParseUtil.h"

namespace Game::Main::Model {

using Utils::ByteStream;
using Utils::ParseUtil;

namespace {

// Inside a record the data must go on: the reader's 255 at the end of the
// data would otherwise let a cut-off record pass as whole.
std::uint8_t ReadRecordByte(ByteStream& stream) {
    // The test must come before the read, because a stored 255 and the 255 given at the end of the
    // data look the same afterwards.
    if (stream.Remaining() == 0) {
        stream.Fail();
    }
    // Reading goes on even after a failure, so the returned byte means something only while the
    // stream has not failed.
    return ParseUtil::ReadByte(stream);
}

// Only 1 counts as true; 0, 2 and the 255 given at the end of the data are all false.
bool ReadRecordBool(ByteStream& stream) { return ReadRecordByte(stream) == 1; }

Color32 ReadColor(ByteStream& stream) {
    // The table holds three bytes per colour, so alpha keeps its default of 255, fully opaque. The
    // channels are read in separate statements because their order matters.
    Color32 color;
    color.r = ReadRecordByte(stream);
    color.g = ReadRecordByte(stream);
    color.b = ReadRecordByte(stream);
    return color;
}

// Type and layer take one byte each and so hold 0 to 255, while scriptType is a 32-bit integer.
// Reading one with the other's width would shift every field after it.
void ReadIdentity(ItemData& data, ByteStream& stream) {
    data.id = ParseUtil::ReadString(stream);
    data.type = ReadRecordByte(stream);
    data.layer = ReadRecordByte(stream);
    data.name = ParseUtil::ReadString(stream);
    data.model = ParseUtil::ReadString(stream);
    data.scale = ParseUtil::ReadFloat32(stream);
    data.scriptType = ParseUtil::ReadInt32(stream);
}

// Mixes one-byte flags and types with 32-bit integers, so the reader used for each field has to
// follow the stored width, not the int type of the member.
void ReadPlacing(ItemData& data, ByteStream& stream) {
    data.canEat = ReadRecordBool(stream);
    data.canSit = ReadRecordBool(stream);
    data.sitType = ReadRecordByte(stream);
    data.lieType = ReadRecordByte(stream);
    data.placeType = ParseUtil::ReadInt32(stream);
    data.placeAttachType = ParseUtil::ReadInt32(stream);
    data.placeSortType = ParseUtil::ReadInt32(stream);
    // The list varies in length, as strings do, so later fields have no fixed offset and can be
    // reached only by reading everything before them.
    data.canPlaceTypes = ParseUtil::ReadInt32Array(stream);
    data.placeAmount = ParseUtil::ReadInt32(stream);
    data.placeAnimType = ReadRecordByte(stream);
    data.checkDirType = ReadRecordByte(stream);
    data.onlyAboveCanPlace = ReadRecordBool(stream);
}

// The drag offsets are floats but the angle is a whole number, a pattern that ReadWearing repeats
// for each place an item can be worn.
void ReadDragging(ItemData& data, ByteStream& stream) {
    data.canDrag = ReadRecordBool(stream);
    data.dragX = ParseUtil::ReadFloat32(stream);
    data.dragY = ParseUtil::ReadFloat32(stream);
    data.dragAngle = ParseUtil::ReadInt32(stream);
    data.dragEfc = ParseUtil::ReadString(stream);
    data.dragSound = ParseUtil::ReadStringArray(stream);
    data.effect = ParseUtil::ReadString(stream);
    data.clickSound = ParseUtil::ReadStringArray(stream);
    data.quicklyClickSound = ParseUtil::ReadStringArray(stream);
}

// The groups follow each other as hold, head, face, body, hand and leg, each a flag, an x, a y and
// an angle. The extra fields sit between them, so the groups cannot be read by one plain loop.
void ReadWearing(ItemData& data, ByteStream& stream) {
    data.canHold = ReadRecordBool(stream);
    data.holdX = ParseUtil::ReadFloat32(stream);
    data.holdY = ParseUtil::ReadFloat32(stream);
    data.holdAngle = ParseUtil::ReadInt32(stream);
    // Kept as a byte with its full value, while putHandFlip below is reduced to true or false.
    data.holdFlip = ReadRecordByte(stream);
    data.dirX = ParseUtil::ReadInt32(stream);
    data.canPutHead = ReadRecordBool(stream);
    data.putHeadX = ParseUtil::ReadFloat32(stream);
    data.putHeadY = ParseUtil::ReadFloat32(stream);
    data.putHeadAngle = ParseUtil::ReadInt32(stream);
    // These four flags stand between the head and face groups; moving them would make the face
    // offsets read from the wrong bytes.
    data.hideHair = ReadRecordBool(stream);
    data.hideTops = ReadRecordBool(stream);
    data.hidePants = ReadRecordBool(stream);
    data.hideShoes = ReadRecordBool(stream);
    data.canPutFace = ReadRecordBool(stream);
    data.putFaceX = ParseUtil::ReadFloat32(stream);
    data.putFaceY = ParseUtil::ReadFloat32(stream);
    data.putFaceAngle = ParseUtil::ReadInt32(stream);
    data.canPutBody = ReadRecordBool(stream);
    data.putBodyX = ParseUtil::ReadFloat32(stream);
    data.putBodyY = ParseUtil::ReadFloat32(stream);
    data.putBodyAngle = ParseUtil::ReadInt32(stream);
    data.canPutHand = ReadRecordBool(stream);
    data.putHandX = ParseUtil::ReadFloat32(stream);
    data.putHandY = ParseUtil::ReadFloat32(stream);
    data.putHandAngle = ParseUtil::ReadInt32(stream);
    data.putHandFlip = ReadRecordBool(stream);
    data.canPutLeg = ReadRecordBool(stream);
    data.putLegX = ParseUtil::ReadFloat32(stream);
    data.putLegY = ParseUtil::ReadFloat32(stream);
    data.putLegAngle = ParseUtil::ReadInt32(stream);
    data.canDestroy = ReadRecordBool(stream);
}

// Twelve 32-bit ids in a row, so two swapped lines would still read without an error and only mix
// up the parts.
void ReadCharacterParts(ItemData& data, ByteStream& stream) {
    data.headId = ParseUtil::ReadInt32(stream);
    data.hairId = ParseUtil::ReadInt32(stream);
    data.bodyId = ParseUtil::ReadInt32(stream);
    data.topsId = ParseUtil::ReadInt32(stream);
    data.topsIconId = ParseUtil::ReadInt32(stream);
    data.pantsId = ParseUtil::ReadInt32(stream);
    data.shoesId = ParseUtil::ReadInt32(stream);
    data.browId = ParseUtil::ReadInt32(stream);
    data.eyeId = ParseUtil::ReadInt32(stream);
    data.noseId = ParseUtil::ReadInt32(stream);
    data.mouthId = ParseUtil::ReadInt32(stream);
    data.featureId = ParseUtil::ReadInt32(stream);
}

void ReadAngles(ItemData& data, ByteStream& stream) {
    data.normalAngle = ParseUtil::ReadInt32(stream);
    // Both lists are read in full, each with its own length, and the lengths are not compared
    // here.
    data.parentAngleTyes = ParseUtil::ReadInt32Array(stream);
    data.parentAngles = ParseUtil::ReadInt32Array(stream);
    data.clrChildAngle = ReadRecordBool(stream);
    data.childAngle = ParseUtil::ReadInt32(stream);
}

void ReadColorsAndParameters(ItemData& data, ByteStream& stream) {
    // The three colours take nine bytes together, in the order hair, body and the item's own
    // colour.
    data.hairColor = ReadColor(stream);
    data.bodyColor = ReadColor(stream);
    data.color = ReadColor(stream);
    data.scriptParams = ParseUtil::ReadString(stream);
    data.createIds = ParseUtil::ReadStringArray(stream);
    data.createAmount = ParseUtil::ReadInt32(stream);
    data.changeIds = ParseUtil::ReadStringArray(stream);
    data.packIds = ParseUtil::ReadStringArray(stream);
    data.state = ParseUtil::ReadInt32(stream);
    // Keys and values are stored as two whole lists one after the other, not as alternating pairs.
    data.parmsKey = ParseUtil::ReadStringArray(stream);
    data.parmsVal = ParseUtil::ReadStringArray(stream);
}

// Mostly single bytes, each read with the check for remaining data, so a record cut off among
// these flags leaves the stream failed.
void ReadBehaviour(ItemData& data, ByteStream& stream) {
    data.canFlip = ReadRecordBool(stream);
    data.canBurn = ReadRecordBool(stream);
    data.forceStand = ReadRecordBool(stream);
    data.collForceFront = ReadRecordBool(stream);
    data.floatType = ReadRecordByte(stream);
    data.floatWaterHeight = ParseUtil::ReadFloat32(stream);
    data.floatRange = ParseUtil::ReadFloat32(stream);
    data.dontPutOtherScene = ReadRecordBool(stream);
    data.canTouch = ReadRecordBool(stream);
    data.lockCamera = ReadRecordBool(stream);
    data.isPoison = ReadRecordBool(stream);
    // The last field of the record; after it the stream stands at whatever follows, such as the
    // next record.
    data.holdType = ReadRecordByte(stream);
}

}  // namespace

ItemData ItemData::Read(ByteStream& stream) {
    // Members start from their defaults and are filled group by group. There is no early return,
    // so a failed stream still yields a filled ItemData that must not be used. A new column has to
    // be read at the place where the table stores it, not simply added at the end.
    ItemData data;
    ReadIdentity(data, stream);
    ReadPlacing(data, stream);
    ReadDragging(data, stream);
    ReadWearing(data, stream);
    ReadCharacterParts(data, stream);
    ReadAngles(data, stream);
    ReadColorsAndParameters(data, stream);
    ReadBehaviour(data, stream);
    return data;
}

}  // namespace Game::Main::Model
