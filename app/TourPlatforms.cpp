/*
 * Tries the items of the clinic and salon that carry, slide, turn or change their look, using one
 * simulated finger. Most steps follow one pattern: find the item and its target, drop one onto the
 * other, then compare parents and positions and take a picture. The curtain, the sign and the
 * mirror differ, being slid, tapped and held up. PlatformsInClinicAndSalon runs them in a fixed
 * order and stops at the first failure.
 */
#include <cmath>
#include <optional>
#include <string>

#include "app/Tour.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "game/items/base/kinds/DragHorizontalMoveItem.h"
#include "game/items/base/kinds/DragModelItem.h"
#include "game/items/base/kinds/RotateItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::DragHorizontalMoveItem;
using Game::Component::DragModelItem;
using Game::Component::RotateItem;

constexpr const char* COOLER = "watercooler";
constexpr const char* CUP = "cup";
constexpr const char* PEDAL_BIN = "pedalbin";
constexpr const char* APPLE = "apple";
constexpr const char* CURTAIN = "curtain";
constexpr const char* WHEELCHAIR = "wheelchair";
constexpr const char* MIRROR = "handmirror";
constexpr const char* VASE = "vase";
constexpr const char* FLOWER = "flower";
constexpr const char* SIGN = "waysign";
// Above the target, so the released item overlaps what it is dropped on and falls the last bit.
constexpr float DROP_HEIGHT = 0.3f;
// Measures world units for the cup and the flower, but degrees for the sign.
constexpr float PLACE_TOLERANCE = 0.02f;
// The curtain is slid this far and must follow by at least LEAST_MOVE; the wheelchair is pushed up to the bed.
constexpr float CURTAIN_SLIDE = 2.5f;
constexpr float WHEELCHAIR_PUSH = 0.95f;
// Shared by curtain and wheelchair, and well below both pushes, so that a move cut short by a stop
// still counts.
constexpr float LEAST_MOVE = 0.5f;
// The hand mirror is held up this far above its stand's point.
constexpr float MIRROR_LIFT = 1.5f;
constexpr int SLIDE_FRAMES = 20;
// Enough for a taken item to hang under the finger, a released one to settle or a turn of the sign to end.
constexpr int HOLD_FRAMES = 30;

// A null node gives null, so the result of a Find can be passed in directly.
Engine::SpriteRenderer* RendererOf(const Engine::Transform* node) {
    return node ? node->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// The look the held-look item shows now, and the one it shows while held.
bool ShowsHeldLook(const DragModelItem& item) {
    // Compares the sprite on the item's own model with that of its held-look child. Without either
    // renderer the answer is false.
    const Engine::SpriteRenderer* own = RendererOf(item.model.Get());
    const Engine::SpriteRenderer* held = RendererOf(item.model->Find(DragModelItem::DRAG_MODEL));
    return own && held && own->GetSprite() == held->GetSprite();
}

// Children that are not characters, or are attached in another way than sitting, are passed over.
BaseItem* SeatedCharacter(const BaseItem& seat) {
    for (const auto& child : seat.childItems) {
        if (child && child->IsCharacter() && child->attachType == BaseItem::AttachType::Sit) return child.Get();
    }
    return nullptr;
}

}  // namespace

bool Tour::PlatformsInClinicAndSalon() {
    return PutTheCupOnTheCooler() && ThrowAway(PEDAL_BIN, APPLE, "scene4-bin") && SlideTheCurtain() &&
           PushTheWheelchair() && TurnTheSign() && HoldTheMirror() && PutTheFlowerInTheVase();
}

bool Tour::PutTheCupOnTheCooler() {
    BaseItem* cooler = NearestItem(COOLER, {}, false);
    // Searched from the cooler's position, to get the cup closest to it. Without a cooler the cup
    // stays null, so one test covers both.
    BaseItem* cup = cooler ? NearestItem(CUP, cooler->GetPosition().XY(), false) : nullptr;
    if (!cup) return Fail("putting a cup on the water cooler: no cooler or no cup");
    const Engine::Vector2 tray = cooler->GetPlatformPoint()->GetPosition().XY();
    if (!DropItemOnto(*cup, tray + Engine::Vector2{0, DROP_HEIGHT})) return false;
    // Height alone is compared, as the cup may stand anywhere along the tray.
    if (cup->parentItem.Get() != cooler || std::fabs(cup->GetPosition().y - tray.y) > PLACE_TOLERANCE) {
        return Fail("putting a cup on the water cooler: its tray did not take the cup");
    }
    return Shoot("scene4-cooler");
}

// The curtain is not taken: the finger slides it along its rail.
bool Tour::SlideTheCurtain() {
    auto* curtain = dynamic_cast<DragHorizontalMoveItem*>(NearestItem(CURTAIN, {}, false));
    if (!curtain) return Fail("sliding the curtain: no curtain on a rail");
    const float from = curtain->GetPosition().x;
    // Centres the view on the middle of the slide, so that both ends can be reached: from x 4 the
    // camera goes to 5.25 and the curtain towards 6.5. The grip is looked for after this, once the
    // view is final.
    if (!PanTo(from + CURTAIN_SLIDE / 2)) return false;
    const std::optional<Engine::Vector2> grip = UncoveredPoint(*curtain);
    if (!grip) return Fail("sliding the curtain: other items cover it");
    fingerAt = ScreenOf({grip->x, grip->y, 0});
    Engine::Input::PointerDown(TOUCH_FINGER, fingerAt);
    runner.Frame(FRAME_DELTA);
    // The goal keeps the grip's height, so the stroke is purely sideways.
    MoveFinger(ScreenOf({grip->x + CURTAIN_SLIDE, grip->y, 0}), SLIDE_FRAMES);
    Engine::Input::PointerUp(TOUCH_FINGER, fingerAt);
    Frames(HOLD_FRAMES);
    const float to = curtain->GetPosition().x;
    // The curtain need not follow the full 2.5, as its rail may end sooner, but it must not pass
    // maxX.
    if (to - from < LEAST_MOVE || to > curtain->maxX) {
        return Fail("sliding the curtain: it went from x " + std::to_string(from) + " to " + std::to_string(to));
    }
    return Shoot("scene4-curtain");
}

// The patient is remembered before the push and must be the same character afterwards, still
// seated.
bool Tour::PushTheWheelchair() {
    BaseItem* wheelchair = NearestItem(WHEELCHAIR, {}, false);
    BaseItem* patient = wheelchair ? SeatedCharacter(*wheelchair) : nullptr;
    if (!patient) return Fail("pushing the wheelchair: no wheelchair with a seated character");
    const Engine::Vector2 from = wheelchair->GetPosition().XY();
    if (!DropItemOnto(*wheelchair, from + Engine::Vector2{WHEELCHAIR_PUSH, DROP_HEIGHT})) return false;
    if (wheelchair->GetPosition().x - from.x < LEAST_MOVE || SeatedCharacter(*wheelchair) != patient) {
        return Fail("pushing the wheelchair: it did not take its patient along");
    }
    return Shoot("scene4-wheelchair");
}

bool Tour::TurnTheSign() {
    auto* sign = dynamic_cast<RotateItem*>(NearestItem(SIGN, {}, false));
    // The sign's state is used as an index into angles, so an empty list is refused.
    if (!sign || sign->angles.empty()) return Fail("turning the sign: no sign that turns");
    const int before = sign->state;
    if (!TapItem(SIGN)) return false;
    Frames(HOLD_FRAMES);
    const float angle = sign->model->GetLocalRotationZ();
    // A new state is not enough: the turn must be over and the model must stand at the angle
    // listed for that state.
    if (sign->isPlayAnim || sign->state == before ||
        std::fabs(angle - static_cast<float>(sign->angles[sign->state])) > PLACE_TOLERANCE) {
        return Fail("turning the sign: it shows " + std::to_string(angle) + " degrees");
    }
    return Shoot("scene4-sign");
}

// Held up it shows its glass; put back onto its stand, its own look.
bool Tour::HoldTheMirror() {
    auto* mirror = dynamic_cast<DragModelItem*>(NearestItem(MIRROR, {}, false));
    BaseItem* stand = mirror ? mirror->parentItem.Get() : nullptr;
    if (!stand) return Fail("holding the mirror: no hand mirror on a stand");
    // The stand's point is read before the mirror is taken and serves as the base for lifting it
    // and for putting it back.
    const Engine::Vector2 point = stand->GetPlacePoint()->GetPosition().XY();
    if (!PanTo(point.x) || !Take(*mirror)) return false;
    MoveFinger(ScreenOf({point.x, point.y + MIRROR_LIFT, 0}), SLIDE_FRAMES);
    Frames(HOLD_FRAMES);
    if (!ShowsHeldLook(*mirror)) return Fail("holding the mirror: it does not show its glass");
    // The picture comes first, while the mirror is still held; CarryOnto then takes it from the
    // finger's present place back to the stand.
    if (!Shoot("scene4-mirror-held") || !CarryOnto(*mirror, point + Engine::Vector2{0, DROP_HEIGHT})) return false;
    if (ShowsHeldLook(*mirror) || mirror->parentItem.Get() != stand) {
        return Fail("holding the mirror: put back, it is not on its stand in its own look");
    }
    return true;
}

// Chooses the flower nearest to the vase, then drops it from just above the vase's place point.
bool Tour::PutTheFlowerInTheVase() {
    BaseItem* vase = NearestItem(VASE, {}, false);
    BaseItem* flower = vase ? NearestItem(FLOWER, vase->GetPosition().XY(), false) : nullptr;
    if (!flower) return Fail("putting a flower into the vase: no vase or no " + std::string(FLOWER));
    const Engine::Vector2 point = vase->GetPlacePoint()->GetPosition().XY();
    if (!DropItemOnto(*flower, point + Engine::Vector2{0, DROP_HEIGHT})) return false;
    // Unlike the cup, the flower must sit on the point in both directions: off by (0.01, 0.01) is
    // about 0.014 and passes, (0.02, 0.01) is about 0.022 and fails.
    if (flower->parentItem.Get() != vase || (flower->GetPosition().XY() - point).Length() > PLACE_TOLERANCE) {
        return Fail("putting a flower into the vase: the vase did not take it");
    }
    return Shoot("scene4-vase");
}
