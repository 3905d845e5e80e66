#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// The interface layer and its open views.
class UIManager : public Core::Singleton<UIManager> {
public:
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr const char* UI_LAYER_NAME = "UILayer";
    static constexpr const char* UI_CAMERA_NAME = "UICamera";
    static constexpr const char* EVENT_SYSTEM_NAME = "EventSystem";
    static constexpr Engine::Vector2 CANVAS_POSITION{-20, 5};
    static constexpr float HIDDEN_SCENE_FAR_CLIP = 0.1f;
    static constexpr float SHOWN_SCENE_FAR_CLIP = 15;

    // What the manager asks of a screen of the interface layer.
    class View {
    public:
        virtual ~View() = default;
        virtual bool IsOpen() const = 0;
        // While an open view hides the scene the world is not drawn behind it.
        virtual bool IsHideScene() const = 0;
    };

    // Any part of the interface layer missing from the scene stays empty.
    UIManager();

    void AddView(View* view);
    void RemoveView(View* view);
    void CloseView(View* view);
    void CheckIsHideScene();
    bool IsPointerOverUI(Engine::Vector2 screenPoint);

    // Handles: the interface layer belongs to the scene and can be destroyed with it.
    Engine::Ref<Engine::Transform> canvas;
    Engine::Ref<Engine::Transform> uiLayer;
    Engine::Ref<Engine::Camera> uiCamera;
    // The engine dispatches pointer events itself; this is the scene object that stands for it.
    Engine::Ref<Engine::GameObject> evtSystem;
    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
    std::vector<View*> views;
    Engine::PointerEventData eventData;
    std::vector<Engine::RaycastResult> resultList;

private:
    void FindCanvas();
};

}  // namespace Game::Manager
