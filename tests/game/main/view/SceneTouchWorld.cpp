/*
 * Gives scene tests a running scene and fingers to touch it with. BuildTouchScene writes the
 * content, starts the game, builds map 1 and adds a driver component that runs the scene's passes
 * each frame. The finger methods then queue a pointer event and run one frame, after which the
 * scene's state and the finger's record can be read. Items can also be added by hand to a scene
 * already built, for instance to record the calls they get.
 */
#include "tests/game/main/view/SceneTouchWorld.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventObjectHandler.h"
#include "game/main/GameEvent.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/CameraManager.h"

namespace TestSupport {

using Game::Main::Model::TouchEventData;

namespace {

using Game::Main::View::Scene;
using Game::Manager::CameraManager;

// Stands in for the controller, which tests of the scene do without: the scene's two passes
// every frame, and every camera move passed on to the scene.
class SceneDriver : public Engine::Component {
public:
    void OnCreate() override { CameraManager::Instance()->Bind(CAMERA_MOVED, Handler()); }
    void OnDestroyed() override { CameraManager::Instance()->UnBind(CAMERA_MOVED, Handler()); }
    void Tick() override { Scene::Instance()->Tick(); }
    void LateTick() override { Scene::Instance()->LateTick(); }
    void OnCameraMoved(Game::Core::BaseEvent& evt) { Scene::Instance()->OnCameraChange(evt.parameters.AsFloat()); }

private:
    static constexpr const char* CAMERA_MOVED = Game::Main::Event::GameEvent::CAMERA_POS_CHANGED;
    // Built anew for Bind and for UnBind from the same object and method, so both calls name the
    // same handler.
    Game::Core::EventObjectHandler Handler() {
        return Game::Core::EventObjectHandler(this, &SceneDriver::OnCameraMoved);
    }
};

}  // namespace

// Like the other overrides, this notes the call before passing it on, so a call made from inside
// the base method would be listed after it.
void RecordingItem::TouchDown(const TouchEventData& touch) {
    calls.push_back("down");
    BaseItem::TouchDown(touch);
}

void RecordingItem::TouchUp(const TouchEventData& touch) {
    calls.push_back("up");
    BaseItem::TouchUp(touch);
}

void RecordingItem::QuicklyTouch(const TouchEventData& touch) {
    calls.push_back("tap");
    BaseItem::QuicklyTouch(touch);
}

void RecordingItem::DoubleTouch(const TouchEventData& touch) {
    calls.push_back("double");
    BaseItem::DoubleTouch(touch);
}

void RecordingItem::TouchUpOnSameItem(const TouchEventData& touch) {
    calls.push_back("same");
    BaseItem::TouchUpOnSameItem(touch);
}

// The map and the box must be set before StartGame, which writes them out. A failed build leaves
// only this method, so the test goes on without a driver.
void SceneTouchWorld::BuildTouchScene(const Json& sceneItems, const Json& boxItems) {
    SetMap(1, sceneItems);
    SetStorageBox(boxItems);
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    TakeInput();
}

void SceneTouchWorld::TakeInput() {
    // The driver comes before the camera is placed, because it is what passes camera moves on to
    // the scene.
    Engine::GameObject::Create("SceneDriver")->AddComponent<SceneDriver>();
    // The view at the map's left end, so world x 0 to about 18 is on the screen.
    CameraManager::Instance()->SetPositionX(0);
    GetScene()->canTouch = true;
}

Engine::GameObject* SceneTouchWorld::NewItemObject(const std::string& kindId, float height) {
    Engine::GameObject* root = Engine::GameObject::Create("added." + kindId);
    Engine::GameObject* model = Engine::GameObject::Create("Model", root->GetTransform());
    // Raised by half its height, the collider stands on the root's origin: with height 1 its
    // centre is at 0.5 and it reaches from 0 to 1.
    model->GetTransform()->SetLocalPosition({0, height / 2, 0});
    model->AddComponent<Engine::BoxCollider2D>()->SetSize({1, height});
    return root;
}

// Gives the item fresh archive data with an index of its own and hangs it under the layer before
// scale and position are set. It joins the scene's items last, when it is complete. The kind must
// be known to the scene model.
void SceneTouchWorld::PlaceNewItem(BaseItem* item, const std::string& kindId, float x, float y) {
    const auto* kind = Game::Main::Model::SceneModel::Instance()->GetItemData(kindId);
    ASSERT_NE(kind, nullptr) << kindId;
    item->Init(BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, false));
    item->archiveData->index = GetScene()->GenerateIndex();
    GetScene()->AttachItemToLayer(item, Scene::LAYER_SCENE);
    item->SetLocalScale(1, 1);
    item->SetPosition(x, y);
    GetScene()->AddItem(item);
}

Engine::Vector2 SceneTouchWorld::ScreenOf(Engine::Vector2 world) {
    return Engine::Camera::Main()->WorldToScreen({world.x, world.y, 0});
}

// Aims at the model and not at the root, which lies at the item's foot.
Engine::Vector2 SceneTouchWorld::ScreenOf(const BaseItem* item) { return ScreenOf(item->model->GetPosition().XY()); }

void SceneTouchWorld::Press(int finger, Engine::Vector2 screen, float dt) {
    Engine::Input::PointerDown(finger, screen);
    Frames(1, dt);
}

void SceneTouchWorld::MoveTo(int finger, Engine::Vector2 screen, float dt) {
    Engine::Input::PointerMove(finger, screen);
    Frames(1, dt);
}

void SceneTouchWorld::Release(int finger, Engine::Vector2 screen, float dt) {
    Engine::Input::PointerUp(finger, screen);
    Frames(1, dt);
}

void SceneTouchWorld::Cancel(int finger, float dt) {
    Engine::Input::PointerCancel(finger);
    Frames(1, dt);
}

// The finger must be a valid index into the records; -1 would become a huge size_t.
TouchEventData& SceneTouchWorld::Record(int finger) const {
    return GetScene()->touchEvtDatas[static_cast<size_t>(finger)];
}

float SceneTouchWorld::CameraX() const { return CameraManager::Instance()->GetPosition().x; }

Engine::Vector2 SceneTouchWorld::BoxButton() const {
    return ScreenOf(GetScene()->storageBox->btn->GetTransform()->GetPosition().XY());
}

void SceneTouchWorld::TapBoxButton() {
    Press(0, BoxButton());
    // The button's place is worked out again, since the frame of the press has already moved the
    // box.
    Release(0, BoxButton());
    FramesUntil([this] { return GetScene()->sbCameraMoveType == Scene::StorageBoxCameraMoveType::Static; }, 60);
}

void SceneTouchWorld::SlideBoxOpen() {
    // A box that is already open is left alone, because a tap would shut it.
    if (!GetScene()->isSBOpen) TapBoxButton();
    ASSERT_TRUE(GetScene()->isSBOpen);
    // The floor's collider is enabled only once the slide has ended, so this also shows that the
    // box stands still.
    ASSERT_TRUE(GetScene()->storageBox->floorColl->IsEnabled());
}

}  // namespace TestSupport
