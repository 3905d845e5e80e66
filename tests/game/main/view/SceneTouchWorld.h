#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/main/model/TouchEventData.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace TestSupport {

// An item kind that writes down the touch operations the scene calls on it.
class RecordingItem : public Game::Component::BaseItem {
public:
    void TouchDown(const TouchEventData& touch) override;
    void TouchUp(const TouchEventData& touch) override;
    void QuicklyTouch(const TouchEventData& touch) override;
    void DoubleTouch(const TouchEventData& touch) override;
    void TouchUpOnSameItem(const TouchEventData& touch) override;

    std::vector<std::string> calls;
};

// A built scene that takes the fingers of the engine's input every frame, as
// the controller drives it after the curtain has gone.
class SceneTouchWorld : public SceneTestWorld {
protected:
    static constexpr float FRAME = 1.0f / 60;

    // Map 1 with these placements, built and taking input.
    void BuildTouchScene(const Json& sceneItems, const Json& boxItems = Json::array());
    // An item of the test class and kind on the scene layer, its origin at the world point, its model 0.8 wide
    // and this high.
    template <typename Kind>
    Kind* AddItemOf(const std::string& kindId, float x, float y, float height = 1) {
        Engine::GameObject* root = Engine::GameObject::Create("test." + kindId);
        Engine::GameObject* model = Engine::GameObject::Create("Model", root->GetTransform());
        model->GetTransform()->SetLocalPosition({0, height / 2, 0});
        model->AddComponent<Engine::BoxCollider2D>()->SetSize({0.8f, height});
        auto* item = root->AddComponent<Kind>();
        Register(item, kindId, x, y);
        return item;
    }
    // A plain item of the kind, answering through RecordingItem.
    RecordingItem* AddRecordingItem(const std::string& kindId, float x, float y);

    // Screen pixels of a world point, and of the centre of an item's model.
    static Engine::Vector2 ScreenOf(Engine::Vector2 world);
    static Engine::Vector2 ScreenOf(const BaseItem* item);
    // Each queues the pointer event and runs one frame of dt.
    void Press(int finger, Engine::Vector2 screen, float dt = FRAME);
    void MoveTo(int finger, Engine::Vector2 screen, float dt = FRAME);
    void Release(int finger, Engine::Vector2 screen, float dt = FRAME);
    void Cancel(int finger, float dt = FRAME);

    Game::Main::Model::TouchEventData& Record(int finger) const;
    float CameraX() const;
    // The box's area and its characters on the screen, as when it has slid open (its floor collider left off).
    void SlideBoxOpen();

private:
    void Register(BaseItem* item, const std::string& kindId, float x, float y);
};

}  // namespace TestSupport
