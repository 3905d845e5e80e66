/*
 * Checks the interface manager against the start-up scene: which scene objects it holds, how its
 * list of views moves the main camera's far clip plane, and whether a screen point lies over the
 * interface. The fixture builds a fresh world for each test before asking for the manager. Views
 * are fakes living on the test's stack, and the list holds plain pointers to them. A far clip of
 * 0.1 stands for a hidden scene and 15 for a shown one.
 */
#include "game/managers/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StartUpScene.h"
#include "game/managers/GamePoolManager.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameTest.h"

namespace {

using Game::Manager::UIManager;

// Answers from plain fields, so a test can flip open after the manager has taken the view in.
class FakeView : public UIManager::View {
public:
    FakeView(bool hideScene, bool open) : hideScene(hideScene), open(open) {}
    bool IsOpen() const override { return open; }
    bool IsHideScene() const override { return hideScene; }

    bool hideScene;
    bool open;
};

class UIManagerTest : public TestSupport::GameTest {
protected:
    // NewRunner drops the runner that the base constructor made, so the scene has to be built
    // after it. The 400 by 300 screen puts the centre at (200, 150), the point the pointer test
    // uses.
    void SetUp() override {
        NewRunner({.screenWidth = 400, .screenHeight = 300});
        Game::Core::BuildStartUpScene();
        manager = UIManager::Instance();
    }

    float FarClip() const { return Engine::Camera::Main()->GetFarClipPlane(); }

    UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, FindsTheInterfaceLayerOfTheStartUpScene) {
    ASSERT_TRUE(manager->canvas);
    EXPECT_EQ(manager->canvas->GetGameObject()->GetName(), "Canvas");
    Engine::RectTransform* canvasRect = Engine::RectTransform::Of(*manager->canvas->GetGameObject());
    ASSERT_NE(canvasRect, nullptr);
    EXPECT_EQ(canvasRect->GetAnchoredPosition(), (Engine::Vector2{-20, 5}));

    ASSERT_TRUE(manager->uiLayer);
    EXPECT_EQ(manager->uiLayer->GetGameObject()->GetName(), "UILayer");
    EXPECT_EQ(manager->uiLayer->GetParent(), manager->canvas.Get());
    ASSERT_TRUE(manager->uiCamera);
    EXPECT_EQ(manager->uiCamera->GetGameObject()->GetName(), "UICamera");
    EXPECT_EQ(manager->uiCamera->GetTransform()->GetParent(), manager->canvas.Get());
    // The interface has a camera of its own; the far clip checked below belongs to the main one.
    EXPECT_NE(manager->uiCamera.Get(), Engine::Camera::Main());
    ASSERT_TRUE(manager->evtSystem);
    EXPECT_EQ(manager->evtSystem->GetName(), "EventSystem");
    ASSERT_TRUE(manager->graphicRaycaster);
    EXPECT_EQ(manager->graphicRaycaster->GetTransform(), manager->canvas.Get());
    EXPECT_TRUE(manager->views.empty());

    EXPECT_EQ(Game::Manager::GamePoolManager::Instance()->poolRoot->GetParent(), manager->canvas.Get());
}

TEST_F(UIManagerTest, AnOpenViewThatHidesTheSceneShortensTheFarClip) {
    struct Case {
        std::string name;
        bool hideScene;
        bool open;
        float farClip;
    } cases[] = {
        {"open, hides the scene", true, true, 0.1f},
        {"open, shows the scene", false, true, 15},
        {"hidden, hides the scene", true, false, 15},
    };
    // The first case leaves the clip at 0.1, since RemoveView does not restore it. The 15 of the
    // second case therefore shows that AddView sets the clip both ways.
    for (const Case& c : cases) {
        FakeView view(c.hideScene, c.open);
        manager->AddView(&view);
        EXPECT_FLOAT_EQ(FarClip(), c.farClip) << c.name;
        manager->RemoveView(&view);
    }
}

TEST_F(UIManagerTest, ClosingTheHidingViewShowsTheSceneUnlessAnotherOpenViewHidesIt) {
    FakeView game(false, true);
    FakeView cover(true, true);
    manager->AddView(&game);
    manager->AddView(&cover);
    EXPECT_FLOAT_EQ(FarClip(), 0.1f);

    // The view must already report itself closed when CloseView rechecks; then no open view hides
    // the scene and the clip goes from 0.1 back to 15.
    cover.open = false;
    manager->CloseView(&cover);
    EXPECT_FLOAT_EQ(FarClip(), 15);

    cover.open = true;
    manager->AddView(&cover);
    FakeView second(true, true);
    manager->AddView(&second);
    // RemoveView takes the view off the list and CloseView does the recheck. The clip stays at 0.1
    // because second is still listed, open and hiding.
    manager->RemoveView(&cover);
    manager->CloseView(&cover);
    EXPECT_FLOAT_EQ(FarClip(), 0.1f);

    // Here second still reports itself open, so the 15 shows that the recheck goes by the views
    // left in the list and not by the one passed in.
    manager->RemoveView(&second);
    manager->CloseView(&second);
    EXPECT_FLOAT_EQ(FarClip(), 15);
    EXPECT_EQ(manager->views, (std::vector<UIManager::View*>{&game}));
}

TEST_F(UIManagerTest, ReactivatingAViewMovesItToTheEnd) {
    FakeView a(false, true);
    FakeView b(false, true);
    manager->AddView(&a);
    manager->AddView(&b);
    // Adding a listed view again moves it instead of listing it twice: a, b becomes b, a. The null
    // after it leaves the list as it is.
    manager->AddView(&a);
    manager->AddView(nullptr);
    EXPECT_EQ(manager->views, (std::vector<UIManager::View*>{&b, &a}));
}

TEST_F(UIManagerTest, RemovingAViewDoesNotRecheckSceneHiding) {
    FakeView cover(true, true);
    manager->AddView(&cover);
    manager->RemoveView(&cover);
    EXPECT_TRUE(manager->views.empty());
    EXPECT_FLOAT_EQ(FarClip(), 0.1f);
    // Removing a view that is no longer listed is allowed and changes nothing.
    manager->RemoveView(&cover);
    EXPECT_TRUE(manager->views.empty());
}

TEST_F(UIManagerTest, PointerOverAnInterfaceImageIsOverTheInterface) {
    Engine::GameObject* layer = manager->uiLayer->GetGameObject();
    Engine::Image* button = UiTest::MakeImage("Button", layer, {0, 0}, {100, 100});
    Frames(1);

    EXPECT_TRUE(manager->IsPointerOverUI({200, 150}));
    ASSERT_EQ(manager->resultList.size(), 1u);
    EXPECT_EQ(manager->resultList[0].graphic, button);
    EXPECT_EQ(manager->eventData.position, (Engine::Vector2{200, 150}));
    EXPECT_EQ(manager->eventData.pressPosition, (Engine::Vector2{200, 150}));

    // A miss also empties the hits of the call before and overwrites the stored pointer positions,
    // so nothing of (200, 150) remains.
    EXPECT_FALSE(manager->IsPointerOverUI({20, 20}));
    EXPECT_TRUE(manager->resultList.empty());
    EXPECT_EQ(manager->eventData.pressPosition, (Engine::Vector2{20, 20}));
}

}  // namespace
