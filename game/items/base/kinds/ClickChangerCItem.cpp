/*
 * Keeps the frame animation and the drag sound in step through IsPlayAnim, which both Init and the
 * tap use. Without the animation the tap falls back to the base handling, and the flag merely
 * carries the saved state through to PackData.
 */
#include "game/items/base/kinds/ClickChangerCItem.h"

#include <utility>

#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/items/base/kinds/TapSound.h"

namespace Game::Component {

namespace {

constexpr const char* ANIM_CHILD = "Anim";
constexpr const char* STOP_IN_FIRST_FRAME = "1";

}  // namespace

void ClickChangerCItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    anim = ModelParts::AnimationOf(ModelParts::Child(model.Get(), ANIM_CHILD));
    // Must be read before IsPlayAnim runs below, which uses it when it stops the animation.
    isStopInFirstFrame = itemData().scriptParams == STOP_IN_FIRST_FRAME;
    const bool running = archiveData->state == 1;
    // Without the animation the item stays a plain one and keeps its saved state.
    if (!anim) {
        ModelParts::LogMissing(itemData(), "\"Anim\" child with a frame animation");
        isPlayAnim = running;
        return;
    }
    IsPlayAnim(running);
}

void ClickChangerCItem::IsPlayAnim(bool value) {
    isPlayAnim = value;
    if (!anim) return;
    if (isPlayAnim) {
        anim->Continue();
        // The qualified call skips this class's empty override; a plain PlayDragSound() would end
        // there in silence.
        BaseItem::PlayDragSound();
        return;
    }
    anim->Stop();
    if (isStopInFirstFrame) anim->GotoFirstFrame();
    BaseItem::StopDragSound();
}

void ClickChangerCItem::PlayDragSound() {}

void ClickChangerCItem::StopDragSound() {}

void ClickChangerCItem::QuicklyTouch(const TouchEventData& touch) {
    if (!anim) {
        BaseItem::QuicklyTouch(touch);
        return;
    }
    // The base handler is not called on this path, so the tap's sound is played here.
    TapSound::PlayButton();
    IsPlayAnim(!isPlayAnim);
}

void ClickChangerCItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::STATE] = isPlayAnim ? 1 : 0;
}

}  // namespace Game::Component
