/*
 * Decodes one pair of shoes from a byte stream by untagged reads, so their order is the record
 * layout: id, then sprite, x and y, left before right.
 */
#include "game/main/model/ShoesData.h"

#include "game/core/ParseUtil.h"

namespace Game::Main::Model {

using Utils::ParseUtil;

ShoesData ShoesData::Read(Utils::ByteStream& stream) {
    ShoesData data;
    data.id = ParseUtil::ReadInt32(stream);
    data.leftSprite = ParseUtil::ReadString(stream);
    data.leftX = ParseUtil::ReadFloat32(stream);
    data.leftY = ParseUtil::ReadFloat32(stream);
    data.rightSprite = ParseUtil::ReadString(stream);
    data.rightX = ParseUtil::ReadFloat32(stream);
    data.rightY = ParseUtil::ReadFloat32(stream);
    return data;
}

}  // namespace Game::Main::Model
