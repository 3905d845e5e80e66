/*
 * Reads one recipe as three strings; their order alone tells the two ingredients from the result.
 */
#include "game/main/model/ComposeData.h"

#include "game/core/ParseUtil.h"

namespace Game::Main::Model {

using Utils::ParseUtil;

ComposeData ComposeData::Read(Utils::ByteStream& stream) {
    ComposeData data;
    data.id1 = ParseUtil::ReadString(stream);
    data.id2 = ParseUtil::ReadString(stream);
    data.id3 = ParseUtil::ReadString(stream);
    return data;
}

}  // namespace Game::Main::Model
