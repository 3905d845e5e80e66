#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/main/model/BodyData.h"
#include "game/main/model/ComposeData.h"
#include "game/main/model/ItemData.h"
#include "game/main/model/PantsData.h"
#include "game/main/model/ShoesData.h"
#include "game/main/model/TopsData.h"
#include "game/main/view/Scene.h"
#include "tests/support/BundleWriter.h"
#include "tests/support/GameTest.h"

namespace TestSupport {

// A small building for scene tests: item kinds with their models, map
// layouts, the storage box and the effects, written under the read-only
// folder, and the game started up to where the scene controller takes over.
class SceneTestWorld : public GameTest, public Game::Main::View::SceneBuildListener {
public:
    // Every map's floor is a ground collider 0.2 high around y 0, 70 wide.
    static constexpr float FLOOR_TOP = 0.1f;

protected:
    using Json = nlohmann::ordered_json;
    using ItemData = Game::Main::Model::ItemData;
    using Scene = Game::Main::View::Scene;
    using BaseItem = Game::Component::BaseItem;

    SceneTestWorld();
    ~SceneTestWorld() override;

    // A kind whose model is a root with "Model" carrying a box collider of this height.
    ItemData& AddKind(const std::string& id, int scriptType, const std::string& model, float height = 1);
    // A kind added before, to change until the game starts.
    ItemData& Kind(const std::string& id);
    // Placements are template nodes: {"name", "position": [x, y], "children": [...]}.
    void SetMap(int mapId, const Json& sceneItems, const Json& distItems = Json::array());
    void SetStorageBox(const Json& boxItems);
    // Writes everything and runs the start-up chain.
    void StartGame();
    // Runs the start-up chain on the packed content.
    void StartPackedGame(const std::filesystem::path& dataFolder);
    // Quits and starts the game again on the data folders as they are now.
    void Restart();
    // Builds the scene of the map; true when the build completed.
    bool BuildScene(int mapId);
    // Saves and clears the running scene, as leaving it does.
    void LeaveScene();

    // A touch down and up on the centre of an interface object, a frame each.
    void Tap(Engine::Transform* target);
    void TouchDown(Engine::Transform* target);
    void TouchUp(Engine::Transform* target);

    static Json Placement(const std::string& name, float x, float y, const Json& children = Json::array());
    // Switches the ground colliders under the origin off, so nothing is found below.
    static void DisableFloor();

    void OnSceneInitComplete() override { ++completedBuilds; }
    void OnSceneInitFailed(const std::string& failure) override {
        ++failedBuilds;
        lastBuildFailure = failure;
    }

    Scene* GetScene() const { return Scene::Instance(); }
    std::vector<BaseItem*> LiveItems() const;
    // Every live item, sorted (the storage box hands out its characters in another order after
    // each save): its object name, world position, layer and the kind it is attached to. Without
    // box places, an item in the storage box is only said to be there: the box stacks its
    // characters in the order of the heights they were at in the scene shown before.
    std::vector<std::string> Places(bool withBoxPlaces = true) const;
    BaseItem* ItemOfKind(const std::string& id) const;
    // The archive file as JSON; null without a file.
    static Json SavedArchive();
    // The record of that index in an array of the archive, or none.
    static const Json* SavedRecord(const Json& records, std::uint32_t index);

    BundleWriter bundles{readOnly.Path()};
    std::vector<ItemData> kinds;
    std::vector<Game::Main::Model::ComposeData> recipes;
    std::vector<Game::Main::Model::TopsData> tops;
    std::vector<Game::Main::Model::PantsData> pants;
    std::vector<Game::Main::Model::ShoesData> shoes;
    std::vector<Game::Main::Model::BodyData> bodies;
    std::map<std::string, float> modelHeights;
    // Extra nodes under a model's "Model", by model name.
    std::map<std::string, Json> modelChildren;
    // Extra components on a model's "Model" after its own collider, by model name.
    std::map<std::string, Json> modelComponents;
    // Components on a model's root, the item's own object, by model name.
    std::map<std::string, Json> rootComponents;
    std::map<int, Json> maps;
    // Bundles each bundle needs, as the manifest lists them.
    BundleDependencies bundleDependencies;
    Json storageBoxItems = Json::array();
    std::vector<std::string> skippedBundles;
    // Start-up makes the scene controller; scene tests drop it and build scenes themselves.
    bool keepController = false;
    int completedBuilds = 0;
    int failedBuilds = 0;
    std::string lastBuildFailure;

private:
    void Touch(Engine::Transform* target, bool down);
    void StartUp();
    void WriteTables() const;
    void WriteModels() const;
    void WriteMaps() const;
    void WriteStorageBox() const;
    void WriteEffects() const;
    void WriteTemplate(const std::string& bundle, const std::string& asset, const Json& tree) const;
};

}  // namespace TestSupport
