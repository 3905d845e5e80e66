/*
 * Swaps state, collision box and animation direction together on a tap. QuicklyTouch picks the
 * sound, then calls SetState, then starts the animation, so state and box already belong to the
 * new side while the frames still run. ResetState restores the saved side by jumping to a frame
 * instead of playing.
 */
#include "game/items/base/kinds/ClickAnimChangerItem.h"

#include <utility>

#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/items/base/kinds/TapSound.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

namespace {

constexpr const char* STATE_A_SHAPE = "State1";
constexpr const char* STATE_B_SHAPE = "State2";

}  // namespace

void ClickAnimChangerItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    frameAnim = ModelParts::AnimationOf(model.Get());
    const bool hasShapes = ModelParts::BoxOf(ModelParts::Child(model.Get(), STATE_A_SHAPE)) &&
                           ModelParts::BoxOf(ModelParts::Child(model.Get(), STATE_B_SHAPE));
    // A missing shape is just logged; taps still flip the item as long as the animation exists.
    if (!hasShapes) ModelParts::LogMissing(itemData(), "\"State1\" and \"State2\" child with a box collider");
}

void ClickAnimChangerItem::ResetState() {
    BaseItem::ResetState();
    // Any saved number other than 1 counts as A.
    const bool isB = archiveData->state == static_cast<int>(State::B);
    SetState(isB ? State::B : State::A);
    if (isB && frameAnim) frameAnim->GotoLastFrame();
}

void ClickAnimChangerItem::SetState(State value) {
    if (value == state) return;
    state = value;
    ModelParts::TakeBox(coll.Get(), ModelParts::Child(model.Get(), state == State::A ? STATE_A_SHAPE : STATE_B_SHAPE),
                        false);
}

void ClickAnimChangerItem::PlayQuicklyClickSound() {
    const auto& sounds = itemData().quicklyClickSound;
    if (sounds && sounds->size() >= 2) {
        // Reads the state being left: a tap in A plays name 0 and ends in B, which is why the tap
        // must ask for the sound before SetState.
        Manager::AudioManager::Instance()->PlaySound((*sounds)[state == State::A ? 0 : 1]);
        return;
    }
    TapSound::PlayRandomOrButton(itemData());
}

void ClickAnimChangerItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // The base has handled the tap by now, so only the flip is skipped.
    if (!frameAnim || frameAnim->isPlaying) return;
    // Asked again within the repeat guard, so it is heard once.
    PlayQuicklyClickSound();
    if (state == State::B) {
        SetState(State::A);
        frameAnim->PlayReversed();
    } else {
        SetState(State::B);
        frameAnim->Play(false);
    }
}

void ClickAnimChangerItem::PackData(Json& object) {
    BaseItem::PackData(object);
    // A save in mid-animation stores the side the item is turning to.
    object[Const::AttributeName::STATE] = static_cast<int>(state);
}

}  // namespace Game::Component
