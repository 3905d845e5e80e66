/*
 * Checks that UIEventSystem is attached to an object at most once through Get, and that it passes
 * pointer events to its registered listeners by kind and in the order they were added. The
 * listeners write to a shared log, which is compared after real input has gone through a frame.
 */
#include "game/components/UIEventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameTest.h"

namespace {

using Engine::PointerEventData;
using Engine::PointerEventKind;
using Game::Core::UIEventSystem;

class UIEventSystemTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        NewRunner({.screenWidth = 400, .screenHeight = 300});
        // The button lies around the middle of the 400 by 300 screen, where the later press at
        // (200, 150) hits it.
        button = UiTest::MakeImage("Button", UiTest::MakeCanvas(), {0, 0}, {100, 100})->GetGameObject();
    }

    Engine::GameObject* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(UIEventSystemTest, GetAddsTheComponentOnceAndThenReturnsIt) {
    UIEventSystem* first = UIEventSystem::Get(*button);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UIEventSystem::Get(*button), first);
    EXPECT_EQ(button->GetComponents<UIEventSystem>().size(), 1u);
}

TEST_F(UIEventSystemTest, ListenersOfTheSameKindAreAllCalledInOrder) {
    UIEventSystem* events = UIEventSystem::Get(*button);
    events->AddEventListener(PointerEventKind::PointerDown,
                             [this](const PointerEventData&) { log.push_back("first"); });
    events->AddEventListener(PointerEventKind::PointerUp, [this](const PointerEventData&) { log.push_back("up"); });
    events->AddEventListener(PointerEventKind::PointerDown,
                             [this](const PointerEventData&) { log.push_back("second"); });
    // Entries are counted per listener, not per kind: two for the press and one for the release.
    EXPECT_EQ(events->GetEntries().size(), 3u);

    Engine::Input::PointerDown(0, {200, 150});
    // Input reaches the listeners while a frame runs, so the log is read only afterwards.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    Engine::Input::PointerUp(0, {200, 150});
    Frames(1);
    // The release adds its own entry and does not call the press listeners again.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "up"}));
}

}  // namespace
