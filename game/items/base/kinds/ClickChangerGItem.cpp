/*
 * Ties the looping animation and the drag sound to one state that SetState applies, both when the
 * saved state is restored and on a tap. Without the animation the state is kept for PackData, but
 * a tap no longer changes it.
 */
#include "game/items/base/kinds/ClickChangerGItem.h"

#include <utility>

#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/items/base/kinds/TapSound.h"

namespace Game::Component {

void ClickChangerGItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    anim = ModelParts::AnimationOf(ModelParts::Child(model.Get(), "Anim"));
    // Only a saved 1 restores B; 0 or 5, say, gives A.
    const State saved = archiveData->state == static_cast<int>(State::B) ? State::B : State::A;
    // Without the animation the item stays a plain one and keeps its saved state.
    if (!anim) {
        ModelParts::LogMissing(itemData(), "\"Anim\" child with a frame animation");
        state = saved;
        return;
    }
    SetState(saved);
}

void ClickChangerGItem::SetState(State value) {
    state = value;
    if (!anim) return;
    if (state == State::B) {
        anim->Play(true);
        // The explicit base call gets past this class's empty override, which a virtual call would
        // reach.
        BaseItem::PlayDragSound();
        return;
    }
    anim->Stop();
    anim->GotoFirstFrame();
    BaseItem::StopDragSound();
}

void ClickChangerGItem::PlayDragSound() {}

void ClickChangerGItem::StopDragSound() {}

void ClickChangerGItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!anim) return;
    SetState(state == State::B ? State::A : State::B);
    TapSound::PlayButton();
}

void ClickChangerGItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::STATE] = static_cast<int>(state);
}

}  // namespace Game::Component
