/*
 * Plays six scenes with one character on the home map: it bites an apple, falls ill from a
 * toadstool, is cured by a pill, gets dressed, takes a cup and sits down. Things for a body part
 * go through DropOntoZone; seating uses HoldOver and Release directly. A scene then checks the
 * game objects' state and saves a screenshot, so a picture is taken once the reaction has been
 * confirmed. The scenes share the character, the camera and the finger, and later ones build on
 * what earlier ones left behind.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "app/Tour.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"
#include "game/managers/CameraManager.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Component::Character::Face;
using Game::Component::Character::FaceSpriteData;
using Game::Component::Character::Hand;
using Game::Main::View::Scene;
using AttachType = BaseItem::AttachType;

constexpr int HOME_MAP_ID = 1;
constexpr const char* APPLE = "apple";
constexpr const char* TOADSTOOL = "toadstool";
constexpr const char* PILL = "pill";
constexpr const char* HAT = "hat";
constexpr const char* GLASSES = "glasses";
constexpr const char* CUP = "cup";
constexpr const char* BENCH = "bench";
constexpr const char* CURE_SPARKLE = "efc_blink_1";
// A held item at this share of the screen's width scrolls the camera...
constexpr float EDGE_LOW = 0.05f;
constexpr float EDGE_HIGH = 0.95f;
// ...until the target shows within this band; then the finger comes back to the middle.
constexpr float BAND_LOW = 0.35f;
constexpr float BAND_HIGH = 0.65f;
constexpr int BACK_FROM_EDGE_FRAMES = 10;
// Upper bound for a scroll that keeps moving without bringing the target into the band.
constexpr int MAX_SCROLL_FRAMES = 1800;
// This many unmoved frames in a row mean that the camera has stopped, for example at the end of
// its range.
constexpr int MAX_STILL_FRAMES = 10;
// Before the camera pans to the target, the item is kept this share of the view's width from its middle.
constexpr float KEEP_IN_VIEW_SHARE = 0.25f;
// A bite is pictured within the mouth's first pulse, the cure once its sparkle has begun.
constexpr int BITE_FRAMES = 9;
constexpr int SPARKLE_FRAMES = 6;
// A worn or held thing eases onto its part, and a sitter falls onto its seat, within this.
constexpr int SETTLE_FRAMES = 120;
// The sitter is let go with its feet this far under the seat's height, so that its legs touch the seat.
constexpr float SEAT_DROP_DEPTH = 0.5f;
constexpr float NO_SCALE = 1;
constexpr float SCALE_TOLERANCE = 0.01f;

// Looks the character up afresh on each call. The result is null both when the item is missing and
// when it is of another type, so callers test it before the first use.
CharacterItem* ReactingCharacter() {
    return dynamic_cast<CharacterItem*>(Scene::Instance()->GetItemById(Tour::REACTING_CHARACTER));
}

// The thing of the kind nearest the character that hangs on no character.
BaseItem* NearestLooseThing(const std::string& kind, const CharacterItem& character) {
    // An item lying on or inside furniture still counts as loose, because only a character as
    // direct parent rules it out. The collider is required since DropOntoZone lines the item up by
    // it.
    return Tour::NearestWhere(character.GetPosition().XY(), [&kind](const BaseItem& item) {
        return item.coll && item.itemData().id == kind && !(item.parentItem && item.parentItem->IsCharacter());
    });
}

// An empty slot does not count as shown, otherwise a renderer without a sprite would match it.
bool ShowsSlot(const Engine::SpriteRenderer* renderer, const FaceSpriteData& slot) {
    return renderer && slot.sprite && renderer->GetSprite() == slot.sprite;
}

// Asks for the flags on both the character and its face and for the sprites on screen, so a flag
// that was set without the face being redrawn does not pass.
bool LooksIll(const CharacterItem& character) {
    const Face& face = *character.face;
    return character.isIll && face.isIll &&
           ShowsSlot(face.eyeSprite.Get(), face.eyeSprites[static_cast<int>(Face::EyeState::Ill)]) &&
           ShowsSlot(face.browSprite.Get(), face.browSprites[static_cast<int>(Face::BrowState::Ill)]);
}

// A null item gives false, which lets callers pass the result of ChildOfKind straight in.
bool HangsOn(const BaseItem* item, const CharacterItem& character, AttachType attachType) {
    return item && item->parentItem.Get() == &character && item->attachType == attachType;
}

// Gives the first child of the kind in list order, or null when there is none.
const BaseItem* ChildOfKind(const CharacterItem& character, const std::string& kind) {
    for (const auto& child : character.childItems) {
        if (child && child->itemData().id == kind) return child.Get();
    }
    return nullptr;
}

// Checks the link from both ends: the item names the character and a hand slot, and that hand
// names the item. Any other attach type leaves the hand null and gives false.
bool HoldsInAHand(const CharacterItem& character, const BaseItem* item) {
    if (!item || item->parentItem.Get() != &character) return false;
    const Hand* hand = item->attachType == AttachType::LeftHandTake    ? character.GetLeftHand()
                       : item->attachType == AttachType::RightHandTake ? character.GetRightHand()
                                                                       : nullptr;
    return hand && hand->takeItem.Get() == item;
}

}  // namespace

// Places other than the home map pass at once. The order of the scenes matters: the cure works on
// the character the toadstool made ill, and seating checks the hat, glasses and cup handed over
// before. The camera's x is read first so that a complete run ends where it started; a failed
// scene stops the chain and leaves the camera where it is.
bool Tour::ReactionsInPlace(const Place& place) {
    if (place.mapId != HOME_MAP_ID) return true;
    const float start = Game::Manager::CameraManager::Instance()->GetPosition().x;
    return FeedTheCharacter() && MakeTheCharacterIll() && CureTheCharacter() && DressTheCharacter() &&
           GiveTheCharacterACup() && SeatTheCharacter() && PanTo(start);
}

bool Tour::FeedTheCharacter() {
    if (!FeedWith(APPLE, BITE_FRAMES)) return false;
    // FeedWith has already found the character, its face and its mouth, so the lookup is used here
    // without a test.
    const Face& face = *ReactingCharacter()->face;
    // Chewing shows as a mouth scaled away from 1. A scale of 1.005 is within the tolerance and
    // counts as still, while 1.05 counts as chewing.
    if (face.state != Face::State::Eat || !face.mouth ||
        std::fabs(face.mouth->GetLocalScale().x - NO_SCALE) < SCALE_TOLERANCE) {
        return Fail("feeding: the character does not chew the apple");
    }
    return Shoot("scene1-eating");
}

bool Tour::MakeTheCharacterIll() {
    // No fixed number of frames is given here, because the wait below ends on the face's own
    // state.
    if (!FeedWith(TOADSTOOL, 0)) return false;
    CharacterItem* character = ReactingCharacter();
    if (!WaitUntil("making ill: waiting for the chewing to end",
                   [character] { return character->face->state != Face::State::Eat; })) {
        return false;
    }
    if (!LooksIll(*character)) return Fail("making ill: the toadstool did not make the character look ill");
    return PanTo(character->GetPosition().x) && Shoot("scene1-ill");
}

bool Tour::CureTheCharacter() {
    if (!FeedWith(PILL, 0)) return false;
    CharacterItem* character = ReactingCharacter();
    // Read directly after the drop, while the countdown should still be running; the wait below
    // ends when the illness is gone.
    if (character->waitCure <= 0) return Fail("curing: the pill started no cure");
    if (!WaitUntil("curing: waiting for the cure", [character] { return !character->isIll; })) return false;
    Frames(SPARKLE_FRAMES);
    const Face& face = *character->face;
    if (face.isIll || face.state != Face::State::Happy) return Fail("curing: the cured character does not smile");
    if (!Engine::World::Current().Find(CURE_SPARKLE)) return Fail("curing: no sparkle shows");
    return Shoot("scene1-cured");
}

bool Tour::DressTheCharacter() {
    CharacterItem* character = ReactingCharacter();
    // Without a character both lookups give null, so the single test below covers that case too.
    BaseItem* hat = character ? NearestLooseThing(HAT, *character) : nullptr;
    BaseItem* glasses = character ? NearestLooseThing(GLASSES, *character) : nullptr;
    if (!hat || !glasses || !character->head || !character->face) {
        return Fail("dressing: no character with a head, no hat or no glasses at home");
    }
    if (!DropOntoZone(*hat, character->head->transform.Get(), SETTLE_FRAMES) ||
        !DropOntoZone(*glasses, character->face->transform.Get(), SETTLE_FRAMES)) {
        return false;
    }
    // Checked after both drops, so a hat that came off while the glasses were put on is noticed as
    // well.
    if (!HangsOn(hat, *character, AttachType::PutHead) || !HangsOn(glasses, *character, AttachType::PutFace)) {
        return Fail("dressing: the character does not wear the hat on its head and the glasses on its face");
    }
    return PanTo(character->GetPosition().x) && Shoot("scene1-dressed");
}

bool Tour::GiveTheCharacterACup() {
    CharacterItem* character = ReactingCharacter();
    BaseItem* cup = character ? NearestLooseThing(CUP, *character) : nullptr;
    const Hand* hand = character ? character->GetRightHand() : nullptr;
    if (!cup || !hand) return Fail("giving a cup: no character with a right hand or no cup at home");
    if (!DropOntoZone(*cup, hand->lowerArm.Get(), SETTLE_FRAMES)) return false;
    // The cup is aimed at the right lower arm, yet either hand is accepted as the holder.
    if (!HoldsInAHand(*character, cup)) return Fail("giving a cup: the character does not hold the cup in a hand");
    return PanTo(character->GetPosition().x) && Shoot("scene1-cup");
}

bool Tour::SeatTheCharacter() {
    CharacterItem* character = ReactingCharacter();
    BaseItem* bench = character ? NearestLooseThing(BENCH, *character) : nullptr;
    if (!bench || !bench->CanSit(character)) return Fail("seating: no character or no bench with room at home");
    // The aim is for the character's position, not for the middle of its collider. With a bench at
    // y 2 and a sitY of 1 the character is let go at y 2.5, half a unit under the seat's height of
    // 3.
    const Engine::Vector2 feet = bench->GetPosition().XY() + Engine::Vector2{0, character->sitY - SEAT_DROP_DEPTH};
    if (!HoldOver(*character, feet) || !Release(*character, SETTLE_FRAMES)) return false;
    if (character->parentItem.Get() != bench || character->attachType != AttachType::Sit) {
        return Fail("seating: the character does not sit on the bench");
    }
    // Sitting down changes the character's parent, and what it wears and holds has to come along.
    // A thing that is no longer a child comes back as null and fails the test.
    if (!HangsOn(ChildOfKind(*character, HAT), *character, AttachType::PutHead) ||
        !HangsOn(ChildOfKind(*character, GLASSES), *character, AttachType::PutFace) ||
        !HoldsInAHand(*character, ChildOfKind(*character, CUP))) {
        return Fail("seating: the seated character lost its hat, its glasses or its cup");
    }
    return PanTo(character->GetPosition().x) && Shoot("scene1-seated");
}

// Drops the nearest loose thing of the kind on the mouth and lets the given number of frames pass
// after the release. Success means that the scene no longer knows the item.
bool Tour::FeedWith(const std::string& kind, int frames) {
    CharacterItem* character = ReactingCharacter();
    BaseItem* food = character ? NearestLooseThing(kind, *character) : nullptr;
    if (!food || !character->face || !character->face->mouth) {
        return Fail("feeding " + kind + ": no character with a mouth or no " + kind + " at home");
    }
    // Taken before the drop, because an eaten item leaves the scene and its pointer must not be
    // used afterwards.
    const std::uint32_t index = food->GetIndex();
    if (!DropOntoZone(*food, character->face->mouth.Get(), frames)) return false;
    if (Scene::Instance()->GetItem(index)) return Fail("feeding " + kind + ": the character did not eat it");
    return true;
}

bool Tour::DropOntoZone(BaseItem& item, const Engine::Transform* zone, int frames) {
    const Engine::BoxCollider2D* box = BoxOf(zone);
    if (!box || !item.coll) return Fail("dropping " + item.itemData().id + ": no zone or no collider to meet it");
    if (!Reach(item)) return false;
    // The item is placed by its position, but its collider has to meet the zone. With the position
    // at (3, 1) and the collider's middle at (3, 1.5) the lift is (0, 0.5), so a zone centred on
    // (5, 4) gives a target of (5, 3.5).
    const Engine::Vector2 lift = MiddleOf(*item.coll) - item.GetPosition().XY();
    return HoldOver(item, MiddleOf(*box) - lift) && Release(item, frames);
}

// A disabled collider on an item with a parent is taken to mean a closed holder, which is tapped
// and then waited for. An item without a parent passes unchanged. The collider must exist, which
// DropOntoZone checks first.
bool Tour::Reach(const BaseItem& item) {
    BaseItem* holder = item.parentItem.Get();
    if (item.coll->IsEnabled() || !holder) return true;
    return TapOn(*holder) && WaitUntil("opening the " + holder->itemData().id + " to reach the " + item.itemData().id,
                                       [&item] { return item.coll->IsEnabled(); });
}

bool Tour::HoldOver(BaseItem& item, Engine::Vector2 target) {
    const auto* camera = Game::Manager::CameraManager::Instance();
    // Converts a share of the screen into world units: 1280 pixels at 0.01 units each give a reach
    // of 3.2.
    const float reach = KEEP_IN_VIEW_SHARE * static_cast<float>(Engine::Screen::GetWidth()) * camera->pixelWSize;
    const float from = item.GetPosition().x;
    // The pan stops short so that the item stays on screen to be picked up: from x 10 with a reach
    // of 3.2, a target at 20 pans to 13.2 and one at 12 pans to 12. The remaining way is scrolled
    // with the item in hand. AimAt comes last because scrolling moves the finger.
    if (!PanTo(std::clamp(target.x, from - reach, from + reach)) || !TakeForDrop(item) || !ScrollTowards(target)) {
        return false;
    }
    AimAt(item, target);
    return true;
}

// Carries the held item to a screen edge and runs frames until the target is inside the band. At a
// width of 1280 a target at pixel 1000 has a share of 0.78, so the finger goes to 1216; one at
// pixel 200 sends it to 64.
bool Tour::ScrollTowards(Engine::Vector2 target) {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    const auto* camera = Game::Manager::CameraManager::Instance();
    int still = 0;
    for (int frame = 0; frame < MAX_SCROLL_FRAMES && still < MAX_STILL_FRAMES; ++frame) {
        // Worked out anew for each frame, as the target's place on the screen shifts with the
        // camera.
        const float share = ScreenOf({target.x, target.y, 0}).x / width;
        if (share >= BAND_LOW && share <= BAND_HIGH) {
            MoveFinger({width / 2, fingerAt.y}, BACK_FROM_EDGE_FRAMES);
            return true;
        }
        const float before = camera->GetPosition().x;
        fingerAt.x = (share > BAND_HIGH ? EDGE_HIGH : EDGE_LOW) * width;
        Engine::Input::PointerMove(TOUCH_FINGER, fingerAt);
        runner.Frame(FRAME_DELTA);
        // Any movement resets the count, so a camera that is slow to start has ten frames to get
        // going.
        still = camera->GetPosition().x == before ? still + 1 : 0;
    }
    return Fail("carrying to " + Text(target) + ": the camera did not scroll it into view");
}
