/*
 * Leads the game through its views and places with a scripted finger, takes screenshots on the way
 * and checks what became of the items it moved. Play chains its steps with &&, so the first to
 * fail ends the tour and leaves its reason in failure. A step queues pointer input and then runs
 * frames for the game to react in. fingerAt carries the finger from press to lift, while
 * draggedIndex, takenFrom and droppedAt follow one item from its first drag to the check on the
 * second visit. Items are placed in world units and fingers in pixels; ScreenOf and WorldOf
 * convert through the main camera.
 */
#include "app/Tour.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameScreen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/ViewRect.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ErrorScreen.h"
#include "engine/ui/Image.h"
#include "game/core/ClientConfig.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/PromoView.h"
#include "game/main/view/Scene.h"
#include "game/main/view/ValidationView.h"
#include "game/managers/CameraManager.h"
#include "game/managers/UIManager.h"

namespace {

constexpr int AGE_GATE_FOR_RECOMMENDATIONS = 3;
constexpr const char* BIRTH_YEAR_KEYS[] = {"1", "9", "8", "5"};
// The icons arrive over HTTP in real time, which the fixed frame step does not wait for, so this
// wait sleeps between its frames.
constexpr int ICON_WAIT_PAUSE_MS = 5;
constexpr const char* APP_ROWS = "PromoView/Content/ScrollView/Viewport/Content";

struct SampleApp {
    const char* id;
    const char* title;
    const char* description;
    int star;
    // A picture of the game's data standing in for the app's icon.
    const char* iconFile;
};

constexpr SampleApp SAMPLE_APPS[] = {
    {"demo.garden", "Garden Friends", "Grow flowers with the bees", 5, "assets/sprite/items/art/pottedflower.png"},
    {"demo.sunny", "Sunny Days", "Paint the sky and chase the clouds", 4, "assets/ui/views/art/sun_face.png"},
    {"demo.clock", "Tick Tock", "Learn the time with a friendly clock", 3, "assets/sprite/maps/art/clock.png"},
};

using Game::Component::BaseItem;
using Game::Main::View::Scene;

// A pull covers this share of the screen's width, away from the edges that scroll the camera.
constexpr float PULL_SHARE = 0.35f;
// An item taken inside this band is still well on the screen after a pull: from 0.25 of the width
// it ends at 0.6, from 0.75 at 0.4.
constexpr float PULL_ZONE_MIN = 0.25f;
constexpr float PULL_ZONE_MAX = 0.75f;
constexpr int PULL_FRAMES = 30;
// Enough for a dragged item to catch up with the finger and finish its zoom, or a released one to settle.
constexpr int SETTLE_FRAMES = 30;
// The background is pressed this high up the screen, above the rooms' furniture.
constexpr float BACKGROUND_HEIGHT = 0.92f;
constexpr int STROKE_MOVES = 12;
constexpr int MAX_STROKES = 20;
constexpr float PAN_TOLERANCE = 0.05f;
constexpr float DROP_TOLERANCE = 0.001f;
// In world units; an item that ends nearer than this to where it was taken counts as not moved.
constexpr float LEAST_PULL = 1;
constexpr int SAMPLES_PER_SIDE = 5;
// Dragged items scroll the camera near the screen's edges, so drops stay within this share of its width.
constexpr float DROP_ZONE_MIN = 0.21f;
constexpr float DROP_ZONE_MAX = 0.79f;
constexpr int DROP_AIMS = 2;
// A fall, its bounces or the bin's swallow end within this.
constexpr int DROP_SETTLE_FRAMES = 120;
constexpr const char* COMBINED_ITEM = "appleslices";
constexpr const char* COMBINED_WITH = "cup";
constexpr const char* COMBINED_RESULT = "applejuice";
constexpr const char* THROWN_ITEM = "apple";
constexpr const char* BIN = "trashcan";
constexpr const char* SHELF = "shelf";
constexpr const char* SHELVED_ITEM = "pottedflower";
constexpr const char* POND = "pond";
constexpr const char* FLOATING_ITEM = "duck";
// Above the point, so the released item overlaps what it is dropped on and falls the last bit.
constexpr float COMBINE_HEIGHT = 0.2f;
constexpr float BIN_HEIGHT = 0.1f;
constexpr float PLACE_HEIGHT = 0.3f;
constexpr float SHELF_SIDE_STEP = -0.35f;
constexpr float PLACE_TOLERANCE = 0.02f;

// The collider is expected on a child of the object that carries the BaseItem, so the search goes
// to its parent. A collider without a parent, or under something else, gives null.
BaseItem* ItemOf(const Engine::RaycastHit2D& hit) {
    Engine::Transform* holder = hit.collider->GetTransform()->GetParent();
    return holder ? holder->GetGameObject()->GetComponent<BaseItem>() : nullptr;
}

// The free draggable item of the scene layer nearest the middle of the view, away from its edges.
BaseItem* FreeItemNearTheMiddle() {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    BaseItem* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& held : Scene::Instance()->items) {
        BaseItem* item = held.Get();
        // The item has to stand alone, with no parent item and no children, and it needs a model,
        // because the press is aimed at the model's position.
        if (!item || !item->CanDrag() || item->IsCharacter() || item->parentItem || item->HasChildItems() ||
            !item->model || item->archiveData->layer != Scene::LAYER_SCENE) {
            continue;
        }
        const Engine::Vector2 screen = Tour::ScreenOf(item->model->GetPosition());
        // Only the sideways distance counts, as the pull that follows is horizontal.
        const float distance = std::fabs(screen.x - width / 2);
        if (screen.x < PULL_ZONE_MIN * width || screen.x > PULL_ZONE_MAX * width || distance >= nearestDistance) {
            continue;
        }
        nearest = item;
        nearestDistance = distance;
    }
    return nearest;
}

// The middle of the top edge of a box collider, in the world.
Engine::Vector2 TopOf(const Engine::BoxCollider2D& box) {
    // Worked out in the box's own space and then transformed: an offset of 0.5 and a height of 2
    // put the top at a local y of 1.5.
    const Engine::Vector3 local{box.GetOffset().x, box.GetOffset().y + box.GetSize().y / 2, 0};
    return box.GetTransform()->TransformPoint(local).XY();
}

// The top of the highest surface of a platform's areas.
std::optional<Engine::Vector2> HighestSurfaceTop(const BaseItem& platform) {
    // Stays empty when no area has a surface with a box, which the caller must test for.
    std::optional<Engine::Vector2> highest;
    for (const auto& area : platform.platforms) {
        if (!area) continue;
        for (Engine::Transform* surface : area->Children()) {
            const auto* box = surface->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
            if (!box) continue;
            const Engine::Vector2 top = TopOf(*box);
            if (!highest || top.y > highest->y) highest = top;
        }
    }
    return highest;
}

// The middle of a platform's first area.
std::optional<Engine::Vector2> AreaMiddle(const BaseItem& platform) {
    for (const auto& area : platform.platforms) {
        // BoxOf gives null for an area that is gone or has no box, and the next area is tried.
        if (const Engine::BoxCollider2D* box = Tour::BoxOf(area.Get())) return Tour::MiddleOf(*box);
    }
    return std::nullopt;
}

}  // namespace

Tour::Tour(Engine::Runner& runner) : runner(runner) {}

BaseItem* Tour::NearestItem(const std::string& kindId, Engine::Vector2 point, bool onlyFree) {
    // An item with a parent item sits on or in another one; onlyFree passes it over.
    return NearestWhere(point, [&kindId, onlyFree](const BaseItem& item) {
        return item.itemData().id == kindId && !(onlyFree && item.parentItem);
    });
}

// Gives null when nothing fits, so callers test the result before use. Items without a model are
// left out here, which lets the later steps use item.model unchecked. The distance is taken over x
// and y in the world, and of two equally near items the earlier in the scene's list stays.
BaseItem* Tour::NearestWhere(Engine::Vector2 point, const std::function<bool(const BaseItem&)>& fits) {
    BaseItem* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& held : Scene::Instance()->items) {
        BaseItem* item = held.Get();
        if (!item || !item->model || !fits(*item)) continue;
        const float distance = (item->GetPosition().XY() - point).Length();
        if (distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Holds for the camera's present position only, so a point has to be converted again after a pan.
// A main camera must exist.
Engine::Vector2 Tour::ScreenOf(Engine::Vector3 world) { return Engine::Camera::Main()->WorldToScreen(world); }

Engine::Vector2 Tour::MiddleOf(const Engine::BoxCollider2D& box) {
    return box.GetTransform()->TransformPoint({box.GetOffset().x, box.GetOffset().y, 0}).XY();
}

const Engine::BoxCollider2D* Tour::BoxOf(const Engine::Transform* node) {
    return node ? node->GetGameObject()->GetComponent<Engine::BoxCollider2D>() : nullptr;
}

Engine::Vector2 Tour::WorldOf(Engine::Vector2 screen) { return Engine::Camera::Main()->ScreenToWorld(screen).XY(); }

std::string Tour::Text(Engine::Vector2 point) {
    return std::string("(").append(std::to_string(point.x)).append(", ").append(std::to_string(point.y)).append(")");
}

// Finds a point where each collider hit belongs to the item itself or to an item that contains it.
// The test for an empty hit list is needed because all_of accepts an empty range.
std::optional<Engine::Vector2> Tour::UncoveredPoint(const BaseItem& item) {
    return PointOf(item, [&item](const std::vector<Engine::RaycastHit2D>& hits) {
        return !hits.empty() && std::all_of(hits.begin(), hits.end(), [&](const auto& hit) {
            const BaseItem* under = ItemOf(hit);
            return under == &item || (under && under->ContainsChild(&item));
        });
    });
}

std::optional<Engine::Vector2> Tour::GripPoint(const BaseItem& item) {
    if (std::optional<Engine::Vector2> uncovered = UncoveredPoint(item)) return uncovered;
    // The fallback lets other items lie at the point, as long as the first hit whose item can be
    // touched belongs to this one.
    return PointOf(item, [&item](const std::vector<Engine::RaycastHit2D>& hits) {
        const auto taken = std::find_if(hits.begin(), hits.end(), [](const auto& hit) {
            const BaseItem* under = ItemOf(hit);
            return under && under->CanTouch();
        });
        return taken != hits.end() && ItemOf(*taken) == &item;
    });
}

// Tries points spread over the item's collider and returns the first whose hits the given test
// accepts. The item needs a model as well as a collider; without a collider there is no point.
std::optional<Engine::Vector2> Tour::PointOf(
    const BaseItem& item, const std::function<bool(const std::vector<Engine::RaycastHit2D>&)>& takes) {
    if (!item.coll) return std::nullopt;
    const Engine::BoxCollider2D& box = *item.coll;
    for (int i = 0; i < SAMPLES_PER_SIDE * SAMPLES_PER_SIDE; ++i) {
        // Each sample is the middle of a cell in a 5 by 5 grid, as a share of the box's size
        // counted from its centre. For i = 7, column 2 and row 1, u is 2.5 / 5 - 0.5 = 0 and v is
        // 1.5 / 5 - 0.5 = -0.2.
        const float u = (0.5f + static_cast<float>(i % SAMPLES_PER_SIDE)) / SAMPLES_PER_SIDE - 0.5f;
        const float v = (0.5f + static_cast<float>(i / SAMPLES_PER_SIDE)) / SAMPLES_PER_SIDE - 0.5f;
        const Engine::Vector2 offset = box.GetOffset();
        const Engine::Vector2 size = box.GetSize();
        const Engine::Vector3 local{offset.x + u * size.x, offset.y + v * size.y, 0};
        const Engine::Vector2 point = item.model->TransformPoint(local).XY();
        if (takes(Engine::Physics2D::RaycastAll(point, {0, 0}, QUERY_LENGTH, ITEM_MASK))) return point;
    }
    return std::nullopt;
}

bool Tour::Play(const std::string& screenshotFolder) {
    folder = screenshotFolder;
    if (!Engine::FileSystem::CreateDirectories(folder)) return Fail("the folder " + folder + " cannot be made");
    if (!WaitForTitle() || !Shoot("title") || !TapStart() || !WaitForMap() || !Shoot("map")) {
        return false;
    }
    for (const Place& place : PLACES) {
        // Each round starts on the map and has to end there, or the next TapPlace finds no button.
        // DragAndPan and DropsInPlace succeed at once in a place they have nothing to do in, so
        // the chain is the same for all places.
        if (!TapPlace(place) || !WaitForScene() || !Shoot("scene" + std::to_string(place.mapId)) ||
            !DragAndPan(place) || !DropsInPlace(place) || !DressingInPlace(place) || !StorageBoxInPlace(place) ||
            !ContainersInPlace(place) || !CharacterThingsInPlace(place) || !ReactionsInPlace(place) || !TapGameBack() ||
            !WaitForMap()) {
            return false;
        }
    }
    // The second visit to the drag place comes after the whole round, so the dropped item must
    // have kept its spot while other places were shown.
    return RevisitDragPlace() && TapMapBack() && WaitForTitle() && VisitRecommendations();
}

bool Tour::DragAndPan(const Place& place) {
    if (place.mapId != DRAG_MAP_ID) return true;
    const std::string name = "scene" + std::to_string(place.mapId);
    // Noted before anything moves the camera, so that the last PanTo can bring the view back for
    // the steps that follow.
    const float start = Game::Manager::CameraManager::Instance()->GetPosition().x;
    // The largest float asks for the far right end; PanTo relies on CalculateX to turn it into a
    // position the camera can reach.
    return TakeAnItem() && PullTheItemAcross() && Shoot(name + "-held") && LetTheItemGo() && Shoot(name + "-dropped") &&
           PanTo(std::numeric_limits<float>::max()) && Shoot(name + "-far-end") && PanTo(start);
}

bool Tour::DropsInPlace(const Place& place) {
    if (place.mapId == DRAG_MAP_ID) return CombineAtHome() && ThrowAwayAtHome() && PutOnTheShelfAtHome();
    if (place.mapId == PARK_MAP_ID) return PutIntoThePond() && TapTheParkToys();
    if (place.mapId == CLINIC_MAP_ID) {
        return LieDownInTheClinic() && PlatformsInClinicAndSalon() && TouchTheBaby() && LayTheBabyInItsCot();
    }
    if (place.mapId == BOX_MAP_ID) return CreatorsInShop(place);
    return true;
}

bool Tour::CombineAtHome() {
    BaseItem* slices = NearestItem(COMBINED_ITEM, {}, true);
    // The cup nearest to the slices is chosen, because DropItemOnto needs both in one view.
    BaseItem* cup = slices ? NearestItem(COMBINED_WITH, slices->GetPosition().XY(), true) : nullptr;
    if (!slices || !cup) return Fail("combining: no free " + std::string(COMBINED_ITEM) + " and " + COMBINED_WITH);
    // The index is kept instead of the pointer, as the drop may put another item in the cup's
    // place. The juice is then expected under the cup's index.
    const std::uint32_t cupIndex = cup->GetIndex();
    if (!DropItemOnto(*slices, cup->GetPosition().XY() + Engine::Vector2{0, COMBINE_HEIGHT})) return false;
    BaseItem* result = Scene::Instance()->GetItem(cupIndex);
    if (!result || result->itemData().id != COMBINED_RESULT) {
        return Fail("combining: the " + std::string(COMBINED_WITH) + " did not become " + COMBINED_RESULT);
    }
    return Shoot("scene1-combined");
}

bool Tour::ThrowAwayAtHome() { return ThrowAway(BIN, THROWN_ITEM, "scene1-bin"); }

bool Tour::ThrowAway(const std::string& binKind, const std::string& thingKind, const std::string& shot) {
    BaseItem* bin = NearestItem(binKind, {}, false);
    // Without a bin there is no search and thing stays null, so the one check below covers both.
    BaseItem* thing = bin ? NearestItem(thingKind, bin->GetPosition().XY(), false) : nullptr;
    if (!thing) return Fail("throwing away: no " + binKind + " or no " + thingKind);
    // Read before the drop: afterwards the item should be gone, and thing must not be used any
    // more.
    const std::uint32_t index = thing->GetIndex();
    const Engine::Vector2 opening = bin->GetDestroyPoint()->GetPosition().XY();
    if (!DropItemOnto(*thing, opening + Engine::Vector2{0, BIN_HEIGHT})) return false;
    if (Scene::Instance()->GetItem(index)) return Fail("throwing away: the " + binKind + " did not take the item");
    return Shoot(shot);
}

bool Tour::PutOnTheShelfAtHome() {
    BaseItem* shelf = NearestItem(SHELF, {}, false);
    BaseItem* item = shelf ? NearestItem(SHELVED_ITEM, shelf->GetPosition().XY(), true) : nullptr;
    const std::optional<Engine::Vector2> top = shelf ? HighestSurfaceTop(*shelf) : std::nullopt;
    if (!item || !top)
        return Fail("putting on the shelf: no shelf with a surface and no free " + std::string(SHELVED_ITEM));
    // The release is a little above the surface and left of its middle: a top at (2, 1) gives the
    // target (1.65, 1.3).
    const Engine::Vector2 target{top->x + SHELF_SIDE_STEP, top->y + PLACE_HEIGHT};
    if (!DropItemOnto(*item, target)) return false;
    // The parent alone is not enough, since a lower surface of the same shelf would give the same
    // parent; the height tells them apart.
    if (item->parentItem.Get() != shelf || std::fabs(item->GetPosition().y - top->y) > PLACE_TOLERANCE) {
        return Fail("putting on the shelf: " + item->itemData().id + " is not on the top shelf");
    }
    return Shoot("scene1-shelf");
}

bool Tour::PutIntoThePond() {
    BaseItem* pond = NearestItem(POND, {}, false);
    const std::optional<Engine::Vector2> water = pond ? AreaMiddle(*pond) : std::nullopt;
    BaseItem* duck = water ? NearestItem(FLOATING_ITEM, *water, true) : nullptr;
    if (!duck) return Fail("putting into the pond: no pond with water and no free " + std::string(FLOATING_ITEM));
    // Let go at the middle of the water itself, without the extra height used for the bin and the
    // shelf.
    if (!DropItemOnto(*duck, *water)) return false;
    if (!duck->inWater || duck->parentItem.Get() != pond) return Fail("putting into the pond: the duck does not float");
    return Shoot("scene5-water");
}

// Carries an item to a world point and lets it go there. Callers must not rely on the item
// afterwards without thought, because the drop may end its life; CombineAtHome and ThrowAway look
// it up by index instead.
bool Tour::DropItemOnto(BaseItem& item, Engine::Vector2 target) {
    const std::string kind = item.itemData().id;
    // The camera goes halfway between the two: an item at x 2 and a target at x 6 give 4, with
    // each 2 units from the middle.
    if (!PanTo((item.GetPosition().x + target.x) / 2)) return false;
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    // Near the end of a place the camera may not reach the halfway point, and the two may simply
    // be too far apart, so both are tested where they now are on the screen.
    for (const float x : {ScreenOf(item.model->GetPosition()).x, ScreenOf({target.x, target.y, 0}).x}) {
        if (x < DROP_ZONE_MIN * width || x > DROP_ZONE_MAX * width) {
            return Fail("dropping " + kind + ": it and " + Text(target) + " do not fit in one view");
        }
    }
    return TakeForDrop(item) && CarryOnto(item, target);
}

bool Tour::TakeForDrop(BaseItem& item) {
    const std::string kind = item.itemData().id;
    const std::optional<Engine::Vector2> grip = GripPoint(item);
    if (!grip) return Fail("dropping " + kind + ": other items cover it");
    fingerAt = ScreenOf({grip->x, grip->y, 0});
    Engine::Input::PointerDown(TOUCH_FINGER, fingerAt);
    // One frame hands the press to the game, and the item must be held by the end of it.
    runner.Frame(FRAME_DELTA);
    if (!item.isDrag) return Fail("dropping " + kind + ": it was not taken");
    return true;
}

bool Tour::CarryOnto(BaseItem& item, Engine::Vector2 target) {
    AimAt(item, target);
    return Release(item, DROP_SETTLE_FRAMES);
}

void Tour::AimAt(const BaseItem& item, Engine::Vector2 target) {
    // The lift of a taken item moves it off the finger, so the aim is corrected once it hangs still.
    for (int aim = 0; aim < DROP_AIMS; ++aim) {
        const Engine::Vector2 miss = target - item.GetPosition().XY();
        // The item's miss in the world is added to the finger's own world point, so it does not
        // matter where the item was gripped. With the item 0.5 to the right of the target, the
        // finger goes 0.5 to the left.
        const Engine::Vector2 aimAt = WorldOf(fingerAt) + miss;
        MoveFinger(ScreenOf({aimAt.x, aimAt.y, 0}), PULL_FRAMES);
        Frames(SETTLE_FRAMES);
    }
}

bool Tour::Release(const BaseItem& item, int frames) {
    const std::uint32_t index = item.GetIndex();
    Engine::Input::PointerUp(TOUCH_FINGER, fingerAt);
    // One frame takes in the lift and the rest let the item fall and settle.
    Frames(1 + frames);
    // Looked up again by the index read before the lift, because a drop can remove the item, as
    // the bin does. An item that is gone counts as let go.
    const BaseItem* left = Scene::Instance()->GetItem(index);
    if (left && left->isDrag) return Fail("dropping " + left->itemData().id + ": it is still held");
    return true;
}

bool Tour::RevisitDragPlace() {
    // The result is used without a check, so PLACES must contain DRAG_MAP_ID.
    const auto place = std::find_if(PLACES.begin(), PLACES.end(),
                                    [](const Place& candidate) { return candidate.mapId == DRAG_MAP_ID; });
    return TapPlace(*place) && WaitForScene() && CheckDroppedItem() && TapGameBack() && WaitForMap();
}

bool Tour::TakeAnItem() {
    if (!Scene::Instance()->isGameStart || !Engine::Camera::Main()) return Fail("taking an item: no scene runs");
    BaseItem* item = FreeItemNearTheMiddle();
    if (!item) return Fail("taking an item: no free draggable item in view");
    // Pressed right at the model's position, with no search for an uncovered point. If something
    // else lies there and is taken instead, TakeAt sees that this item is not dragged and fails.
    return TakeAt(*item, ScreenOf(item->model->GetPosition()));
}

// Stricter than TakeForDrop: the point must be uncovered, with no fallback to one shared with
// items that cannot be touched.
bool Tour::Take(BaseItem& item) {
    const std::optional<Engine::Vector2> grip = UncoveredPoint(item);
    if (!grip) return Fail("taking " + item.itemData().id + ": other items cover it");
    return TakeAt(item, ScreenOf({grip->x, grip->y, 0}));
}

bool Tour::TakeAt(BaseItem& item, Engine::Vector2 screen) {
    fingerAt = screen;
    // Noted before the press, because taking an item already shifts it and LetTheItemGo measures
    // the whole way from here.
    takenFrom = item.GetPosition().XY();
    Engine::Input::PointerDown(TOUCH_FINGER, fingerAt);
    runner.Frame(FRAME_DELTA);
    if (!item.isDrag) return Fail("taking an item: " + item.itemData().id + " was not taken");
    draggedIndex = item.GetIndex();
    return true;
}

bool Tour::PullTheItemAcross() {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    // The pull goes towards the farther side, so the finger stays on the screen. On a width of
    // 1000 it covers 350 pixels: from 600 it goes left to 250, from 400 right to 750.
    const float pull = PULL_SHARE * width * (fingerAt.x > width / 2 ? -1.0f : 1.0f);
    MoveFinger(fingerAt + Engine::Vector2{pull, 0}, PULL_FRAMES);
    Frames(SETTLE_FRAMES);
    return true;
}

void Tour::MoveFinger(Engine::Vector2 to, int frames) {
    const Engine::Vector2 from = fingerAt;
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is counted from the start and not from the last one, so rounding does not
        // add up. From x 100 to 400 in 30 frames this makes 10 pixels a frame and arrives on the
        // last.
        Engine::Input::PointerMove(TOUCH_FINGER, from + (to - from) * (static_cast<float>(frame) / frames));
        runner.Frame(FRAME_DELTA);
    }
    fingerAt = to;
}

bool Tour::LetTheItemGo() {
    BaseItem* item = Scene::Instance()->GetItem(draggedIndex);
    if (!item || !item->isDrag) return Fail("letting the item go: no item is held");
    Engine::Input::PointerUp(TOUCH_FINGER, fingerAt);
    Frames(1 + SETTLE_FRAMES);
    // Gives a longer fall time to end, but stops as soon as the item rests.
    SettleItem(draggedIndex, DROP_SETTLE_FRAMES);
    if (item->isDrag) return Fail("letting the item go: " + item->itemData().id + " is still held");
    // Read after the item has settled, because CheckDroppedItem compares the second visit with
    // this position within a small tolerance.
    droppedAt = item->GetPosition().XY();
    if ((droppedAt - takenFrom).Length() < LEAST_PULL) {
        return Fail("letting the item go: " + item->itemData().id + " did not move from " + Text(takenFrom));
    }
    return true;
}

bool Tour::CheckDroppedItem() {
    // Only the index links the two visits; a pointer from the first must not be used after the
    // place was left.
    BaseItem* item = Scene::Instance()->GetItem(draggedIndex);
    if (!item) return Fail("the item let go in place " + std::to_string(DRAG_MAP_ID) + " is gone");
    const Engine::Vector2 at = item->GetPosition().XY();
    if ((at - droppedAt).Length() > DROP_TOLERANCE) {
        return Fail(item->itemData().id + " is at " + Text(at) + ", let go at " + Text(droppedAt));
    }
    return true;
}

// Drags the background in strokes until the camera is within PAN_TOLERANCE of the nearest position
// it can take. When it is there already, no finger touches the screen.
bool Tour::PanTo(float cameraX) {
    auto* camera = Game::Manager::CameraManager::Instance();
    const float target = camera->CalculateX(cameraX);
    const float halfWidth = static_cast<float>(Engine::Screen::GetWidth()) / 2;
    for (int stroke = 0; stroke < MAX_STROKES; ++stroke) {
        // Measured anew before each stroke, as one covers half the screen at most. At 0.01 units
        // per pixel on a width of 1280, 10 units ask for 1000 pixels: this stroke makes 640 and
        // the next about 360.
        const float remaining = target - camera->GetPosition().x;
        if (std::fabs(remaining) <= PAN_TOLERANCE) return true;
        // The background follows the finger, so the finger moves against the camera.
        if (!Stroke(std::clamp(-remaining / camera->pixelWSize, -halfWidth, halfWidth),
                    BACKGROUND_HEIGHT * static_cast<float>(Engine::Screen::GetHeight()))) {
            return false;
        }
    }
    return Fail("panning to x " + std::to_string(target) + ": not reached after " + std::to_string(MAX_STROKES) +
                " strokes");
}

// Held still before the lift, so the camera settles on the finger instead of gliding on.
bool Tour::Stroke(float pixels, float screenY) {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    // A stroke to the left starts at 0.75 of the width and one to the right at 0.25, so even the
    // longest, half the width, ends at the other mark and stays on the screen.
    const Engine::Vector2 start{pixels < 0 ? PULL_ZONE_MAX * width : PULL_ZONE_MIN * width, screenY};
    // A press on an item could take the item instead of moving the camera, so the start must be
    // free of item colliders.
    if (!Engine::Physics2D::RaycastAll(WorldOf(start), {0, 0}, QUERY_LENGTH, ITEM_MASK).empty()) {
        return Fail("panning: an item lies under the background point " + Text(start));
    }
    Engine::Input::PointerDown(TOUCH_FINGER, start);
    runner.Frame(FRAME_DELTA);
    for (int move = 1; move <= STROKE_MOVES; ++move) {
        Engine::Input::PointerMove(TOUCH_FINGER, start + Engine::Vector2{pixels * move / STROKE_MOVES, 0});
        runner.Frame(FRAME_DELTA);
    }
    Frames(SETTLE_FRAMES);
    // The lift is at the end point of the last move, so it adds no movement of its own.
    Engine::Input::PointerUp(TOUCH_FINGER, start + Engine::Vector2{pixels, 0});
    Frames(1 + SETTLE_FRAMES);
    return true;
}

bool Tour::TapItem(const std::string& kindId) {
    BaseItem* item = Scene::Instance()->GetItemById(kindId);
    // The model is checked here because the search for a point to tap uses it unchecked.
    if (!item || !item->model) return Fail("tapping " + kindId + ": no such item in the scene");
    return TapOn(*item);
}

bool Tour::TapOn(BaseItem& item) {
    // Panning comes first, since the tap needs the item on the screen and the conversion to pixels
    // depends on where the camera stands.
    if (!PanTo(item.GetPosition().x)) return false;
    const std::optional<Engine::Vector2> point = UncoveredPoint(item);
    if (!point) return Fail("tapping " + item.itemData().id + ": other items cover it");
    TapAt(ScreenOf({point->x, point->y, 0}));
    return true;
}

void Tour::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) runner.Frame(FRAME_DELTA);
}

void Tour::SettleItem(std::uint32_t index, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const BaseItem* item = Scene::Instance()->GetItem(index);
        // The item is looked up in each frame, because the frame before may have removed it.
        // Running out of frames is not reported, so a caller that needs the item at rest has to
        // check for itself.
        if (!item || (!item->isDrag && item->moveAnimType == BaseItem::MoveAnimType::Static)) return;
        runner.Frame(FRAME_DELTA);
    }
}

// Without a network the title view fetches no promotion, so the tour supplies a list and opens the
// age gate as the recommend button does.
bool Tour::VisitRecommendations() {
    // Set before the gate opens, so that the list is there when the view of recommended apps comes
    // up.
    Game::Main::Model::SceneModel::Instance()->promoTxt = SampleApps();
    GameScreen::Controller()->OCValidationView(true, false, AGE_GATE_FOR_RECOMMENDATIONS);
    if (!WaitUntil("waiting for the age gate",
                   [] { return GameScreen::IsShown(GameScreen::Controller()->validationView); }) ||
        !Shoot("agegate")) {
        return false;
    }
    // No confirming tap follows: the view has to open by itself after the last digit.
    for (const char* key : BIRTH_YEAR_KEYS) {
        if (!Tap(std::string("ValidationView/Nums/") + key)) return false;
    }
    return WaitUntil("waiting for the recommended apps",
                     [] { return GameScreen::IsShown(GameScreen::Controller()->promoView); }) &&
           WaitUntil(
               "waiting for the apps' icons", [this] { return IconsShown(); }, ICON_WAIT_PAUSE_MS) &&
           Shoot("recommendations");
}

// Starts a local server for the icons and returns the app list as JSON text, with each icon's
// address pointing at that server.
std::string Tour::SampleApps() {
    std::map<std::string, HttpRoute> icons;
    for (const SampleApp& app : SAMPLE_APPS) {
        // A picture that cannot be read is served as an empty body and does not stop the tour at
        // this point.
        const auto picture = Engine::FileSystem::ReadText(BasicScript::ClientConfig::GetPath(app.iconFile));
        icons.emplace(std::string("/") + app.id + ".png", HttpRoute(200, picture.value_or(""), "image/png"));
    }
    // Held in a member so that it still answers after this method has returned, when the view
    // fetches the icons. The list below needs it for the addresses.
    iconServer = std::make_unique<LocalHttpServer>(std::move(icons));
    nlohmann::json list = nlohmann::json::array();
    for (const SampleApp& app : SAMPLE_APPS) {
        list.push_back({{"id", app.id},
                        {"title", app.title},
                        {"des", app.description},
                        {"star", app.star},
                        {"icon", iconServer->Url(std::string("/") + app.id + ".png")},
                        {"url", std::string("https://example.com/") + app.id}});
    }
    return list.dump();
}

// Can be asked at any time during the wait: a missing layer, row or image just means not yet.
bool Tour::IconsShown() const {
    Engine::Transform* layer = Game::Manager::UIManager::Instance()->uiLayer.Get();
    Engine::Transform* rows = layer ? layer->Find(APP_ROWS) : nullptr;
    if (!rows) return false;
    // The rows are named by number from 0 in step with SAMPLE_APPS, so the three icons are at
    // "0/Icon", "1/Icon" and "2/Icon".
    for (int row = 0; row < static_cast<int>(std::size(SAMPLE_APPS)); ++row) {
        Engine::Transform* icon = rows->Find(std::to_string(row) + "/Icon");
        auto* image = icon ? icon->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
        if (!image || !image->GetSprite()) return false;
    }
    return true;
}

bool Tour::WaitForTitle() { return WaitUntil("waiting for the title view", GameScreen::IsTitleShown); }

bool Tour::WaitForMap() { return WaitUntil("waiting for the map view", GameScreen::IsMapShown); }

bool Tour::WaitForScene() { return WaitUntil("waiting for the scene", GameScreen::IsPlaceShown); }

bool Tour::TapStart() { return Tap(GameScreen::START_BUTTON); }

bool Tour::TapPlace(const Place& place) { return Tap(GameScreen::PlaceButton(place.button)); }

bool Tour::TapGameBack() { return Tap(GameScreen::GAME_BACK_BUTTON); }

bool Tour::TapMapBack() { return Tap(GameScreen::MAP_BACK_BUTTON); }

// Runs frames until the condition holds, and asks before each frame, so a state already reached
// costs none. The limit is a number of frames; a pause adds real time to each without changing the
// game's step.
bool Tour::WaitUntil(const std::string& step, const std::function<bool()>& ready, int pauseMilliseconds) {
    for (int frame = 0; frame < MAX_WAIT_FRAMES; ++frame) {
        // Checked ahead of the condition, so the tour ends with the error screen's own sentence
        // and not with a wait that ran out.
        if (Engine::ErrorScreen::IsShown()) return StopOnErrorScreen();
        // The conditions passed in may use the controller without a check, so they are not asked
        // before it exists.
        if (GameScreen::Controller() && ready()) return true;
        if (pauseMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
        runner.Frame(FRAME_DELTA);
    }
    return Fail(step + ": not reached after " + std::to_string(MAX_WAIT_FRAMES) + " frames");
}

bool Tour::StopOnErrorScreen() {
    const std::string sentence = Engine::ErrorScreen::GetSentence();
    // The result is ignored, as the error matters more than its picture. Fail comes last, so its
    // sentence replaces any reason that a failed screenshot left.
    Shoot("error");
    return Fail(sentence);
}

bool Tour::Tap(const std::string& path) {
    const std::optional<Engine::Vector2> centre = GameScreen::InterfaceCenter(path);
    if (!centre) return Fail("tapping " + path + ": no such interface object");
    TapAt(*centre);
    return true;
}

// The press gets a frame of its own before the lift, so the game sees the finger down and then up.
void Tour::TapAt(Engine::Vector2 screen) {
    Engine::Input::PointerDown(TOUCH_FINGER, screen);
    runner.Frame(FRAME_DELTA);
    Engine::Input::PointerUp(TOUCH_FINGER, screen);
    runner.Frame(FRAME_DELTA);
}

// Renders in software from the recorded world, so it needs a main camera but no window. The order
// is the same as in the window: world, interface, then the error screen on top.
bool Tour::Screenshot(const std::string& path) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return Fail("screenshot " + path + ": no main camera");
    Engine::SoftwareRenderer frame;
    frame.Render(Engine::FrameRecorder::Record(runner.GetWorld()), Engine::ViewRect::Of(*camera),
                 camera->GetBackgroundColor());
    frame.RenderUi(Engine::FrameRecorder::RecordUi(runner.GetWorld()));
    if (Engine::ErrorScreen::IsShown())
        frame.RenderUi(Engine::ErrorScreen::Record(frame.GetWidth(), frame.GetHeight()));
    if (!frame.SavePng(path)) return Fail("screenshot " + path + ": the file cannot be written");
    return true;
}

bool Tour::Shoot(const std::string& name) {
    // Play sets the folder; while it is empty, steps that take pictures pass without writing any.
    if (folder.empty()) return true;
    const std::string number = std::to_string(++shots);
    // Numbers below ten get a leading zero, so the files sort in the order they were taken; the
    // second picture of Play is 02-map.png.
    return Screenshot(folder + "/" + (number.size() < 2 ? "0" : "") + number + "-" + name + ".png");
}

// Returns false so that a step can record its reason and end in one statement. A later call
// replaces the earlier reason.
bool Tour::Fail(const std::string& reason) {
    failure = reason;
    return false;
}
