/*
 * Switches between an open and a closed look on a tap. With a frame animation, QuicklyTouch notes
 * the target in anim and starts playing, and LateTick commits it through SetState once the
 * animation has ended; without one, SetState runs at once. Init fills open and close together or
 * not at all, and while they are unset a tap does nothing beyond the base handling.
 */
#include "game/items/base/kinds/ClickChangerItem.h"

#include <utility>

#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/items/base/kinds/TapSound.h"

namespace Game::Component {

using Zent::ZentTransform;

void ClickChangerItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    state = archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close;
    frameAnim = ModelParts::AnimationOf(model.Get());
    Engine::Transform* openShape = ModelParts::Child(model.Get(), "Open");
    Engine::Transform* closeShape = ModelParts::Child(model.Get(), "Close");
    // Without both shapes the item stays a plain one and keeps its saved state.
    if (!ModelParts::BoxOf(openShape) || !ModelParts::BoxOf(closeShape)) {
        ModelParts::LogMissing(itemData(), "\"Open\" and \"Close\" child with a box collider");
        return;
    }
    open = openShape;
    close = closeShape;
    SetState(state);
}

void ClickChangerItem::SetState(State value) {
    state = value;
    const bool isOpen = state == State::Open;
    ModelParts::TakeBox(coll.Get(), isOpen ? open.Get() : close.Get(), true);
    if (frameAnim) {
        if (isOpen) {
            frameAnim->GotoLastFrame();
        } else {
            frameAnim->GotoFirstFrame();
        }
        // With an animation the frames show the state, so the two shapes serve for their boxes and
        // keep their active flags.
        return;
    }
    ZentTransform::SetObjectActive(open.Get(), isOpen);
    ZentTransform::SetObjectActive(close.Get(), !isOpen);
}

void ClickChangerItem::LateTick() {
    BaseItem::LateTick();
    // Until the animation ends the item keeps its old state and box, so a save in between records
    // the old state.
    if (anim == Anim::Static || (frameAnim && frameAnim->isPlaying)) return;
    const State pending = anim == Anim::Open ? State::Open : State::Close;
    anim = Anim::Static;
    SetState(pending);
}

void ClickChangerItem::PlayQuicklyClickSound() {}

void ClickChangerItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (anim != Anim::Static || !open) return;
    // Has to come before the switch, since the sound is picked by the state being left.
    PlayOCSound();
    const bool opening = state == State::Close;
    if (!frameAnim) {
        SetState(opening ? State::Open : State::Close);
        return;
    }
    anim = opening ? Anim::Open : Anim::Close;
    if (opening) {
        frameAnim->Play(false);
    } else {
        frameAnim->PlayReversed();
    }
}

void ClickChangerItem::PlayOCSound() { TapSound::PlayOfPair(itemData(), state == State::Open); }

void ClickChangerItem::PackData(Json& object) {
    BaseItem::PackData(object);
    // Close adds nothing here; Init reads any value other than Open as Close.
    if (state == State::Open) object[Const::AttributeName::STATE] = static_cast<int>(State::Open);
}

}  // namespace Game::Component
