/*
 * Looks up the parts of the interface layer by name, tracks the views on it and answers whether a
 * screen point lies over the interface. Adding or closing a view rechecks whether an open one
 * hides the scene, which is done by moving the main camera's far clip plane. The view list holds
 * plain pointers it does not own, so a view must be removed before it is destroyed.
 */
#include "game/managers/UIManager.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Game::Manager {

UIManager::UIManager() {
    FindCanvas();
    evtSystem = Engine::World::Current().Find(EVENT_SYSTEM_NAME);
}

void UIManager::FindCanvas() {
    Engine::GameObject* canvasObject = Engine::World::Current().Find(CANVAS_NAME);
    // Without a canvas the handles found below it stay empty too.
    if (!canvasObject) return;
    canvas = canvasObject->GetTransform();
    if (auto* rect = Engine::RectTransform::Of(*canvasObject)) rect->SetAnchoredPosition(CANVAS_POSITION);
    if (Engine::Transform* cameraTransform = canvas->Find(UI_CAMERA_NAME)) {
        uiCamera = cameraTransform->GetGameObject()->GetComponent<Engine::Camera>();
    }
    uiLayer = canvas->Find(UI_LAYER_NAME);
    graphicRaycaster = canvasObject->GetComponent<Engine::GraphicRaycaster>();
}

void UIManager::AddView(View* view) {
    if (!view) return;
    // Adding a view again moves it to the end instead of listing it twice.
    std::erase(views, view);
    views.push_back(view);
    CheckIsHideScene();
}

void UIManager::RemoveView(View* view) { std::erase(views, view); }

// The view stays listed, so it must already report itself closed for the scene to come back.
void UIManager::CloseView(View*) { CheckIsHideScene(); }

void UIManager::CheckIsHideScene() {
    bool hideScene =
        std::any_of(views.begin(), views.end(), [](const View* view) { return view->IsHideScene() && view->IsOpen(); });
    if (Engine::Camera* mainCamera = Engine::Camera::Main()) {
        mainCamera->SetFarClipPlane(hideScene ? HIDDEN_SCENE_FAR_CLIP : SHOWN_SCENE_FAR_CLIP);
    }
}

bool UIManager::IsPointerOverUI(Engine::Vector2 screenPoint) {
    eventData = Engine::PointerEventData{};
    eventData.pressPosition = screenPoint;
    eventData.position = screenPoint;
    resultList.clear();
    // With no raycaster the list stays empty and the point counts as off the interface.
    if (graphicRaycaster) graphicRaycaster->Raycast(eventData.position, resultList);
    return !resultList.empty();
}

}  // namespace Game::Manager
