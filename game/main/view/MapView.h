#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/components/ButtonObject.h"
#include "game/components/mapview/MapViewBtnSunItem.h"
#include "game/components/mapview/MapViewCatManager.h"
#include "game/main/view/BaseView.h"
#include "game/managers/AudioPlayer.h"

namespace Game::Main::Controller {
class SceneController;
}

namespace Game::Main::View {

// The picture of the building with one button per place, the back button,
// the day and night switch and the press-and-hold reset of every save.
class MapView : public BaseView {
public:
    explicit MapView(Controller::SceneController* clr);

    void OnLoaded() override;
    // Gives the reset button's audio player back, so every visit does not keep one more.
    void Destroy() override;
    void AddButtonScript(Engine::Transform* image);
    void IsSunVisibled(bool value);
    void SetObjectScale(Engine::Transform* object, float value);

    Controller::SceneController* clr;
    Engine::Ref<Engine::Transform> maincontent;
    std::vector<Engine::Ref<BasicScript::Component::ButtonObject>> btns;
    Engine::Ref<Engine::Image> mask;
    Engine::Ref<Engine::Image> sky;
    Engine::Ref<Engine::Transform> btnReset;
    Engine::Ref<Engine::Transform> btnResetIcon;
    Engine::Ref<Engine::Image> btnResetBG;
    bool isInBtnResetArea = false;
    bool isBtnResetAnimPlaying = false;
    bool isBtnResetFillAnimPlaying = false;
    float btnResetMinScale = 1;
    float btnResetMaxScale = 1.25f;
    bool isEnterFreeScene = false;
    bool isSun = true;
    Engine::Ref<Engine::Transform> btnSun;
    Engine::Ref<Manager::AudioPlayer> resetAudioPlayer;
    Engine::Ref<BasicScript::Component::MapViewCatManager> catManager;

private:
    using Weak = std::weak_ptr<MapView>;

    // A pointer listener that runs only while the view lives.
    void BindPlaceButton(Engine::Transform* image, const Engine::Ref<BasicScript::Component::ButtonObject>& button);
    void OnPlaceButtonClick(const std::string& name);
    void AddDecorations(Engine::Transform* node);
    void AddDecoration(Engine::Transform* node);
    void InitBtnReset();
    void InitBtnBack();
    void InitBtnSun();
    void OnBtnSunClick();
    void OnBtnResetDown();
    // Pointer-up and pointer-exit.
    void OnBtnResetRelease();
    void ExitBtnReset();
    void SetFill(float fill, float iconAngle);
    float FillAmount() const;
    float IconAngle() const;
    float ResetScale() const;
    void SetMaskAlpha(float alpha);
    // Each answers whether its task goes on.
    bool ZoomStep(float& scale, bool zoomIn);
    bool FillStep(float& fill, float& angle, bool& full);
    bool UnfillStep(float& fill, float& angle);

    static Engine::Task Zoom(Weak weak, bool zoomIn);
    static Engine::Task Fill(Weak weak);
    static Engine::Task Unfill(Weak weak);
    // Runs on from a fill that reached the full ring.
    static Engine::Task ResetSucceeded(Weak weak);
    static Engine::Task FinalTurn(Weak weak);
    static Engine::Task Flash(Weak weak);
    static Engine::Task FadeMask(Weak weak, float from, float to);

    Engine::Ref<BasicScript::Component::ButtonObject> btnBackObj;
    Engine::Ref<BasicScript::Component::MapViewBtnSunItem> btnSunItem;
};

}  // namespace Game::Main::View
