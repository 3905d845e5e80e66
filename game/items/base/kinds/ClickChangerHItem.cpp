/*
 * Keeps the visible child and the saved index in step by sending both Init and taps through
 * SetIndex, which checks the range and sets the active flag of every child.
 */
#include "game/items/base/kinds/ClickChangerHItem.h"

#include <utility>

#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/items/base/kinds/TapSound.h"

namespace Game::Component {

void ClickChangerHItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    if (!model || model->GetChildCount() == 0) ModelParts::LogMissing(itemData(), "children to show in turn");
    SetIndex(archiveData->state);
}

void ClickChangerHItem::SetIndex(int value) {
    const int count = model ? model->GetChildCount() : 0;
    // This also wraps the taps round: with three children a tap at index 2 asks for 3, which is
    // not below the count and gives 0. A negative saved value gives 0 too.
    index = value >= 0 && value < count ? value : 0;
    for (int child = 0; child < count; ++child) {
        Zent::ZentTransform::SetObjectActive(model->GetChild(child), child == index);
    }
}

void ClickChangerHItem::PlayQuicklyClickSound() {}

void ClickChangerHItem::PlayDragSound() {}

void ClickChangerHItem::StopDragSound() {}

void ClickChangerHItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetIndex(index + 1);
    TapSound::PlayRandomOrButton(itemData());
}

void ClickChangerHItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::STATE] = index;
}

}  // namespace Game::Component
