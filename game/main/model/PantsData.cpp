/*
 * Decodes one trousers record from a table stream: the id, a type number, then six sprites, each
 * read as a name followed by its x and y. No field names are read, so the order of the calls is
 * the format itself; swapping two of them would shift every later value.
 */
#include "game/main/model/PantsData.h"

#include "game/core/ParseUtil.h"

namespace Game::Main::Model {

using Utils::ParseUtil;

PantsData PantsData::Read(Utils::ByteStream& stream) {
    PantsData data;
    // The stream is not tested between fields; ReadRecords checks it after the whole record and
    // drops the record if it failed.
    data.id = ParseUtil::ReadString(stream);
    data.typeId = ParseUtil::ReadInt32(stream);
    data.pantsSprite = ParseUtil::ReadString(stream);
    data.pantsX = ParseUtil::ReadFloat32(stream);
    data.pantsY = ParseUtil::ReadFloat32(stream);
    data.pantsBackSprite = ParseUtil::ReadString(stream);
    data.pantsBackX = ParseUtil::ReadFloat32(stream);
    data.pantsBackY = ParseUtil::ReadFloat32(stream);
    data.leftUpperSprite = ParseUtil::ReadString(stream);
    data.leftUpperX = ParseUtil::ReadFloat32(stream);
    data.leftUpperY = ParseUtil::ReadFloat32(stream);
    data.leftLowerSprite = ParseUtil::ReadString(stream);
    data.leftLowerX = ParseUtil::ReadFloat32(stream);
    data.leftLowerY = ParseUtil::ReadFloat32(stream);
    data.rightUpperSprite = ParseUtil::ReadString(stream);
    data.rightUpperX = ParseUtil::ReadFloat32(stream);
    data.rightUpperY = ParseUtil::ReadFloat32(stream);
    data.rightLowerSprite = ParseUtil::ReadString(stream);
    data.rightLowerX = ParseUtil::ReadFloat32(stream);
    data.rightLowerY = ParseUtil::ReadFloat32(stream);
    return data;
}

}  // namespace Game::Main::Model
