#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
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
    // The built scene starts taking the engine's fingers, with the view at the map's left end.
    void TakeInput();
    // A plain item of the kind on the scene layer at the world point, answering through RecordingItem.
    RecordingItem* AddRecordingItem(const std::string& kindId, float x, float y) {
        return AddItemAs<RecordingItem>(kindId, x, y);
    }
    // The same item answering through the item class Kind; its model is 1 wide and this high, on the item's origin.
    template <typename Kind>
    Kind* AddItemAs(const std::string& kindId, float x, float y, float height = 1) {
        return AddItemOn<Kind>(NewItemObject(kindId, height), kindId, x, y);
    }
    // The item class Kind on an object made by NewItemObject and given more by the test before the item starts.
    template <typename Kind>
    Kind* AddItemOn(Engine::GameObject* root, const std::string& kindId, float x, float y) {
        auto* item = root->AddComponent<Kind>();
        PlaceNewItem(item, kindId, x, y);
        return item;
    }
    // A root with "Model" carrying a box collider 1 wide and this high, on the root's origin.
    static Engine::GameObject* NewItemObject(const std::string& kindId, float height);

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
    // The centre of the box's button on the screen, wherever the slide has put it.
    Engine::Vector2 BoxButton() const;
    // A tap on the box's button, then frames until the slide has ended.
    void TapBoxButton();
    // The box slid fully open, its floor answering touches.
    void SlideBoxOpen();

private:
    void PlaceNewItem(BaseItem* item, const std::string& kindId, float x, float y);
};

}  // namespace TestSupport
