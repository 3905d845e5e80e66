/*
 * Builds the map screen from its layout and the saved state, and runs the reset button that must
 * be held down. OnLoaded connects the places, the decorations and the reset, back and sun buttons.
 * A press on reset starts Zoom and Fill; letting go, or a full fill, starts the reverse pair
 * through ExitBtnReset. These tasks hold the view weakly, advance it frame by frame through Step
 * and stop each other through two shared flags. Only a full fill resets the archive data, and it
 * goes on to Flash and ResetSucceeded.
 */
#include "game/main/view/MapView.h"
#include "game/core/const/AudioConst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"
#include "game/components/BlinkObject.h"
#include "game/components/UIEventSystem.h"
#include "game/components/mapview/MapViewCarManager.h"
#include "game/components/mapview/MapViewCat.h"
#include "game/components/mapview/MapViewClock.h"
#include "game/components/mapview/MapViewClound.h"
#include "game/core/Client.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AudioManager.h"
#include "game/managers/SaveManager.h"

namespace Game::Main::View {

using BasicScript::Component::ButtonObject;
using Controller::SceneType;
using Engine::PointerEventKind;
using Manager::AudioManager;
using Manager::SaveManager;

namespace {

// The keys must equal the names of the objects under MainContent: OnPlaceButtonClick looks the
// clicked object's name up here.
constexpr std::array<std::pair<std::string_view, SceneType>, 5> PLACES = {{
    {"BtnSceneA", SceneType::SCENE_5},
    {"BtnSceneB", SceneType::SCENE_4},
    {"BtnSceneC", SceneType::SCENE_2},
    {"BtnSceneD", SceneType::SCENE_1},
    {"BtnSceneE", SceneType::SCENE_3},
}};
// These places get a button only when isEnterFreeScene is set; otherwise they have no listeners
// from this view and clicks on them do nothing here.
constexpr const char* GATED_PLACES[] = {"BtnSceneA", "BtnSceneB", "BtnSceneD", "BtnSceneE"};
constexpr const char* FREE_PLACE = "BtnSceneC";
// A factor on the scale the button has at that moment, not a scale of its own.
constexpr float SUCCESS_GROWTH = 1.2f;
constexpr float SUCCESS_GROWTH_SPEED = 2;
constexpr float UNFILL_SPEED = 2;
constexpr float SUCCESS_WAIT = 0.1f;
constexpr float FINAL_TURN_SECONDS = 2;
constexpr float FLASH_HOLD = 0.2f;

float FrameTime() { return Engine::Time::GetDeltaTime(); }

// One step of a task: runs the action while the view lives and answers whether the task goes on.
template <typename Action>
bool Step(const std::weak_ptr<MapView>& weak, Action&& action) {
    // The strong reference lasts for this one call, so a task that waits between steps does not
    // hold the view.
    std::shared_ptr<MapView> view = BaseView::Alive(weak);
    if (!view) return false;
    // An action that returns bool decides itself whether to go on; one that returns nothing means
    // go on.
    if constexpr (std::is_same_v<decltype(action(*view)), bool>) {
        return action(*view);
    } else {
        action(*view);
        return true;
    }
}

void SetActive(Engine::Transform* object, bool value) {
    if (object) object->GetGameObject()->SetActive(value);
}

template <typename T>
T* ComponentOf(Engine::Transform* object) {
    return object ? object->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

MapView::MapView(Controller::SceneController* clr) : BaseView("prefabs/ui/mapview", "MapView"), clr(clr) {}

void MapView::Destroy() {
    // The player is created by the first press on reset, so there may be none to remove.
    if (resetAudioPlayer) AudioManager::Instance()->RemoveAudio(resetAudioPlayer);
    resetAudioPlayer.Reset();
    BaseView::Destroy();
}

void MapView::OnLoaded() {
    maincontent = GetChild("MainContent");
    // Read once per view: a first click on place C saves the flag, but this view keeps its old
    // value and the other places open with the next one.
    isEnterFreeScene = SaveManager::Instance()->IsEnterFreeScene();
    if (isEnterFreeScene) {
        for (const char* place : GATED_PLACES)
            AddButtonScript(GetChild(std::string("MainContent/") + place + "/Image"));
    }
    SetActive(GetChild("TipsMask"), !isEnterFreeScene);
    AddButtonScript(GetChild(std::string("MainContent/") + FREE_PLACE + "/Image"));
    // The manager has to exist before AddDecorations, which hands it the cats, and its animation
    // starts once they are all in.
    catManager = layoutObject->AddComponent<BasicScript::Component::MapViewCatManager>();
    AddDecorations(maincontent.Get());
    catManager->StartAnim();
    InitBtnReset();
    InitBtnBack();
    mask = ComponentOf<Engine::Image>(GetChild("Mask"));
    sky = ComponentOf<Engine::Image>(GetChild("Sky"));
    AudioManager::Instance()->PlayMusic(Const::AudioConst::MAIN_SCENE);
    // Sets isSun, which InitBtnSun passes on to the button item, so it has to come first.
    IsSunVisibled(SaveManager::Instance()->IsMapViewSun());
    InitBtnSun();
}

void MapView::AddDecorations(Engine::Transform* node) {
    // An inactive node is skipped with everything below it, so hidden decorations get no
    // component.
    if (!node || !node->GetGameObject()->IsActiveInHierarchy()) return;
    AddDecoration(node);
    for (Engine::Transform* child : node->Children()) AddDecorations(child);
}

void MapView::AddDecoration(Engine::Transform* node) {
    Engine::GameObject* object = node->GetGameObject();
    // Names are matched by their start, so numbered objects such as Cat4 share a branch. CarTop
    // and CarBottom do not start with "Cars" and get nothing here.
    const std::string& name = object->GetName();
    if (name.starts_with("Cat")) {
        // Before the first visit to place C only one cat wobbles.
        if (isEnterFreeScene || name == "Cat4")
            catManager->AddCat(object->AddComponent<BasicScript::Component::MapViewCat>());
    } else if (name.starts_with("Eye")) {
        object->AddComponent<BasicScript::Component::BlinkObject>();
    } else if (name.starts_with("Clound")) {
        object->AddComponent<BasicScript::Component::MapViewClound>();
    } else if (name.starts_with("Clock")) {
        object->AddComponent<BasicScript::Component::MapViewClock>();
    } else if (name.starts_with("Cars")) {
        auto* cars = object->AddComponent<BasicScript::Component::MapViewCarManager>();
        cars->top = GetChild("MainContent/CarTop");
        cars->bottom = GetChild("MainContent/CarBottom");
    }
}

void MapView::AddButtonScript(Engine::Transform* image) {
    if (!image || !image->GetParent()) return;
    // The script goes on the image's parent and the listeners on the image, so the whole place is
    // scaled while its picture takes the pointer.
    auto* button = image->GetParent()->GetGameObject()->AddComponent<ButtonObject>();
    button->InitParams(1.01f, 0.95f, 1, 1);
    btns.emplace_back(button);
    BindPlaceButton(image, button);
}

void MapView::BindPlaceButton(Engine::Transform* image, const Engine::Ref<ButtonObject>& button) {
    auto* events = Core::UIEventSystem::Get(*image->GetGameObject());
    events->AddEventListener(PointerEventKind::PointerDown, Handler<MapView>([button](MapView&) {
                                 AudioManager::Instance()->PlaySound(Const::AudioConst::BTN_1);
                                 if (button) button->ZoomIn();
                             }));
    // Shared by leaving and lifting, so the button also shrinks back when the pointer slides off
    // while pressed.
    auto release = Handler<MapView>([button](MapView&) {
        if (button) button->ZoomOut();
    });
    events->AddEventListener(PointerEventKind::PointerExit, release);
    events->AddEventListener(PointerEventKind::PointerUp, release);
    // Copied into the click listener, which then needs neither the image nor its parent.
    const std::string name = image->GetParent()->GetGameObject()->GetName();
    events->AddEventListener(PointerEventKind::PointerClick,
                             Handler<MapView>([name](MapView& view) { view.OnPlaceButtonClick(name); }));
}

void MapView::OnPlaceButtonClick(const std::string& name) {
    auto place = std::find_if(PLACES.begin(), PLACES.end(), [&name](const auto& entry) { return entry.first == name; });
    if (place == PLACES.end()) return;
    // Saved before the scene change, so the first visit to place C is what opens the others.
    if (name == FREE_PLACE && !isEnterFreeScene) SaveManager::Instance()->SetEnterFreeScene(true);
    clr->ChangeScene(place->second);
}

void MapView::IsSunVisibled(bool value) {
    // The field and both masks change together, so exactly one of the two masks is switched on.
    isSun = value;
    SetActive(GetChild("MainContent/DayMask"), value);
    SetActive(GetChild("MainContent/NightMask"), !value);
}

void MapView::SetObjectScale(Engine::Transform* object, float value) {
    if (object) object->SetLocalScale({value, value, value});
}

void MapView::InitBtnReset() {
    btnReset = GetChild("BtnReset");
    btnResetIcon = GetChild("BtnReset/Icon");
    btnResetBG = ComponentOf<Engine::Image>(GetChild("BtnReset/FillBG"));
    // The icon and the fill picture may be missing, as their users test them; without the button
    // there is nothing to listen to.
    if (!btnReset) return;
    auto* events = Core::UIEventSystem::Get(*btnReset->GetGameObject());
    events->AddEventListener(PointerEventKind::PointerDown, Handler(&MapView::OnBtnResetDown));
    events->AddEventListener(PointerEventKind::PointerUp, Handler(&MapView::OnBtnResetRelease));
    events->AddEventListener(PointerEventKind::PointerExit, Handler(&MapView::OnBtnResetRelease));
}

void MapView::InitBtnBack() {
    Engine::Transform* back = GetChild("BtnBack");
    if (!back) return;
    btnBackObj = back->GetGameObject()->AddComponent<ButtonObject>();
    btnBackObj->InitParams(1.25f, 1.25f, 1, 1);
    auto* events = Core::UIEventSystem::Get(*back->GetGameObject());
    events->AddEventListener(PointerEventKind::PointerDown, Handler<MapView>([](MapView& view) {
                                 AudioManager::Instance()->PlaySound(Const::AudioConst::BTN_1);
                                 if (view.btnBackObj) view.btnBackObj->ZoomIn();
                             }));
    auto release = Handler<MapView>([](MapView& view) {
        if (view.btnBackObj) view.btnBackObj->ZoomOut();
    });
    events->AddEventListener(PointerEventKind::PointerExit, release);
    events->AddEventListener(PointerEventKind::PointerUp, release);
    events->AddEventListener(PointerEventKind::PointerClick,
                             Handler<MapView>([](MapView& view) { view.clr->ChangeScene(SceneType::MAIN_VIEW); }));
}

void MapView::InitBtnSun() {
    btnSun = GetChild("MainContent/BtnSun");
    if (!btnSun) return;
    btnSunItem = btnSun->GetGameObject()->AddComponent<BasicScript::Component::MapViewBtnSunItem>();
    btnSunItem->IsSun(isSun);
    if (Engine::Transform* image = btnSun->Find("Image")) {
        Core::UIEventSystem::Get(*image->GetGameObject())
            ->AddEventListener(PointerEventKind::PointerClick, Handler(&MapView::OnBtnSunClick));
    }
}

void MapView::OnBtnSunClick() {
    // The item can refuse the touch, and then neither the saved value nor the picture changes.
    if (!btnSunItem || !btnSunItem->Touch()) return;
    SaveManager::Instance()->SetMapViewSun(!isSun);
    // Read back from the save manager, so the view shows what is stored.
    IsSunVisibled(SaveManager::Instance()->IsMapViewSun());
}

void MapView::OnBtnResetDown() {
    // Set while a fill or an unfill runs, so a new press is ignored until the button has drained.
    if (isBtnResetFillAnimPlaying) return;
    isInBtnResetArea = true;
    // Created once and used again for later presses and for the release sound.
    if (!resetAudioPlayer) resetAudioPlayer = AudioManager::Instance()->CreateAudioPlayer(transform.Get(), false);
    AudioManager::Instance()->PlayAudio(Const::AudioConst::RESET, false, resetAudioPlayer);
    Client::Instance->StartTask(Zoom(WeakSelf<MapView>(), true));
    Client::Instance->StartTask(Fill(WeakSelf<MapView>()));
}

void MapView::OnBtnResetRelease() {
    // Lifting and leaving can both follow one press; the first clears the flag and the second
    // stops here. FillStep clears it too, so letting go after a full fill does not start a second
    // unfill.
    if (!isInBtnResetArea) return;
    isInBtnResetArea = false;
    ExitBtnReset();
}

void MapView::ExitBtnReset() {
    // Both sounds use the same player, so the hold sound is stopped before the release sound
    // begins.
    AudioManager::Instance()->StopAudio(resetAudioPlayer);
    AudioManager::Instance()->PlayAudio(Const::AudioConst::RESET_2, false, resetAudioPlayer);
    Client::Instance->StartTask(Zoom(WeakSelf<MapView>(), false));
    Client::Instance->StartTask(Unfill(WeakSelf<MapView>()));
}

void MapView::SetFill(float fill, float iconAngle) {
    if (btnResetBG) btnResetBG->SetFillAmount(fill);
    if (btnResetIcon) btnResetIcon->SetRotationZ(iconAngle);
}

float MapView::FillAmount() const { return btnResetBG ? btnResetBG->GetFillAmount() : 0; }

float MapView::IconAngle() const { return btnResetIcon ? btnResetIcon->GetRotationZ() : 0; }

// Without a button the smallest scale stands in, so the zoom arithmetic still has a start value.
float MapView::ResetScale() const { return btnReset ? btnReset->GetLocalScale().x : btnResetMinScale; }

bool MapView::ZoomStep(float& scale, bool zoomIn) {
    if (!isBtnResetAnimPlaying) return false;
    const float dt = FrameTime();
    // The scale moves by 1 per second and is cut off at the limit, so the comparison below is
    // certain to end the zoom.
    scale = zoomIn ? std::min(scale + dt, btnResetMaxScale) : std::max(scale - dt, btnResetMinScale);
    SetObjectScale(btnReset.Get(), scale);
    if (zoomIn ? scale < btnResetMaxScale : scale > btnResetMinScale) return true;
    // Once the button is back at its smallest scale, what is left of the release sound is cut off.
    if (!zoomIn) AudioManager::Instance()->StopAudio(resetAudioPlayer);
    return false;
}

bool MapView::FillStep(float& fill, float& angle, bool& full) {
    if (!isBtnResetFillAnimPlaying) return false;
    // From empty the fill takes 1 second, in which the icon makes one full turn of 360 degrees. A
    // shorter hold ends through the flag above.
    fill += FrameTime();
    angle += 360 * FrameTime();
    if (fill < 1) {
        SetFill(fill, angle);
        return true;
    }
    // A full turn looks the same as angle 0, so the icon can be set back without a visible jump.
    SetFill(1, 0);
    Model::SceneModel::Instance()->ResetArchiveData();
    // isBtnResetFillAnimPlaying stays set here, which keeps new presses out until Unfill takes
    // over.
    isInBtnResetArea = false;
    Client::Instance->StartTask(Flash(WeakSelf<MapView>()));
    full = true;
    return false;
}

bool MapView::UnfillStep(float& fill, float& angle) {
    if (!isBtnResetFillAnimPlaying) return false;
    // Fill and angle both run back at twice the filling speed, so they stay in step: from 0.4 the
    // fill drains in 0.2 seconds while the icon turns back 144 degrees.
    fill -= UNFILL_SPEED * FrameTime();
    angle -= 2 * 360 * FrameTime();
    if (fill > 0) {
        SetFill(fill, angle);
        return true;
    }
    SetFill(0, 0);
    // Opens the button for the next press and ends the wait in ResetSucceeded.
    isBtnResetFillAnimPlaying = false;
    return false;
}

void MapView::SetMaskAlpha(float alpha) {
    if (mask) mask->SetColor({1, 1, 1, alpha});
}

// The pair shares isBtnResetAnimPlaying: clearing it at the first step stops the other one.
Engine::Task MapView::Zoom(Weak weak, bool zoomIn) {
    if (!Step(weak, [](MapView& view) { view.isBtnResetAnimPlaying = false; })) co_return;
    // The wait gives a running zoom a turn to see the cleared flag and end before it is raised
    // again.
    co_await Engine::EndOfFrame{};
    float scale = 0;
    if (!Step(weak, [&scale](MapView& view) {
            view.isBtnResetAnimPlaying = true;
            // Read after the wait, so this zoom goes on from where the other one left the button.
            scale = view.ResetScale();
        })) {
        co_return;
    }
    while (Step(weak, [&](MapView& view) { return view.ZoomStep(scale, zoomIn); })) co_await Engine::EndOfFrame{};
}

Engine::Task MapView::Fill(Weak weak) {
    if (!Step(weak, [](MapView& view) { view.isBtnResetFillAnimPlaying = true; })) co_return;
    co_await Engine::EndOfFrame{};
    float fill = 0;
    float angle = 0;
    bool full = false;
    // The answer can be ignored: if the view is gone, the loop below ends at its first step and
    // full stays false.
    Step(weak, [&](MapView& view) {
        fill = view.FillAmount();
        angle = view.IconAngle();
    });
    while (Step(weak, [&](MapView& view) { return view.FillStep(fill, angle, full); })) co_await Engine::EndOfFrame{};
    // Awaited in this same task, so the success sequence follows only a fill that reached 1.
    if (full) co_await ResetSucceeded(weak);
}

// The fill pair shares isBtnResetFillAnimPlaying: clearing it at the first step stops a running fill.
Engine::Task MapView::Unfill(Weak weak) {
    if (!Step(weak, [](MapView& view) { view.isBtnResetFillAnimPlaying = false; })) co_return;
    co_await Engine::EndOfFrame{};
    float fill = 0;
    float angle = 0;
    // Raised again after the wait, now on behalf of the unfill, which starts from the fill and
    // angle it finds.
    Step(weak, [&](MapView& view) {
        view.isBtnResetFillAnimPlaying = true;
        fill = view.FillAmount();
        angle = view.IconAngle();
    });
    while (Step(weak, [&](MapView& view) { return view.UnfillStep(fill, angle); })) co_await Engine::EndOfFrame{};
}

Engine::Task MapView::ResetSucceeded(Weak weak) {
    float scale = 0;
    float target = 0;
    Step(weak, [&](MapView& view) {
        scale = view.ResetScale();
        // From a scale of 1 the target is 1.2, reached in 0.1 seconds at a speed of 2.
        target = scale * SUCCESS_GROWTH;
    });
    while (Step(weak, [&](MapView& view) {
        scale = std::min(scale + SUCCESS_GROWTH_SPEED * FrameTime(), target);
        view.SetObjectScale(view.btnReset.Get(), scale);
        return scale < target;
    })) {
        co_await Engine::EndOfFrame{};
    }
    if (!Step(weak, [](MapView& view) { view.ExitBtnReset(); })) co_return;
    // Unfill lowers the shared flag for a frame before raising it. This pause carries the task
    // past that gap; otherwise the loop below could take the gap for the end of the unfill.
    co_await Engine::Seconds{SUCCESS_WAIT};
    while (Step(weak, [](MapView& view) { return view.isBtnResetFillAnimPlaying; })) co_await Engine::EndOfFrame{};
    co_await FinalTurn(weak);
    Step(weak, [](MapView& view) { SetActive(view.mask ? view.mask->GetTransform() : nullptr, false); });
}

Engine::Task MapView::FinalTurn(Weak weak) {
    float time = 0;
    while (Step(weak, [&time](MapView& view) {
        time += FrameTime();
        const bool turning = time < FINAL_TURN_SECONDS;
        // Two seconds at 360 degrees each make two turns backwards; the last step sets exactly 0,
        // whatever the frame time was.
        if (view.btnResetIcon) view.btnResetIcon->SetRotationZ(turning ? -360 * time : 0);
        return turning;
    })) {
        co_await Engine::EndOfFrame{};
    }
}

Engine::Task MapView::Flash(Weak weak) {
    if (!Step(weak, [](MapView& view) {
            // Made transparent before it is switched on, so an alpha left from earlier does not
            // show for a frame.
            view.SetMaskAlpha(0);
            SetActive(view.mask ? view.mask->GetTransform() : nullptr, true);
        })) {
        co_return;
    }
    co_await Engine::EndOfFrame{};
    co_await FadeMask(weak, 0, 1);
    // With a fade of 1 second on either side, the flash lasts about 2.2 seconds.
    co_await Engine::Seconds{FLASH_HOLD};
    co_await FadeMask(weak, 1, 0);
    Step(weak, [](MapView& view) { SetActive(view.mask ? view.mask->GetTransform() : nullptr, false); });
}

Engine::Task MapView::FadeMask(Weak weak, float from, float to) {
    float time = 0;
    while (Step(weak, [&](MapView& view) {
        // std::lerp does not stop at its ends, so time is capped at 1; the last step then sets
        // exactly the target alpha.
        time = std::min(time + FrameTime(), 1.0f);
        view.SetMaskAlpha(std::lerp(from, to, time));
        return time < 1;
    })) {
        co_await Engine::EndOfFrame{};
    }
}

}  // namespace Game::Main::View
