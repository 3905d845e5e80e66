#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/main/view/LayoutLoader.h"

namespace Game::Main::View {

// Loads and holds the layout of one map: its layers, the holders of their
// items and its ground. Fires "load.load_complete" on itself when placed, or
// "load.load_error" when the layout cannot be loaded.
class Map : public LayoutLoader {
public:
    void Init() override;
    void ClearMap();

    int mapId = 0;
    Engine::Ref<Engine::Transform> map;
    Engine::Ref<Engine::Transform> sceneLayer;
    Engine::Ref<Engine::Transform> sceneLayerItem;
    Engine::Ref<Engine::Transform> sceneLayerAudio;
    Engine::Ref<Engine::Transform> sceneLyaerFront;
    float sceneLayerBorder = 0;
    Engine::Ref<Engine::Transform> distLayer;
    Engine::Ref<Engine::Transform> distLayerItem;
    Engine::Ref<Engine::Transform> groundTrans;

protected:
    bool PlaceLayout(Engine::GameObject& instance) override;
};

}  // namespace Game::Main::View
