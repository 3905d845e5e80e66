/*
 * Answers questions about the running game from its global instances, looked up afresh on each
 * call with no state kept. The checks on views go through Controller, and the two point queries
 * give a position in pixels or none.
 */
#include "app/GameScreen.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Client.h"
#include "game/main/view/GameView.h"
#include "game/main/view/MainView.h"
#include "game/main/view/MapView.h"
#include "game/main/view/Scene.h"
#include "game/managers/UIManager.h"

Game::Main::Controller::SceneController* GameScreen::Controller() {
    return Client::Instance ? Client::Instance->sceneClr.get() : nullptr;
}

// Controller() has to be tested first, because IsShown uses it without a null check once the view
// is built.
bool GameScreen::IsTitleShown() { return Controller() && IsShown(Controller()->mainView); }

bool GameScreen::IsMapShown() { return Controller() && IsShown(Controller()->mapView); }

bool GameScreen::IsPlaceShown() {
    return Controller() && IsShown(Controller()->gameView) && Game::Main::View::Scene::Instance()->isGameStart;
}

std::optional<Engine::Vector2> GameScreen::InterfaceCenter(const std::string& path) {
    Engine::Transform* layer = Game::Manager::UIManager::Instance()->uiLayer.Get();
    Engine::Transform* target = layer ? layer->Find(path) : nullptr;
    // Each lookup runs only if the one before it succeeded, so a missing layer, object or
    // rectangle ends in the same empty result.
    const Engine::RectTransform* rect = target ? Engine::RectTransform::Of(*target->GetGameObject()) : nullptr;
    if (!rect) return std::nullopt;
    // Canvas pixels are screen pixels.
    return rect->GetCanvasCenter();
}

std::optional<Engine::Vector2> GameScreen::ScreenPointOf(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector2 point = camera->WorldToScreen(world);
    // The borders count as inside: on a screen 800 wide, x = 800 still passes.
    const bool inside = point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Engine::Screen::GetWidth()) &&
                        point.y <= static_cast<float>(Engine::Screen::GetHeight());
    if (!inside) return std::nullopt;
    return point;
}
