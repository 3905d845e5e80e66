/*
 * Runs the real game on small bundles made up by a test. A test first describes kinds, maps and
 * box items in memory; StartGame writes them out as bundles and boots the game from them, so later
 * changes to those lists do not reach the running game. BuildScene then loads one map by running
 * frames until it completes or fails. After that the touch helpers drive the scene, and the
 * readers report its live items or the saved archive.
 */
#include "tests/game/main/view/SceneTestWorld.h"

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Client.h"
#include "game/core/Compressor.h"
#include "game/core/StartUpScene.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/SaveManager.h"
#include "tests/support/ConfigBundle.h"
#include "tests/support/UiLayout.h"
#include "tests/tools/packer/PackedTable.h"
#include "tools/packer/RecordWriter.h"

namespace TestSupport {

using Game::Main::Model::SceneModel;

namespace {

constexpr const char* EFFECTS[] = {"efc_electric_2", "efc_water_wave", "efc_water_fall", "efc_explode_1",
                                   "efc_blink_1"};
// Upper limit for both the start-up and a map build, so one that never finishes ends the wait
// instead of hanging the test.
constexpr int MAX_BUILD_FRAMES = 200;

// A plain node; a braced list of one child is that child.
nlohmann::ordered_json Node(const std::string& name, const nlohmann::ordered_json& children) {
    return {{"name", name}, {"children", AsList(children)}};
}

// Placements carry a world position; layouts want local ones under their holder at the origin.
nlohmann::ordered_json LayoutNode(const nlohmann::ordered_json& placement, float parentX, float parentY) {
    const float x = placement["position"][0];
    const float y = placement["position"][1];
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    // The node's own world position becomes the parent position for its children: a cup at (10, 2)
    // on a table at (10, 1) is written with the local position (0, 1).
    for (const auto& child : placement["children"]) children.push_back(LayoutNode(child, x, y));
    return {{"name", placement["name"]},
            {"transform", {{"position", {x - parentX, y - parentY, 0}}}},
            {"children", children}};
}

nlohmann::ordered_json Holder(const std::string& name, const nlohmann::ordered_json& placements) {
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& placement : placements) children.push_back(LayoutNode(placement, 0, 0));
    return Node(name, children);
}

}  // namespace

SceneTestWorld::SceneTestWorld() {
    Engine::Settings::Set("bundleLatencyFrames", "1");
    AddKind("character1", 1, "character", 2.9f).canDrag = true;
    AddKind("character2", 1, "character", 2.9f).canDrag = true;
    AddKind("character3", 1, "childcharacter", 1.86f).canDrag = true;
    AddKind("cup", 36, "cup", 0.6f).canDrag = true;
    AddKind("chair", 0, "chair", 1.2f).canDrag = true;
    AddKind("table", 0, "table", 1.0f);
    AddKind("lamp", 76, "lamp", 2.0f).canDrag = true;
}

SceneTestWorld::~SceneTestWorld() = default;

// Set further fields through the returned reference before adding another kind, since push_back
// may move the stored ones. Heights are kept per model, not per kind: character1 and character2
// share one entry, and the last height given wins.
SceneTestWorld::ItemData& SceneTestWorld::AddKind(const std::string& id, int scriptType, const std::string& model,
                                                  float height) {
    ItemData kind;
    kind.id = id;
    kind.scriptType = scriptType;
    kind.model = model;
    kind.scale = 1;
    kind.dirX = 1;
    kinds.push_back(kind);
    modelHeights[model] = height;
    return kinds.back();
}

// The id must have been added before; the search result is dereferenced without a check. With
// duplicate ids the first one added is returned.
SceneTestWorld::ItemData& SceneTestWorld::Kind(const std::string& id) {
    return *std::find_if(kinds.begin(), kinds.end(), [&id](const ItemData& kind) { return kind.id == id; });
}

// Map ids count from 1, because BuildScene reads the config at mapId - 1. Setting the same id
// again replaces the earlier layout.
void SceneTestWorld::SetMap(int mapId, const Json& sceneItems, const Json& distItems) {
    maps[mapId] = {{"scene", AsList(sceneItems)}, {"dist", AsList(distItems)}};
}

void SceneTestWorld::SetStorageBox(const Json& boxItems) { storageBoxItems = AsList(boxItems); }

SceneTestWorld::Json SceneTestWorld::Placement(const std::string& name, float x, float y, const Json& children) {
    return {{"name", name}, {"position", {x, y}}, {"children", AsList(children)}};
}

// Needs a built map, as it works on live colliders. The cast has no direction and so tests the
// point (0, 0), which the 70 wide floor from WriteMaps covers; the mask keeps other layers out.
void SceneTestWorld::DisableFloor() {
    constexpr int groundMask = 1 << Game::Component::BaseItem::PHYSICS_LAYER_GROUND;
    for (const auto& hit : Engine::Physics2D::RaycastAll({0, 0}, {0, 0}, 15, groundMask))
        hit.collider->SetEnabled(false);
}

void SceneTestWorld::StartGame() {
    bundles.WriteManifest(bundleDependencies);
    bundles.WriteFontBundle();
    WriteTemplate("prefabs/model/characterresmodel", "characterresmodel.prefab",
                  Node("characterresmodel", Json::array()));
    WriteTables();
    WriteModels();
    WriteMaps();
    WriteStorageBox();
    WriteEffects();
    StartUp();
}

// Writes no bundles and reads those in dataFolder. The first entry of kinds must still exist in
// the packed tables, because StartUp waits for it.
void SceneTestWorld::StartPackedGame(const std::filesystem::path& dataFolder) {
    Engine::DataFolders::SetReadOnlyPath(dataFolder.string());
    StartUp();
}

// Boots again from the bundles already on disk, without writing them anew.
void SceneTestWorld::Restart() {
    EndRun();
    StartUp();
}

void SceneTestWorld::StartUp() {
    Game::Core::BuildStartUpScene();
    // The tables are parsed over several frames; the first kind becoming available marks them as
    // ready. This needs at least one kind, which the constructor provides.
    FramesUntil([this] { return SceneModel::Instance()->GetItemData(kinds.front().id) != nullptr; }, MAX_BUILD_FRAMES);
    ASSERT_NE(SceneModel::Instance()->GetItemData(kinds.front().id), nullptr)
        << "the start-up did not parse the tables";
    // Unless a test keeps the game's controller, it is dropped and this object takes its place as
    // the scene's clr.
    if (keepController) return;
    Client::Instance->sceneClr.reset();
    GetScene()->clr = this;
}

bool SceneTestWorld::BuildScene(int mapId) {
    // The counters run on across builds, so they are compared with their values from before. If
    // one build was completed earlier, success gives 2 > 1, while a failure or a timeout leaves 1
    // > 1 and returns false.
    const int completedBefore = completedBuilds;
    const int failedBefore = failedBuilds;
    GetScene()->InitMap(SceneModel::Instance()->mapConfig[mapId - 1]);
    FramesUntil([&] { return completedBuilds != completedBefore || failedBuilds != failedBefore; }, MAX_BUILD_FRAMES);
    Frames(1);
    return completedBuilds > completedBefore;
}

// Saving comes first, while the items are still in the scene. The frame afterwards lets the
// cleared objects really go.
void SceneTestWorld::LeaveScene() {
    GetScene()->SaveMapArchive();
    GetScene()->ClearScene();
    Frames(1);
}

// Press and release each take a frame of their own. If the press fails, for instance on a null
// target, no release is sent.
void SceneTestWorld::Tap(Engine::Transform* target) {
    ASSERT_NO_FATAL_FAILURE(TouchDown(target));
    ASSERT_NO_FATAL_FAILURE(TouchUp(target));
}

void SceneTestWorld::TouchDown(Engine::Transform* target) { Touch(target, true); }

void SceneTestWorld::TouchUp(Engine::Transform* target) { Touch(target, false); }

void SceneTestWorld::Touch(Engine::Transform* target, bool down) {
    ASSERT_NE(target, nullptr);
    const auto* rect = Engine::RectTransform::Of(*target->GetGameObject());
    ASSERT_NE(rect, nullptr);
    // Looked up anew for press and release, so a target that moved in between is released at its
    // new centre.
    const Engine::Vector2 centre = rect->GetCanvasCenter();
    if (down) {
        Engine::Input::PointerDown(0, centre);
    } else {
        Engine::Input::PointerUp(0, centre);
    }
    Frames(1);
}

std::vector<SceneTestWorld::BaseItem*> SceneTestWorld::LiveItems() const {
    std::vector<BaseItem*> live;
    for (const auto& item : GetScene()->items) {
        // An entry whose object has been destroyed tests false and is skipped; the others keep
        // their scene order.
        if (item) live.push_back(item.Get());
    }
    return live;
}

std::vector<std::string> SceneTestWorld::Places(bool withBoxPlaces) const {
    std::vector<std::string> places;
    for (BaseItem* item : LiveItems()) {
        const auto position = item->GetPosition();
        const BaseItem* parent = item->parentItem.Get();
        // Without withBoxPlaces, items on the storage box layer read "in the box" instead of
        // giving coordinates, so comparisons do not depend on where they lie inside it.
        const bool shown = withBoxPlaces || item->archiveData->layer != Scene::LAYER_STORAGE_BOX;
        const std::string at =
            shown ? " at " + std::to_string(position.x) + "," + std::to_string(position.y) : " in the box";
        places.push_back(item->GetGameObject()->GetName() + at + " layer " + std::to_string(item->archiveData->layer) +
                         " on " + (parent ? parent->itemData().id : "nothing"));
    }
    // Sorted so that two scenes compare equal whatever order their items were created in.
    std::sort(places.begin(), places.end());
    return places;
}

// Matches the kind's id, not the object's name: "cup" finds the item placed as "cup,front,1". With
// several of a kind the first in scene order is returned, with none null.
SceneTestWorld::BaseItem* SceneTestWorld::ItemOfKind(const std::string& id) const {
    for (BaseItem* item : LiveItems()) {
        if (item->itemData().id == id) return item;
    }
    return nullptr;
}

// Gives a JSON null both when there is no archive and when it cannot be decompressed.
SceneTestWorld::Json SceneTestWorld::SavedArchive() {
    const std::optional<std::vector<std::uint8_t>> bytes = Game::Manager::SaveManager::Instance()->LoadArchive();
    if (!bytes) return nullptr;
    return Json::parse(Game::Utils::Compressor::UnCompress(*bytes).value_or("null"));
}

// Records are matched by the value under their key "0", which each must have. The result points
// into records, so that must outlive it. A null archive has nothing to iterate and gives nullptr.
const SceneTestWorld::Json* SceneTestWorld::SavedRecord(const Json& records, std::uint32_t index) {
    for (const Json& record : records) {
        if (record["0"] == index) return &record;
    }
    return nullptr;
}

void SceneTestWorld::WriteTables() const {
    // The slots come with their names, and only the contents are replaced, so each list must go to
    // the slot and writer that belong to it.
    std::vector<NamedTable> tables = SixEmptyTables();
    tables[0].second = PackTable(kinds, Packer::WriteItemData);
    tables[1].second = PackTable(recipes, Packer::WriteComposeData);
    tables[2].second = PackTable(tops, Packer::WriteTopsData);
    tables[3].second = PackTable(pants, Packer::WritePantsData);
    tables[4].second = PackTable(shoes, Packer::WriteShoesData);
    tables[5].second = PackTable(bodies, Packer::WriteBodyData);
    WriteConfigBundle(readOnly.Path(), tables);
}

void SceneTestWorld::WriteTemplate(const std::string& bundle, const std::string& asset, const Json& tree) const {
    // A bundle listed in skippedBundles is not written, which lets a test run the game without it.
    if (std::find(skippedBundles.begin(), skippedBundles.end(), bundle) != skippedBundles.end()) return;
    bundles.WriteTemplateBundle(bundle, asset, tree);
}

void SceneTestWorld::WriteModels() const {
    for (const auto& [model, height] : modelHeights) {
        // Raised by half its height so that the box stands on the root's origin: a chair 1.2 high
        // is centred at 0.6 and reaches from 0 to 1.2.
        Json modelNode = {{"name", "Model"},
                          {"transform", {{"position", {0, height / 2, 0}}}},
                          {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {0.8, height}}}}}}}};
        auto extra = modelChildren.find(model);
        if (extra != modelChildren.end()) modelNode["children"] = AsList(extra->second);
        auto components = modelComponents.find(model);
        if (components != modelComponents.end()) {
            // Appended one by one, because assigning the list would drop the collider set above.
            for (const auto& component : AsList(components->second)) modelNode["components"].push_back(component);
        }
        Json root = {{"name", model}, {"children", Json::array({modelNode})}};
        auto own = rootComponents.find(model);
        if (own != rootComponents.end()) root["components"] = AsList(own->second);
        WriteTemplate("prefabs/model/" + model, model + ".prefab", root);
    }
}

void SceneTestWorld::WriteMaps() const {
    for (const auto& [mapId, layout] : maps) {
        const std::string id = std::to_string(mapId);
        Json ground = {{"name", "Floor"},
                       {"layer", 8},
                       {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {70, 0.2}}}}}}}};
        Json sceneLayer = Node("SceneLayer", {Holder("Item", layout["scene"]),
                                              Node("Audio", Json::array()),
                                              Node("Texture", Json::array()),
                                              {{"name", "Border"}, {"transform", {{"position", {70, 0, 0}}}}}});
        Json tree =
            Node("Map" + id, {sceneLayer, Node("DistLayer", Holder("Item", layout["dist"])), Node("Ground", ground)});
        // The bundle path is lower case, while the asset and its root node keep the capital M, as
        // in map1 and Map1.prefab.
        WriteTemplate("prefabs/map/map" + id, "Map" + id + ".prefab", tree);
    }
}

void SceneTestWorld::WriteStorageBox() const {
    Json items = Json::array();
    for (const auto& name : storageBoxItems) items.push_back(Node(name, Json::array()));
    // As the packed box: the floor and its area on the box's layer, the floor's own collider only along
    // its bottom; the button on the button layer.
    const Json boxCollider = {{"type", "BoxCollider2D"}, {"fields", {{"size", {2, 1.5}}, {"offset", {0, -4.37}}}}};
    Json area = {
        {"name", "Area"},
        {"layer", 13},
        {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {2, 10.24}}, {"isTrigger", true}}}}}}};
    // At y 5.12 the 10.24 high area reaches from 0 to 10.24. The floor's own collider, offset by
    // -4.37, is centred at 0.75 and covers just 0 to 1.5.
    Json floor = {{"name", "Floor"},
                  {"layer", 13},
                  {"transform", {{"position", {1, 5.12, 0}}}},
                  {"components", Json::array({boxCollider})},
                  {"children", Json::array({area, Node("Anchor", Node("Box", Node("Item", items)))})}};
    Json open = {{"name", "Open"},
                 {"layer", 14},
                 {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {0.8, 1.2}}}}}}}};
    // Sits just left of the box: the 0.8 wide button spans x from -0.85 to -0.05, while the box
    // area starts at 0.
    Json button = {
        {"name", "Btn"}, {"transform", {{"position", {-0.45, 5.12, -0.2}}}}, {"children", Json::array({open})}};
    WriteTemplate("prefabs/map/storagebox", "storagebox.prefab", Node("storagebox", {floor, button}));
}

// The effects are bare named nodes, enough for their bundles to load.
void SceneTestWorld::WriteEffects() const {
    for (const char* effect : EFFECTS) {
        WriteTemplate(std::string("assets/effect/") + effect, std::string(effect) + ".prefab",
                      Node(effect, Json::array()));
    }
}

}  // namespace TestSupport
