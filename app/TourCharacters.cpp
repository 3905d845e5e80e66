/*
 * Plays the storage box of one place through with a simulated finger: open it, scroll its shelf,
 * let the shelf go, pull a character out, swing it and let it land. StorageBoxInPlace chains the
 * steps with &&, so the first failure ends the run. A step starts from what the previous one left
 * behind: fingerAt says where the finger is, and draggedIndex is how the last two steps find the
 * held character. The finger also stays down from one step to the next, between ScrollTheShelf and
 * LetTheShelfGo and from TakeACharacterOut until the landing, so the steps can't be reordered or
 * run alone.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/LimbSwing.h"
#include "app/Tour.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Device.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"
#include "game/main/view/StorageBox.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Main::View::Scene;
using Game::Main::View::StorageBox;

// The names the box gives its button.
constexpr const char* OPEN_BUTTON = "Open";
// The name doubles as the box's state: OpenTheStorageBox wants "Open" before its tap, and OpenBox
// wants "Close" after it.
constexpr const char* CLOSE_BUTTON = "Close";
constexpr const char* BOX_AREA = "Area";
// The slide takes half a second.
constexpr int BOX_SLIDE_FRAMES = 36;
constexpr int LEAST_CHARACTERS_IN_VIEW = 3;
// The shelf is pushed up by this share of the screen's height, and must follow by at least a unit.
constexpr float SHELF_STROKE_SHARE = 0.4f;
constexpr int SHELF_STROKE_MOVES = 12;
constexpr int SHELF_HOLD_FRAMES = 30;
constexpr float LEAST_SCROLL = 1;
constexpr int SHELF_SETTLE_FRAMES = 180;
// Samples along one side of the area, so FreeSpotInBox tries 9 * 9 = 81 points.
constexpr int SPOT_SAMPLES = 9;
// A taken character leaves the box's area this far left of it.
constexpr float OUT_OF_BOX_PIXELS = 30;
constexpr int OUT_OF_BOX_FRAMES = 6;
// Then it is pulled to this share of the screen's width, fast enough for its limbs to swing: each half of the
// pull takes this many frames.
constexpr float LANDING_SHARE = 0.45f;
constexpr int SWING_FRAMES = 12;
constexpr int HOLD_FRAMES = 30;
// A fall flings the arms up; they are at rest again within this.
constexpr int LIMBS_REST_FRAMES = 90;

// Null unless the game runs, the scene's open flag is set and the button already offers to close.
// The steps after the opening fetch the box through this again instead of keeping a pointer. The
// scene owns the box.
StorageBox* OpenBox() {
    Scene* scene = Scene::Instance();
    StorageBox* box = scene->storageBox.get();
    if (!scene->isGameStart || !box || !box->btn || !scene->isSBOpen) return nullptr;
    return box->btn->GetName() == CLOSE_BUTTON ? box : nullptr;
}

// Null goes on to BoxOf when the box has no floor, so callers must test the result before using
// it.
const Engine::BoxCollider2D* BoxArea(const StorageBox& box) {
    return Tour::BoxOf(box.floor ? box.floor->Find(BOX_AREA) : nullptr);
}

// Turns shares of the area's size into a world point: u and v of 0 give the collider's offset,
// -0.5 and 0.5 its edges. With offset x 1 and width 4, u = -0.5 is local x 1 - 2 = -1, which the
// transform then takes to the world.
Engine::Vector2 AreaPoint(const Engine::BoxCollider2D& area, float u, float v) {
    const Engine::Vector2 offset = area.GetOffset();
    const Engine::Vector2 size = area.GetSize();
    return area.GetTransform()->TransformPoint({offset.x + u * size.x, offset.y + v * size.y, 0}).XY();
}

}  // namespace

// Places other than the box's pass untouched. The pictures sit between the steps on purpose:
// "-box-scrolled" is taken while the finger still holds the shelf, "-character-swinging" halfway
// through the pull.
bool Tour::StorageBoxInPlace(const Place& place) {
    if (place.mapId != BOX_MAP_ID) return true;
    const std::string name = "scene" + std::to_string(place.mapId);
    return OpenTheStorageBox() && Shoot(name + "-box-open") && ScrollTheShelf() && Shoot(name + "-box-scrolled") &&
           LetTheShelfGo() && TakeACharacterOut() && SwingTheCharacter() && Shoot(name + "-character-swinging") &&
           LetTheCharacterLand() && Shoot(name + "-character-landed");
}

bool Tour::OpenTheStorageBox() {
    Scene* scene = Scene::Instance();
    StorageBox* box = scene->storageBox.get();
    if (!scene->isGameStart || !box || !box->btn) return Fail("opening the storage box: no box in a running scene");
    if (box->btn->GetName() != OPEN_BUTTON) return Fail("opening the storage box: it is not closed");
    TapAt(ScreenOf(box->btn->GetTransform()->GetPosition()));
    Frames(BOX_SLIDE_FRAMES);
    // The comparison is exact, so a slide that has not reached its end value fails even if the
    // button has changed its name.
    if (!OpenBox() || box->difValX != Scene::sbOpenX) return Fail("opening the storage box: it did not slide open");
    // Empty entries of the list are skipped, not counted as missing characters.
    const auto inView = std::count_if(box->items.begin(), box->items.end(), [](const auto& character) {
        return character && InView(character->model->GetPosition());
    });
    if (inView < LEAST_CHARACTERS_IN_VIEW) {
        return Fail("opening the storage box: " + std::to_string(inView) + " characters in view");
    }
    return true;
}

// Points on the screen's very edge count as in view.
bool Tour::InView(Engine::Vector3 world) {
    const Engine::Vector2 screen = ScreenOf(world);
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(Engine::Screen::GetWidth()) &&
           screen.y <= static_cast<float>(Engine::Screen::GetHeight());
}

// A point of the box's area in view with no item under it, nearest the screen's middle height.
std::optional<Engine::Vector2> Tour::FreeSpotInBox(const StorageBox& box) {
    const Engine::BoxCollider2D* area = BoxArea(box);
    if (!area) return std::nullopt;
    std::optional<Engine::Vector2> nearest;
    const float middle = WorldOf({0, static_cast<float>(Engine::Screen::GetHeight()) / 2}).y;
    // One index walks the whole grid: i % 9 is the column and i / 9 the row, so i = 40 is column
    // 4, row 4, the centre.
    for (int i = 0; i < SPOT_SAMPLES * SPOT_SAMPLES; ++i) {
        // The half puts the sample in the middle of its cell, off the area's edges: column 0 gives
        // 0.5 / 9 - 0.5, about -0.44, and column 4 gives 0.
        const float u = (0.5f + static_cast<float>(i % SPOT_SAMPLES)) / SPOT_SAMPLES - 0.5f;
        const float v = (0.5f + static_cast<float>(i / SPOT_SAMPLES)) / SPOT_SAMPLES - 0.5f;
        const Engine::Vector2 point = AreaPoint(*area, u, v);
        // A ray without direction asks what lies at the point itself.
        if (!InView({point.x, point.y, 0}) ||
            !Engine::Physics2D::RaycastAll(point, {0, 0}, QUERY_LENGTH, ITEM_MASK).empty()) {
            continue;
        }
        // On a tie the earlier sample stays.
        if (!nearest || std::fabs(point.y - middle) < std::fabs(nearest->y - middle)) nearest = point;
    }
    return nearest;
}

// Presses on a spot with no item under it, so that the push moves the shelf and takes no
// character. On success the finger is still down; LetTheShelfGo lifts it.
bool Tour::ScrollTheShelf() {
    StorageBox* box = OpenBox();
    if (!box) return Fail("scrolling the shelf: the box is not open");
    const std::optional<Engine::Vector2> spot = FreeSpotInBox(*box);
    if (!spot) return Fail("scrolling the shelf: every spot of the box in view is taken");
    const float from = box->GetBoxY();
    fingerAt = ScreenOf({spot->x, spot->y, 0});
    Engine::Input::PointerDown(TOUCH_FINGER, fingerAt);
    // The press gets a frame of its own before the finger starts to move.
    runner.Frame(FRAME_DELTA);
    const float stroke = SHELF_STROKE_SHARE * static_cast<float>(Engine::Screen::GetHeight());
    MoveFinger(fingerAt + Engine::Vector2{0, stroke}, SHELF_STROKE_MOVES);
    Frames(SHELF_HOLD_FRAMES);
    // Signed, so a shelf that went down fails as well: from 2 to 2.6 is too little, from 2 to 3.5
    // passes.
    if (box->GetBoxY() - from < LEAST_SCROLL) {
        return Fail("scrolling the shelf: it went from " + std::to_string(from) + " to " +
                    std::to_string(box->GetBoxY()));
    }
    return true;
}

bool Tour::LetTheShelfGo() {
    StorageBox* box = OpenBox();
    if (!box) return Fail("letting the shelf go: the box is not open");
    Engine::Input::PointerUp(TOUCH_FINGER, fingerAt);
    Scene* scene = Scene::Instance();
    // The release must be processed before the move type is read, or a Static left from earlier
    // could end the wait at once.
    runner.Frame(FRAME_DELTA);
    for (int frame = 0; frame < SHELF_SETTLE_FRAMES && scene->sbMoveType != Scene::StorageBoxMoveType::Static;
         ++frame) {
        runner.Frame(FRAME_DELTA);
    }
    const float y = box->GetBoxY();
    // Static alone is not enough: y must also be a height that CalBoxStaticY leaves as it is. This
    // catches both a shelf that stopped off its resting place and a wait that ran out of frames.
    if (scene->sbMoveType != Scene::StorageBoxMoveType::Static || y != box->CalBoxStaticY(y)) {
        return Fail("letting the shelf go: it did not come to rest, at " + std::to_string(y));
    }
    return true;
}

bool Tour::TakeACharacterOut() {
    StorageBox* box = OpenBox();
    const Engine::BoxCollider2D* area = box ? BoxArea(*box) : nullptr;
    if (!area) return Fail("taking a character out: the box is not open");
    const float middle = static_cast<float>(Engine::Screen::GetHeight()) / 2;
    BaseItem* nearest = nullptr;
    std::optional<Engine::Vector2> grip;
    // Picks the character that can be gripped nearest the screen's middle height. Those fully
    // covered by other items or gripped outside the view are passed over; nearest and grip change
    // together, so one is set exactly when the other is.
    for (const auto& held : box->items) {
        BaseItem* character = held.Get();
        const std::optional<Engine::Vector2> point = character ? UncoveredPoint(*character) : std::nullopt;
        if (!point || !InView({point->x, point->y, 0})) continue;
        if (!grip || std::fabs(ScreenOf({point->x, point->y, 0}).y - middle) <
                         std::fabs(ScreenOf({grip->x, grip->y, 0}).y - middle)) {
            nearest = character;
            grip = point;
        }
    }
    if (!nearest) return Fail("taking a character out: no character of the box is in view");
    if (!TakeAt(*nearest, ScreenOf({grip->x, grip->y, 0}))) return false;
    // The area's left edge in screen pixels; just x is used. With the edge at 900 the finger goes
    // to 870, at its present height.
    const float boxLeft = ScreenOf({AreaPoint(*area, -0.5f, 0).x, 0, 0}).x;
    MoveFinger({boxLeft - OUT_OF_BOX_PIXELS, fingerAt.y}, OUT_OF_BOX_FRAMES);
    // Both records must agree: the box's list has dropped the character, and its archive has moved
    // it to the scene's layer.
    const bool stacked = std::find(box->items.begin(), box->items.end(), nearest) != box->items.end();
    if (stacked || nearest->archiveData->layer != Scene::LAYER_SCENE) {
        return Fail("taking a character out: " + nearest->itemData().id + " stayed in the box");
    }
    return true;
}

// Makes the first half of the pull and tests the limbs straight after it, with no frames in
// between in which the swing could fade. On a screen 1000 wide with the finger at 870, the goal is
// 450 and the stop is 660. The character stays held.
bool Tour::SwingTheCharacter() {
    auto* character = dynamic_cast<CharacterItem*>(Scene::Instance()->GetItem(draggedIndex));
    if (!character || !character->isDrag) return Fail("swinging a character: none is held");
    const Engine::Vector2 landing{LANDING_SHARE * static_cast<float>(Engine::Screen::GetWidth()), fingerAt.y};
    MoveFinger(fingerAt + (landing - fingerAt) * 0.5f, SWING_FRAMES);
    if (!LimbSwing::IsSeen(*character)) {
        return Fail("swinging a character: the limbs of " + character->itemData().id + " hang still in the pull");
    }
    return true;
}

// Finishes the pull, holds still so that the character is not thrown, then lets go. Landing means
// standing free: no parent item, the scene's layer and the current map.
bool Tour::LetTheCharacterLand() {
    BaseItem* character = Scene::Instance()->GetItem(draggedIndex);
    if (!character || !character->isDrag) return Fail("landing a character: none is held");
    MoveFinger({LANDING_SHARE * static_cast<float>(Engine::Screen::GetWidth()), fingerAt.y}, SWING_FRAMES);
    Frames(HOLD_FRAMES);
    if (!LetTheItemGo()) return false;
    if (character->parentItem || character->archiveData->layer != Scene::LAYER_SCENE ||
        character->archiveData->mapId != Scene::Instance()->GetMapId()) {
        return Fail("landing a character: " + character->itemData().id + " does not stand in the place");
    }
    Frames(LIMBS_REST_FRAMES);
    return true;
}
