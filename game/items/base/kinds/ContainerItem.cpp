#include "game/items/base/kinds/ContainerItem.h"

#include "engine/scene/GameObject.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ContainerRules.h"

namespace Game::Component {

void ContainerItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    state = archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close;
    if (frontMask) frameAnim = frontMask->GetGameObject()->GetComponent<BasicScript::Component::FrameAnimation>();
    open = ContainerRules::FindShape(*this, "Open");
    close = ContainerRules::FindShape(*this, "Close");
    configured = open && close;
}

void ContainerItem::LateTick() {
    if (anim == Anim::Static || (frameAnim && frameAnim->isPlaying)) return;
    const State next = anim == Anim::Open ? State::Open : State::Close;
    anim = Anim::Static;
    SetState(next);
}

void ContainerItem::PlayClickSound() {}

void ContainerItem::ResetState() {
    BaseItem::ResetState();
    if (configured) SetState(state);
}

void ContainerItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!configured || anim != Anim::Static) return;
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
    ContainerRules::PlayDoorSound(itemData(), opening);
}

bool ContainerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    if (attached && configured) ContainerRules::OnAttached(*this, *item, IsOpen());
    return attached;
}

// A closed container has no state in its record.
void ContainerItem::PackData(Json& object) {
    BaseItem::PackData(object);
    if (IsOpen()) object[Const::AttributeName::STATE] = static_cast<int>(State::Open);
}

void ContainerItem::SetAllCollidersEnabled(bool value) {
    if (!configured) {
        BaseItem::SetAllCollidersEnabled(value);
        return;
    }
    ContainerRules::SetAllCollidersEnabled(*this, value, IsOpen());
}

void ContainerItem::SetState(State value) {
    state = value;
    if (IsOpen()) {
        SetOpenColl();
    } else {
        SetCloseColl();
    }
    ContainerRules::SetInsideEnabled(*this, ContainerRules::InsideReachable(*this, IsOpen()));
    ShowDoor();
}

void ContainerItem::SetOpenColl() { ContainerRules::CopyShape(coll.Get(), open.Get()); }

void ContainerItem::SetCloseColl() { ContainerRules::CopyShape(coll.Get(), close.Get()); }

void ContainerItem::ShowDoor() {
    if (!frameAnim) {
        Zent::ZentTransform::SetObjectActive(frontMask.Get(), !IsOpen());
    } else if (IsOpen()) {
        frameAnim->GotoLastFrame();
    } else {
        frameAnim->GotoFirstFrame();
    }
}

}  // namespace Game::Component
