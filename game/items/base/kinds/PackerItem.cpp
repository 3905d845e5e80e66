/*
 * Times items resting on the packer and moves each one whose time is up into a new box. AttachItem
 * starts a record at zero for an item inside the pack zone, LateTick adds the frame time, and Pack
 * runs once the limit is passed. ReleaseAttachItem drops the record, so an item taken off and put
 * back starts again. The zone is tested on attaching, not while the item waits.
 */
#include "game/items/base/kinds/PackerItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/base/kinds/ItemMaker.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

void PackerItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    const ItemData& kind = itemData();
    packPoint = model ? model->Find("PackPoint") : nullptr;
    // Without a pack point the parameters are not read: hasRange keeps its initial true and the
    // whole packer counts as the zone.
    if (packPoint) {
        const std::optional<float> parsed = Engine::ParseNumber<float>(kind.scriptParams);
        hasRange = parsed.has_value();
        if (parsed) {
            range = *parsed;
        } else {
            Engine::Log::Error("packer " + kind.id + " reads no pack range from its script parameters \"" +
                               kind.scriptParams + "\" and wraps nothing");
        }
    }
    if (!kind.createIds || kind.createIds->empty()) Engine::Log::Error("打包机未配置包装盒物件" + kind.id);
}

void PackerItem::LateTick() {
    if (!CanPack()) return;
    const float dt = Engine::Time::GetDeltaTime();
    // Runs backwards because Pack erases the current record, which shifts only records already
    // handled.
    for (std::size_t i = waitPackItems.size(); i-- > 0;) {
        // A Pack that shortens the list by more than one record can leave the next index past its
        // end.
        if (i >= waitPackItems.size()) continue;
        waitPackItems[i].time += dt;
        // The limit must be exceeded: with frames of 0.25 seconds the times are 0.25, 0.5 and
        // 0.75, so the third frame packs.
        if (waitPackItems[i].time > PACK_TIME) Pack(i);
    }
}

bool PackerItem::CanPack() const {
    const auto& boxes = itemData().createIds;
    return boxes && !boxes->empty() && hasRange;
}

bool PackerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    const bool isBox = item->GetScriptType() == Const::ItemScriptTypeConst::PACKING_BOX;
    // A packing box is not wrapped again, and an item that already waits keeps its one record and
    // the time it has gathered.
    if (!isBox && InPackZone(*item) && !Waits(item)) waitPackItems.push_back({item, 0});
    return true;
}

void PackerItem::ReleaseAttachItem(BaseItem* item) {
    const auto record =
        std::ranges::find_if(waitPackItems, [item](const WaitPackItem& wait) { return wait.item == item; });
    if (record != waitPackItems.end()) waitPackItems.erase(record);
    BaseItem::ReleaseAttachItem(item);
}

bool PackerItem::InPackZone(const BaseItem& item) const {
    if (!packPoint) return true;
    const float x = item.GetPosition().x;
    const float middle = packPoint->GetPosition().x;
    // Only x counts, both ends included: a middle of 5 and a range of 0.5 take 4.5 to 5.5.
    return x >= middle - range && x <= middle + range;
}

bool PackerItem::Waits(const BaseItem* item) const {
    return std::ranges::any_of(waitPackItems, [item](const WaitPackItem& wait) { return wait.item == item; });
}

// The item stays where it is, on the packer, unless its box was made.
void PackerItem::Pack(std::size_t record) {
    BaseItem* item = waitPackItems[record].item.Get();
    const auto forget = [this, record] {
        waitPackItems.erase(waitPackItems.begin() + static_cast<std::ptrdiff_t>(record));
    };
    // An item that is gone or already packed needs no box, so only its record goes.
    if (!item || item->attachType == AttachType::Pack) {
        forget();
        return;
    }
    const Engine::Vector3 at = item->GetPosition();
    BaseItem* box = ItemMaker::Create(*this, BoxIdFor(*item), at.XY());
    // Forgetting the record keeps a failed box from being tried again on each following frame; the
    // item waits anew only after another attach.
    if (!box) {
        forget();
        return;
    }
    // This also erases the record, so forget is not called on this path. It must come after the
    // box exists, or a failed box would leave the item off the packer.
    ReleaseAttachItem(item);
    box->AttachItem(item, DepthType::Back, AttachType::Pack, false);
    box->DropDown(at, true);
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::EXPLODE);
    ItemMaker::ShowBurst(Const::EffectConst::EXPLODE_1, box->GetPosition());
}

const std::string& PackerItem::BoxIdFor(const BaseItem& item) const {
    const auto& own = item.itemData().packIds;
    // The item's own box list goes before the packer's, which CanPack has found filled before any
    // packing starts.
    return ItemMaker::RandomOf(own && !own->empty() ? *own : *itemData().createIds);
}

}  // namespace Game::Component
