#include "game/core/StartUpScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Client.h"

namespace Game::Core {

Client* BuildStartUpScene() {
    // The managers look for the main camera when the client starts them, so it comes first.
    Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->SetMain(true);
    return Engine::GameObject::Create("Client")->AddComponent<Client>();
}

}  // namespace Game::Core
