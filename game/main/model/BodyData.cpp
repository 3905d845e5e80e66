/*
 * Reads one body-part sprite from a table stream; the reads name no fields, so their order must
 * match the stored column order.
 */
#include "game/main/model/BodyData.h"

#include "game/core/ParseUtil.h"

namespace Game::Main::Model {

using Utils::ParseUtil;

BodyData BodyData::Read(Utils::ByteStream& stream) {
    BodyData data;
    data.id = ParseUtil::ReadString(stream);
    data.typeId = ParseUtil::ReadInt32(stream);
    data.sprite = ParseUtil::ReadString(stream);
    data.spriteX = ParseUtil::ReadFloat32(stream);
    data.spriteY = ParseUtil::ReadFloat32(stream);
    return data;
}

}  // namespace Game::Main::Model
