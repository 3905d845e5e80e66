/*
 * Registers four container kinds and two small toys for tests, and gives those tests short ways to
 * tap a container and read its state. The constructor only fills kind and model data; items come
 * into the scene later from placements such as the one WithToy returns. Shapes, Front and the
 * shelf become children of each container's model. Played and ForgetSounds work on the record held
 * by the one AudioManager instance, so sounds from earlier steps count until they are cleared.
 */
#include "tests/game/items/kinds/ContainerWorld.h"

#include <vector>

#include "game/core/const/ItemScriptTypeConst.h"
#include "game/managers/AudioManager.h"
#include "tests/support/UiLayout.h"

namespace TestSupport {

namespace {

using Game::Const::ItemScriptTypeConst;

constexpr const char* LID_SPRITES = "assets/sprite/lids";
constexpr float LID_INTERVAL = 0.1f;
constexpr int SMALL_THINGS = 1;
// Relative to the middle of the container's model, so 0.2 above the foot of a container 1 high.
// SHELF_TOP in the header is the matching height in the scene; change the two together.
constexpr float SHELF_Y = -0.3f;
constexpr float SHELF_WIDTH = 0.7f;

nlohmann::ordered_json Box(float height, float offsetY, float offsetX = 0, float width = 0.8f) {
    return {{"type", "BoxCollider2D"}, {"fields", {{"size", {width, height}}, {"offset", {offsetX, offsetY}}}}};
}

// "Open" and "Close" with a box for each door: one across the front, or two halves side by side.
nlohmann::ordered_json Shapes(int doors) {
    nlohmann::ordered_json open = nlohmann::ordered_json::array();
    nlohmann::ordered_json close = nlohmann::ordered_json::array();
    // The doors share the width of 0.8. One door gives a box 0.8 wide at x 0; two give boxes 0.4
    // wide at x -0.2 and 0.2.
    const float width = 0.8f / static_cast<float>(doors);
    for (int door = 0; door < doors; ++door) {
        const float x = (static_cast<float>(door) + 0.5f) * width - 0.4f;
        // Both boxes have their lower edge at -0.5: the open one reaches from there to 0.9, the
        // closed one to 0.5. Opening therefore adds height only at the top.
        open.push_back(Box(1.4f, 0.2f, x, width));
        close.push_back(Box(1.0f, 0, x, width));
    }
    return nlohmann::ordered_json::array({{{"name", "Open"}, {"components", open}},
                                          {{"name", "Close"}, {"components", close}}});
}

// A braced list with one component may turn into the object itself or an array of one, depending
// on the compiler, so the components pass through AsList. With no door names the children stay an
// empty array.
nlohmann::ordered_json Front(const nlohmann::ordered_json& components, const std::vector<std::string>& doors) {
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const std::string& door : doors) children.push_back({{"name", door}});
    return {{"name", "Front"}, {"components", AsList(components)}, {"children", children}};
}

}  // namespace

ContainerWorld::ContainerWorld() {
    const Json sprite = {{"type", "SpriteRenderer"}};
    bundles.WriteSpriteBundle(LID_SPRITES, {{"lid", {"lid_shut", "lid_half", "lid_up"}}});
    // The lid animation names its frames by a path into this bundle, so the box's model has to
    // list the bundle as a dependency.
    bundleDependencies["prefabs/model/box"] = {LID_SPRITES};
    const Json lid = {{"type", "FrameAnimation"},
                      {"fields", {{"assets", {{"asset", std::string(LID_SPRITES) + "#lid"}}}, {"interval", LID_INTERVAL}}}};
    // The id serves as both kind and model name. The number of doors must suit the front: "double"
    // has two door children and two boxes, while "slider" has one of each.
    const struct {
        const char* id;
        int scriptType;
        Json front;
        int doors;
        const char* slide;
    } containers[] = {
        {"box", ItemScriptTypeConst::CONTAINER, Front({sprite, lid}, {}), 1, ""},
        {"cupboard", ItemScriptTypeConst::CONTAINER, Front({sprite}, {}), 1, ""},
        {"slider", ItemScriptTypeConst::CONTAINER_C, Front({sprite}, {"Door"}), 1, "h,0,1.2"},
        {"double", ItemScriptTypeConst::CONTAINER_D, Front({sprite}, {"LeftDoor", "RightDoor"}), 2, "h,0.2,0.6"},
    };
    for (const auto& container : containers) {
        ItemData& kind = AddKind(container.id, container.scriptType, container.id, CLOSED_HEIGHT);
        kind.canTouch = true;
        // Has to contain the placeType given to the toys below, or they would not match the shelf.
        kind.canPlaceTypes = std::vector<int>{SMALL_THINGS};
        kind.clickSound = std::vector<std::string>{"sound_cabinet_open", "sound_oven_close"};
        kind.quicklyClickSound = std::vector<std::string>{"sound_popper"};
        kind.scriptParams = container.slide;
        Json children = Shapes(container.doors);
        children.push_back(container.front);
        children.push_back(PlatformArea(SHELF_Y, SHELF_WIDTH));
        modelChildren[container.id] = children;
    }
    modelComponents["double"] = Box(CLOSED_HEIGHT, 0);
    for (const char* toy : {"toy", "ball"}) {
        ItemData& kind = AddKind(toy, 0, toy, 0.4f);
        kind.canDrag = true;
        kind.placeType = SMALL_THINGS;
    }
}

// The toy is nested in the container's placement and shares its x, so WithToy("box", 3) puts the
// box on the floor at 3 and the toy at 3 on its shelf.
ContainerWorld::Json ContainerWorld::WithToy(const std::string& container, float x, const std::string& toy) {
    return Placement(container, x, FLOOR_TOP, {Placement(toy + ",front,1", x, SHELF_TOP)});
}

void ContainerWorld::TapHigh(const BaseItem* container) {
    // The closed shape reaches 0.5 above the middle, so a point at 0.4 lies within both the closed
    // and the open shape. It is fixed before the press, whatever the press changes.
    const Engine::Vector2 point = container->model->GetPosition().XY() + Engine::Vector2{0, 0.4f};
    Press(0, ScreenOf(point));
    Release(0, ScreenOf(point));
}

void ContainerWorld::TapMiddle(const BaseItem* item) {
    Press(0, ScreenOf(item));
    Release(0, ScreenOf(item));
}

bool ContainerWorld::ShelfEnabled(const BaseItem* container) {
    // Reads the collider of the first platform, not the container's own, so the container must
    // have at least one platform.
    return container->platforms.front()->GetGameObject()->GetComponent<Engine::BoxCollider2D>()->IsEnabled();
}

bool ContainerWorld::Played(const std::string& sound) {
    return Game::Manager::AudioManager::Instance()->playTimes.contains(sound);
}

void ContainerWorld::ForgetSounds() { Game::Manager::AudioManager::Instance()->playTimes.clear(); }

}  // namespace TestSupport
