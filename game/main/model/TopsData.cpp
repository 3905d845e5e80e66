/*
 * Decodes one top from a byte stream: an id and a type, then six groups of sprite name, x and y.
 * The reads carry no field names, so their order is the record layout, and swapping two of them
 * would misread the values that follow.
 */
#include "game/main/model/TopsData.h"

#include "game/core/ParseUtil.h"

namespace Game::Main::Model {

using Utils::ParseUtil;

TopsData TopsData::Read(Utils::ByteStream& stream) {
    TopsData data;
    // Read as a string, unlike the numeric typeId after it, because the id starts with a prefix.
    data.id = ParseUtil::ReadString(stream);
    data.typeId = ParseUtil::ReadInt32(stream);
    data.topsSprite = ParseUtil::ReadString(stream);
    data.topsX = ParseUtil::ReadFloat32(stream);
    data.topsY = ParseUtil::ReadFloat32(stream);
    data.topsBackSprite = ParseUtil::ReadString(stream);
    data.topsBackX = ParseUtil::ReadFloat32(stream);
    data.topsBackY = ParseUtil::ReadFloat32(stream);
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
