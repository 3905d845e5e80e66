/*
 * Runs a container whose doors slide between a closed and an open coordinate. Init gathers the
 * nodes, the doors and the slide's numbers, and without all of them taps and resets get only the
 * base behaviour. A tap switches the state first and starts a timer; LateTick then carries the
 * doors from the old state's coordinate to the new one's through the derived kind's PlaceDoors. A
 * reset takes the state from the archive and puts the doors there without a slide.
 */
#include "game/items/base/kinds/SlidingContainerItem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/core/const/AudioConst.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

namespace {

constexpr const char* VERTICAL_AXIS = "v";
constexpr std::size_t SLIDE_FIELDS = 3;

}  // namespace

void SlidingContainerItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    open = FindShape("Open");
    close = FindShape("Close");
    // Both calls run before their results are combined, so bad slide parameters are logged even
    // when a door is missing.
    const bool doors = InitDoors();
    const bool slide = ReadScriptParams();
    configured = open && close && doors && slide;
}

bool SlidingContainerItem::ReadScriptParams() {
    const std::string& text = itemData().scriptParams;
    // Text without a comma counts as success, so the item can still be configured and a tap still
    // switches its state.
    if (text.find(',') == std::string::npos) return true;
    const std::vector<std::string> fields = Engine::Split(text, ',');
    const std::optional<float> closed =
        fields.size() == SLIDE_FIELDS ? Engine::ParseFiniteNumber<float>(fields[1]) : std::nullopt;
    const std::optional<float> opened =
        fields.size() == SLIDE_FIELDS ? Engine::ParseFiniteNumber<float>(fields[2]) : std::nullopt;
    // Nothing is stored until both numbers have parsed, so a bad text leaves the axis and
    // coordinates as they were.
    if (!closed || !opened) {
        Engine::Log::Error("item kind " + itemData().id + ": the slide \"" + text +
                           "\" is not an axis, a closed and an open coordinate");
        return false;
    }
    type = fields[0] == VERTICAL_AXIS ? Type::Vertical : Type::Horizontal;
    doorCloseVal = *closed;
    doorOpenVal = *opened;
    return true;
}

void SlidingContainerItem::LateTick() {
    BaseItem::LateTick();
    if (!isPlayAnim) return;
    // The timer counts the share of the slide done, not seconds: a frame of 0.1 s adds 0.05.
    animTimer += Engine::Time::GetDeltaTime() * SLIDE_RATE;
    if (animTimer >= 1) {
        isPlayAnim = false;
        StopDragSound();
    }
    // The last step can overshoot, say to 1.03. The clamp, and placing the doors even in the frame
    // that ends the slide, make them stop exactly at the target.
    const float done = std::clamp(animTimer, 0.0f, 1.0f);
    // The tap has already switched the state, so the start is the other state's coordinate.
    // Opening from 0 to 2, a timer of 0.25 puts the doors at 0.5.
    const float from = IsOpen() ? doorCloseVal : doorOpenVal;
    const float to = IsOpen() ? doorOpenVal : doorCloseVal;
    PlaceDoors(std::lerp(from, to, done));
}

void SlidingContainerItem::PlayDragSound() {}

void SlidingContainerItem::StopDragSound() {}

void SlidingContainerItem::ResetState() {
    BaseItem::ResetState();
    if (configured) SetState(archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close, true);
}

void SlidingContainerItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap during a slide is ignored here, so a new slide doesn't start with the doors halfway.
    if (!configured || isPlayAnim) return;
    state = IsOpen() ? State::Close : State::Open;
    ShowState();
    PlayDoorSound(IsOpen());
    isPlayAnim = true;
    animTimer = 0;
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::BTN_1);
    PlayDragSound();
}

// A plain one gives back the state it was read with.
void SlidingContainerItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::STATE] = configured ? static_cast<int>(state) : archiveData->state;
}

void SlidingContainerItem::SetState(State value, bool update) {
    state = value;
    ShowState();
    if (update) PlaceDoors(IsOpen() ? doorOpenVal : doorCloseVal);
}

void SlidingContainerItem::SetDoorCoordinate(Engine::Transform* door, float value) const {
    if (type == Type::Vertical) {
        Zent::ZentTransform::SetLocalY(door, value);
    } else {
        Zent::ZentTransform::SetLocalX(door, value);
    }
}

}  // namespace Game::Component
