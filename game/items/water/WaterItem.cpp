/*
 * Extends the base item's attaching so that whatever it accepts is also told it is in water; a
 * surface without platform areas is logged at Init but still set up.
 */
#include "game/items/water/WaterItem.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Game::Component {

namespace {

constexpr const char* NONE_WATER_LINE = "NoneWaterLine";

}  // namespace

void WaterItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    if (platforms.empty()) Engine::Log::Error("水面未配置放置区域" + itemData().id);
}

bool WaterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    if (attached) {
        // NoneWaterLine anywhere in the script parameters switches the line off.
        const bool needWaterLine = itemData().scriptParams.find(NONE_WATER_LINE) == std::string::npos;
        item->InWater(true, item->waterHeight, needWaterLine);
    }
    return attached;
}

}  // namespace Game::Component
