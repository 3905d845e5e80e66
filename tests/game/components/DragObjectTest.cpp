/*
 * Exercises DragObject on a canvas the size of a 400 by 300 screen, checking that a panel follows
 * the finger by exactly the distance moved since the press. One test sends presses and moves
 * through Input and runs a frame after each, so the events take the whole route to the component.
 * Two others call the handlers directly with events built by hand, which needs no frame, but the
 * press must still come before the drag. The rest check which rectangles the component picks as
 * target and parent, both when added in code and when read from a template.
 */
#include "game/components/DragObject.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameComponents.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameTest.h"

namespace {

// Builds an event for a direct handler call. Leaving out the press position gives a press at the
// origin.
Engine::PointerEventData Pointer(Engine::Vector2 position, Engine::Vector2 pressPosition = {}) {
    Engine::PointerEventData data;
    data.position = position;
    data.pressPosition = pressPosition;
    return data;
}

using BasicScript::Component::DragObject;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

class DragObjectTest : public TestSupport::GameTest {
protected:
    // The runner is replaced first, so the canvas is built for the 400 by 300 screen. The parent
    // has the same size, which lets the tests compare screen offsets with local positions one to
    // one.
    void SetUp() override {
        NewRunner({.screenWidth = 400, .screenHeight = 300});
        canvas = UiTest::MakeCanvas();
        parent = UiTest::MakeRect("Parent", canvas, {0, 0}, {400, 300});
    }

    Engine::GameObject* MakePanel(const char* name, Vector2 pivot) {
        Engine::GameObject* panel = UiTest::MakeImage(name, parent, {0, 0}, {100, 80})->GetGameObject();
        Engine::RectTransform::Of(*panel)->SetPivot(pivot);
        return panel;
    }

    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* parent = nullptr;
};

TEST_F(DragObjectTest, FillsItsTargetWithItsOwnRectangle) {
    Engine::GameObject* panel = MakePanel("Panel", {0.5f, 0.5f});
    auto* drag = panel->AddComponent<DragObject>();
    // No target is assigned and no frame has run, so these references must already be filled when
    // AddComponent returns.
    EXPECT_EQ(drag->targetObject.Get(), Engine::RectTransform::Of(*panel));
    EXPECT_EQ(drag->targetRectTransform.Get(), Engine::RectTransform::Of(*panel));
    EXPECT_EQ(drag->parentRectTransform.Get(), Engine::RectTransform::Of(*parent));
}

TEST_F(DragObjectTest, MovesThePanelByTheFingersOffsetWhateverThePivot) {
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{1, 0.25f}}) {
        Engine::GameObject* panel = MakePanel("Panel", pivot);
        Engine::GameObject* sibling = MakePanel("Sibling", {0.5f, 0.5f});
        // The sibling is created last and so starts in front. Moving it 150 to the side keeps it
        // away from the press point, where it would take the press in place of the panel.
        sibling->GetTransform()->SetLocalPosition({150, 0, 0});
        auto* drag = panel->AddComponent<DragObject>();
        Frames(1);
        Vector3 start = panel->GetTransform()->GetLocalPosition();
        EXPECT_EQ(panel->GetTransform()->GetSiblingIndex(), parent->GetTransform()->GetChildCount() - 2);

        Input::PointerDown(0, {200, 150});
        Frames(1);
        // The press alone brings the panel to the front: its index goes from second to last to
        // last, before any movement.
        EXPECT_EQ(panel->GetTransform()->GetSiblingIndex(), parent->GetTransform()->GetChildCount() - 1);
        Input::PointerMove(0, {230, 160});
        Frames(1);
        // The second move ends 250 - 200 = 50 right of and 170 - 150 = 20 above the press. The
        // offset is measured from the press, so it must read (50, 20) and not the last step of
        // (20, 10).
        Input::PointerMove(0, {250, 170});
        Frames(1);
        Vector3 moved = panel->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(moved.x - start.x, 50, 1e-3f) << pivot.x << "," << pivot.y;
        EXPECT_NEAR(moved.y - start.y, 20, 1e-3f) << pivot.x << "," << pivot.y;
        EXPECT_EQ(drag->offsetToOriginal, (Vector3{50, 20, 0}));
        Input::PointerUp(0, {250, 170});
        Frames(1);
        Engine::Destroy(panel);
        Engine::Destroy(sibling);
        // Destruction needs this frame to take effect; otherwise the old panel would still be in
        // the parent when the next pivot is tried.
        Frames(1);
    }
}

TEST_F(DragObjectTest, DragThatMissesTheParentPlaneLeavesThePanel) {
    Engine::GameObject* panel = MakePanel("Panel", {0.5f, 0.5f});
    auto* drag = panel->AddComponent<DragObject>();
    Engine::PointerEventData down = Pointer({200, 150}, {200, 150});
    drag->OnPointerDown(down);
    Vector3 start = panel->GetTransform()->GetLocalPosition();

    // A flat parent has no plane to meet.
    Engine::RectTransform::Of(*parent)->SetLocalScale({0, 1, 1});
    // With a usable plane this drag would move the panel by (60, 40). The press was taken before
    // the scale changed, so only the drag meets the flat parent.
    drag->OnDrag(Pointer({260, 190}, {200, 150}));
    EXPECT_EQ(panel->GetTransform()->GetLocalPosition(), start);
}

TEST_F(DragObjectTest, APanelWithoutAParentRectangleIgnoresTheFinger) {
    // The object has a rectangle of its own but no parent, so only the parent rectangle is
    // lacking. The drag of (50, 20) must then leave it at zero.
    Engine::GameObject* loose = Engine::GameObject::Create("Loose", nullptr, Engine::TransformKind::Rect);
    auto* drag = loose->AddComponent<DragObject>();
    EXPECT_FALSE(drag->parentRectTransform);
    drag->OnPointerDown(Pointer({10, 10}));
    drag->OnDrag(Pointer({60, 30}));
    EXPECT_EQ(loose->GetTransform()->GetLocalPosition(), (Vector3{}));
}

TEST_F(DragObjectTest, TemplateCanNameAnotherPanelAsTheTarget) {
    // The template names its component by type, so registration has to come before Instantiate.
    Game::Core::RegisterGameComponents();
    nlohmann::ordered_json handle = {
        {"name", "Handle"},
        {"rectTransform", nlohmann::ordered_json::object()},
        {"components", {{{"type", "DragObject"}, {"fields", {{"targetObject", {{"object", "Window"}}}}}}}}};
    nlohmann::ordered_json window = {
        {"name", "Window"}, {"rectTransform", nlohmann::ordered_json::object()}, {"children", {handle}}};
    Engine::Template source(
        "window.prefab",
        {{"name", "Root"}, {"rectTransform", nlohmann::ordered_json::object()}, {"children", {window}}}, {});
    Engine::GameObject* root = Engine::Instantiate(source, parent->GetTransform());
    ASSERT_NE(root, nullptr);
    Engine::Transform* windowTransform = root->GetTransform()->Find("Window");
    ASSERT_NE(windowTransform, nullptr);
    auto* drag = windowTransform->Find("Handle")->GetGameObject()->GetComponent<DragObject>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->targetRectTransform.Get(), windowTransform);
    // The handle's own parent is Window, yet the root is expected here: the parent rectangle is
    // taken from the target, not from the object that carries the component.
    EXPECT_EQ(drag->parentRectTransform.Get(), root->GetTransform());
}

}  // namespace
