/*
 * Turns the game's model records into table bytes by passing their fields, one after another, to a
 * TableWriter. No call passes a field name or tag, so the order of the calls and the type each one
 * writes are the format itself; a change here needs the same change in the parser. The item record
 * is split over several helpers that WriteItemData runs in a fixed order, while the smaller
 * records are written by one function each. PackItemTable puts the record count in front of the
 * item records to form a whole table.
 */
#include "tools/packer/RecordWriter.h"

namespace Packer {

using Game::Main::Model::BodyData;
using Game::Main::Model::Color32;
using Game::Main::Model::ComposeData;
using Game::Main::Model::ItemData;
using Game::Main::Model::PantsData;
using Game::Main::Model::ShoesData;
using Game::Main::Model::TopsData;

namespace {

// Alpha is not stored: the reader makes every colour opaque.
void WriteColor(TableWriter& writer, Color32 color) {
    writer.WriteByte(color.r);
    writer.WriteByte(color.g);
    writer.WriteByte(color.b);
}

// Starts the item record. The id is a string here, unlike the int32 id of a shoes record. The
// scriptType closes this part, but the scriptParams come much later, in WriteColorsAndParameters.
void WriteIdentity(TableWriter& writer, const ItemData& data) {
    writer.WriteString(data.id);
    writer.WriteByte(data.type);
    writer.WriteByte(data.layer);
    writer.WriteString(data.name);
    writer.WriteString(data.model);
    writer.WriteFloat32(data.scale);
    writer.WriteInt32(data.scriptType);
}

// Kinds are not all written alike: sitType, lieType, placeAnimType and checkDirType go out as
// bytes, the place types as int32. Changing one to the other moves every field after it. The array
// canPlaceTypes varies in length, so the fields behind it have no fixed offset in the record.
void WritePlacing(TableWriter& writer, const ItemData& data) {
    writer.WriteBool(data.canEat);
    writer.WriteBool(data.canSit);
    writer.WriteByte(data.sitType);
    writer.WriteByte(data.lieType);
    writer.WriteInt32(data.placeType);
    writer.WriteInt32(data.placeAttachType);
    writer.WriteInt32(data.placeSortType);
    writer.WriteInt32Array(data.canPlaceTypes);
    writer.WriteInt32(data.placeAmount);
    writer.WriteByte(data.placeAnimType);
    writer.WriteByte(data.checkDirType);
    writer.WriteBool(data.onlyAboveCanPlace);
}

// Offsets are floats but the angle is an int32, here as in the wearing fields. The string effect
// sits between two sound arrays, so the three sound lists are not consecutive.
void WriteDragging(TableWriter& writer, const ItemData& data) {
    writer.WriteBool(data.canDrag);
    writer.WriteFloat32(data.dragX);
    writer.WriteFloat32(data.dragY);
    writer.WriteInt32(data.dragAngle);
    writer.WriteString(data.dragEfc);
    writer.WriteStringArray(data.dragSound);
    writer.WriteString(data.effect);
    writer.WriteStringArray(data.clickSound);
    writer.WriteStringArray(data.quicklyClickSound);
}

// Six groups of a flag, x, y and angle: hold, head, face, body, hand and leg. Some carry extras
// behind the angle: holdFlip and dirX after hold, the four hide flags after head, putHandFlip
// after hand. The values are written even when the group's flag is false, so the reader finds the
// same fields in every record. Note that holdFlip is a byte while putHandFlip is a bool.
void WriteWearing(TableWriter& writer, const ItemData& data) {
    writer.WriteBool(data.canHold);
    writer.WriteFloat32(data.holdX);
    writer.WriteFloat32(data.holdY);
    writer.WriteInt32(data.holdAngle);
    writer.WriteByte(data.holdFlip);
    writer.WriteInt32(data.dirX);
    writer.WriteBool(data.canPutHead);
    writer.WriteFloat32(data.putHeadX);
    writer.WriteFloat32(data.putHeadY);
    writer.WriteInt32(data.putHeadAngle);
    writer.WriteBool(data.hideHair);
    writer.WriteBool(data.hideTops);
    writer.WriteBool(data.hidePants);
    writer.WriteBool(data.hideShoes);
    writer.WriteBool(data.canPutFace);
    writer.WriteFloat32(data.putFaceX);
    writer.WriteFloat32(data.putFaceY);
    writer.WriteInt32(data.putFaceAngle);
    writer.WriteBool(data.canPutBody);
    writer.WriteFloat32(data.putBodyX);
    writer.WriteFloat32(data.putBodyY);
    writer.WriteInt32(data.putBodyAngle);
    writer.WriteBool(data.canPutHand);
    writer.WriteFloat32(data.putHandX);
    writer.WriteFloat32(data.putHandY);
    writer.WriteInt32(data.putHandAngle);
    writer.WriteBool(data.putHandFlip);
    writer.WriteBool(data.canPutLeg);
    writer.WriteFloat32(data.putLegX);
    writer.WriteFloat32(data.putLegY);
    writer.WriteInt32(data.putLegAngle);
    writer.WriteBool(data.canDestroy);
}

// Twelve int32 values in a row. Swapping two of them would compile and keep the record's length,
// yet give a character the wrong parts, so check the order against the parser with care. The
// topsIconId stands between topsId and pantsId.
void WriteCharacterParts(TableWriter& writer, const ItemData& data) {
    writer.WriteInt32(data.headId);
    writer.WriteInt32(data.hairId);
    writer.WriteInt32(data.bodyId);
    writer.WriteInt32(data.topsId);
    writer.WriteInt32(data.topsIconId);
    writer.WriteInt32(data.pantsId);
    writer.WriteInt32(data.shoesId);
    writer.WriteInt32(data.browId);
    writer.WriteInt32(data.eyeId);
    writer.WriteInt32(data.noseId);
    writer.WriteInt32(data.mouthId);
    writer.WriteInt32(data.featureId);
}

// The two parent arrays are written one whole array after the other, not as pairs of type and
// angle.
void WriteAngles(TableWriter& writer, const ItemData& data) {
    writer.WriteInt32(data.normalAngle);
    writer.WriteInt32Array(data.parentAngleTyes);
    writer.WriteInt32Array(data.parentAngles);
    writer.WriteBool(data.clrChildAngle);
    writer.WriteInt32(data.childAngle);
}

// The three colours come first, each as red, green and blue. Keys and values of the parameters are
// two separate arrays, so a reader has to match parmsKey and parmsVal by index.
void WriteColorsAndParameters(TableWriter& writer, const ItemData& data) {
    WriteColor(writer, data.hairColor);
    WriteColor(writer, data.bodyColor);
    WriteColor(writer, data.color);
    writer.WriteString(data.scriptParams);
    writer.WriteStringArray(data.createIds);
    writer.WriteInt32(data.createAmount);
    writer.WriteStringArray(data.changeIds);
    writer.WriteStringArray(data.packIds);
    writer.WriteInt32(data.state);
    writer.WriteStringArray(data.parmsKey);
    writer.WriteStringArray(data.parmsVal);
}

// Ends the item record: in a table, the id of the next item follows directly after holdType.
void WriteBehaviour(TableWriter& writer, const ItemData& data) {
    writer.WriteBool(data.canFlip);
    writer.WriteBool(data.canBurn);
    writer.WriteBool(data.forceStand);
    writer.WriteBool(data.collForceFront);
    writer.WriteByte(data.floatType);
    writer.WriteFloat32(data.floatWaterHeight);
    writer.WriteFloat32(data.floatRange);
    writer.WriteBool(data.dontPutOtherScene);
    writer.WriteBool(data.canTouch);
    writer.WriteBool(data.lockCamera);
    writer.WriteBool(data.isPoison);
    writer.WriteByte(data.holdType);
}
}  // namespace

// The helpers leave no mark in the bytes, but their order does: calling WriteAngles before
// WriteCharacterParts, for instance, would put the angles where the parser expects headId.
void WriteItemData(TableWriter& writer, const ItemData& data) {
    WriteIdentity(writer, data);
    WritePlacing(writer, data);
    WriteDragging(writer, data);
    WriteWearing(writer, data);
    WriteCharacterParts(writer, data);
    WriteAngles(writer, data);
    WriteColorsAndParameters(writer, data);
    WriteBehaviour(writer, data);
}

// Just three strings, with no id of the record's own and no type.
void WriteComposeData(TableWriter& writer, const ComposeData& data) {
    writer.WriteString(data.id1);
    writer.WriteString(data.id2);
    writer.WriteString(data.id3);
}

// After id and typeId come six groups of a sprite name with its x and y: front, back, then upper
// and lower left, upper and lower right.
void WriteTopsData(TableWriter& writer, const TopsData& data) {
    writer.WriteString(data.id);
    writer.WriteInt32(data.typeId);
    writer.WriteString(data.topsSprite);
    writer.WriteFloat32(data.topsX);
    writer.WriteFloat32(data.topsY);
    writer.WriteString(data.topsBackSprite);
    writer.WriteFloat32(data.topsBackX);
    writer.WriteFloat32(data.topsBackY);
    writer.WriteString(data.leftUpperSprite);
    writer.WriteFloat32(data.leftUpperX);
    writer.WriteFloat32(data.leftUpperY);
    writer.WriteString(data.leftLowerSprite);
    writer.WriteFloat32(data.leftLowerX);
    writer.WriteFloat32(data.leftLowerY);
    writer.WriteString(data.rightUpperSprite);
    writer.WriteFloat32(data.rightUpperX);
    writer.WriteFloat32(data.rightUpperY);
    writer.WriteString(data.rightLowerSprite);
    writer.WriteFloat32(data.rightLowerX);
    writer.WriteFloat32(data.rightLowerY);
}

// Has the same sequence of field types as a tops record, so the bytes alone do not tell the two
// apart. A mix-up of the tables would parse without a length error.
void WritePantsData(TableWriter& writer, const PantsData& data) {
    writer.WriteString(data.id);
    writer.WriteInt32(data.typeId);
    writer.WriteString(data.pantsSprite);
    writer.WriteFloat32(data.pantsX);
    writer.WriteFloat32(data.pantsY);
    writer.WriteString(data.pantsBackSprite);
    writer.WriteFloat32(data.pantsBackX);
    writer.WriteFloat32(data.pantsBackY);
    writer.WriteString(data.leftUpperSprite);
    writer.WriteFloat32(data.leftUpperX);
    writer.WriteFloat32(data.leftUpperY);
    writer.WriteString(data.leftLowerSprite);
    writer.WriteFloat32(data.leftLowerX);
    writer.WriteFloat32(data.leftLowerY);
    writer.WriteString(data.rightUpperSprite);
    writer.WriteFloat32(data.rightUpperX);
    writer.WriteFloat32(data.rightUpperY);
    writer.WriteString(data.rightLowerSprite);
    writer.WriteFloat32(data.rightLowerX);
    writer.WriteFloat32(data.rightLowerY);
}

// Differs from the other clothing records: the id is an int32 and there is no typeId.
void WriteShoesData(TableWriter& writer, const ShoesData& data) {
    writer.WriteInt32(data.id);
    writer.WriteString(data.leftSprite);
    writer.WriteFloat32(data.leftX);
    writer.WriteFloat32(data.leftY);
    writer.WriteString(data.rightSprite);
    writer.WriteFloat32(data.rightX);
    writer.WriteFloat32(data.rightY);
}

// The same start as tops and pants, a string id and an int32 typeId, but with a single sprite
// group.
void WriteBodyData(TableWriter& writer, const BodyData& data) {
    writer.WriteString(data.id);
    writer.WriteInt32(data.typeId);
    writer.WriteString(data.sprite);
    writer.WriteFloat32(data.spriteX);
    writer.WriteFloat32(data.spriteY);
}

// Records are written in the order given, and duplicates are kept. Two items give the count 2,
// then both records end to end; an empty list gives a table that holds only the count 0.
std::vector<std::uint8_t> PackItemTable(const std::vector<Game::Main::Model::ItemData>& items) {
    TableWriter writer;
    // The count has to come first, because nothing written between or after the records marks
    // where the table ends. It is a signed 32-bit number, which limits a table to 2147483647
    // records.
    writer.WriteInt32(static_cast<std::int32_t>(items.size()));
    for (const Game::Main::Model::ItemData& item : items) WriteItemData(writer, item);
    return writer.Bytes();
}

}  // namespace Packer
