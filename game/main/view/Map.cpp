/*
 * Loads the layout of the map picked by mapId, which has to be set before Init, and keeps
 * references to its parts. PlaceLayout finds them by name and refuses a layout without the
 * required ones; ClearMap destroys the placed one.
 */
#include "game/main/view/Map.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Game::Main::View {

namespace {
constexpr float TEXTURE_Z = 5;
}

void Map::Init() {
    const std::string id = std::to_string(mapId);
    LoadLayout("prefabs/map/map" + id, "Map" + id + ".prefab", "Map " + id);
}

bool Map::PlaceLayout(Engine::GameObject& instance) {
    instance.SetName("Map");
    Engine::Transform* root = instance.GetTransform();
    root->SetLocalPosition({0, 0, 0});
    sceneLayer = root->Find("SceneLayer");
    distLayer = root->Find("DistLayer");
    groundTrans = root->Find("Ground");
    Engine::Transform* border = sceneLayer ? sceneLayer->Find("Border") : nullptr;
    sceneLayerItem = sceneLayer ? sceneLayer->Find("Item") : nullptr;
    distLayerItem = distLayer ? distLayer->Find("Item") : nullptr;
    // A found item implies its layer, so the layers need no test of their own.
    if (!sceneLayerItem || !distLayerItem || !border || !groundTrans) {
        Engine::Log::Error("map " + std::to_string(mapId) +
                           " lacks SceneLayer/Item, SceneLayer/Border, DistLayer/Item or Ground");
        return false;
    }
    // Set only after the check, so a refused layout is not recorded as the map.
    map = root;
    sceneLayer->SetPosition({0, 0, 0});
    sceneLayerAudio = sceneLayer->Find("Audio");
    if (Engine::Transform* texture = sceneLayer->Find("Texture")) texture->SetPosition({0, 0, TEXTURE_Z});
    // Placed after its parent so the front decoration stays nearest the viewer.
    sceneLyaerFront = sceneLayer->Find("Texture/Front");
    if (sceneLyaerFront) sceneLyaerFront->SetPosition({0, 0, 0});
    // Read after the layer has moved to the origin, since moving it shifts the border too.
    sceneLayerBorder = border->GetPosition().x;
    return true;
}

void Map::ClearMap() {
    if (map) Engine::Destroy(map->GetGameObject());
    map.Reset();
}

}  // namespace Game::Main::View
