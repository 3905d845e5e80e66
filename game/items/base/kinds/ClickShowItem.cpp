/*
 * Toggles one model part between shown and hidden and saves which it is. Init finds the part
 * before it applies the saved state, and a tap switches the state before the change sound is
 * chosen from it.
 */
#include "game/items/base/kinds/ClickShowItem.h"

#include <utility>

#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/items/base/kinds/TapSound.h"

namespace Game::Component {

void ClickShowItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    part = ModelParts::Child(model.Get(), itemData().scriptParams);
    if (!part) ModelParts::LogMissing(itemData(), "child \"" + itemData().scriptParams + "\" to show");
    // A saved number other than 1 counts as hidden, so no unknown value enters the enum.
    SetState(archiveData->state == static_cast<int>(State::Show) ? State::Show : State::Hide);
}

void ClickShowItem::SetState(State value) {
    state = value;
    Zent::ZentTransform::SetObjectActive(part.Get(), state == State::Show);
}

void ClickShowItem::PlayQuicklyClickSound() {}

void ClickShowItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Show ? State::Hide : State::Show);
    TapSound::PlayButton();
    // Has to follow SetState: it passes on the new state, so showing the part picks the sound for
    // showing.
    PlayChangeSound();
}

void ClickShowItem::PlayChangeSound() { TapSound::PlayOfPair(itemData(), state == State::Show); }

void ClickShowItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::STATE] = static_cast<int>(state);
}

}  // namespace Game::Component
