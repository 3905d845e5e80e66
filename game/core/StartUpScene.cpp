#include "game/core/StartUpScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Client.h"
#include "game/managers/UIManager.h"

namespace Game::Core {

namespace {

using Game::Manager::UIManager;

void BuildInterfaceLayer() {
    Engine::GameObject* canvas =
        Engine::GameObject::Create(UIManager::CANVAS_NAME, nullptr, Engine::TransformKind::Rect);
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    Engine::GameObject::Create(UIManager::UI_CAMERA_NAME, canvas->GetTransform())->AddComponent<Engine::Camera>();
    Engine::GameObject* layer =
        Engine::GameObject::Create(UIManager::UI_LAYER_NAME, canvas->GetTransform(), Engine::TransformKind::Rect);
    // Views are laid out against the whole canvas.
    auto* layerRect = Engine::RectTransform::Of(*layer);
    layerRect->SetAnchorMin({0, 0});
    layerRect->SetAnchorMax({1, 1});
    layerRect->SetSizeDelta({0, 0});
    layerRect->SetAnchoredPosition({0, 0});
    Engine::GameObject::Create(UIManager::EVENT_SYSTEM_NAME);
}

}  // namespace

Client* BuildStartUpScene() {
    // The managers look for the main camera and the interface layer when the client starts them, so they come first.
    Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->SetMain(true);
    BuildInterfaceLayer();
    return Engine::GameObject::Create("Client")->AddComponent<Client>();
}

}  // namespace Game::Core
