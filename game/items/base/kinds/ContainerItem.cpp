/*
 * Opens and closes on a tap, at once or through a door animation. With an animation, the tap only
 * notes the target in anim and starts playback; LateTick applies the target through SetState when
 * playback has stopped. SetState is the one place that brings colliders and door in line with the
 * state.
 */
#include "game/items/base/kinds/ContainerItem.h"

#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ModelParts.h"

namespace Game::Component {

void ContainerItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    // Only stored here; ResetState is what shows a loaded state. A saved number other than 1
    // counts as closed.
    state = archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close;
    frameAnim = ModelParts::AnimationOf(frontMask.Get());
    open = FindShape("Open");
    close = FindShape("Close");
    configured = open && close;
}

void ContainerItem::LateTick() {
    if (anim == Anim::Static || (frameAnim && frameAnim->isPlaying)) return;
    const State next = anim == Anim::Open ? State::Open : State::Close;
    anim = Anim::Static;
    SetState(next);
}

void ContainerItem::ResetState() {
    BaseItem::ResetState();
    if (configured) SetState(state);
}

void ContainerItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap while the door moves is ignored, since state still holds the old value until LateTick
    // applies the new one.
    if (!configured || anim != Anim::Static) return;
    // Read before SetState, which flips the answer; asked afterwards, the wrong door sound would
    // play.
    const bool opening = !IsOpen();
    if (!frameAnim) {
        SetState(opening ? State::Open : State::Close);
    } else if (opening) {
        anim = Anim::Open;
        frameAnim->Play(false);
    } else {
        anim = Anim::Close;
        frameAnim->PlayReversed();
    }
    PlayDoorSound(opening);
}

// A closed container has no state in its record.
void ContainerItem::PackData(Json& object) {
    BaseItem::PackData(object);
    // While the door is still opening, state is Close, so a save at that moment records no open
    // state.
    if (IsOpen()) object[Const::AttributeName::STATE] = static_cast<int>(State::Open);
}

void ContainerItem::SetState(State value) {
    // Set first, because both calls below read it through IsOpen.
    state = value;
    ShowState();
    ShowDoor();
}

void ContainerItem::SetOpenColl() { ModelParts::TakeBox(coll.Get(), open.Get(), false); }

void ContainerItem::SetCloseColl() { ModelParts::TakeBox(coll.Get(), close.Get(), false); }

void ContainerItem::ShowDoor() {
    if (!frameAnim) {
        Zent::ZentTransform::SetObjectActive(frontMask.Get(), !IsOpen());
    } else if (IsOpen()) {
        // Jumping to the end frame also shows a restored open door, whose animation has not
        // played.
        frameAnim->GotoLastFrame();
    } else {
        frameAnim->GotoFirstFrame();
    }
}

}  // namespace Game::Component
