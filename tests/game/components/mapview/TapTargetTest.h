#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/managers/AudioManager.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameTest.h"

namespace MapViewTests {

// The peak angle and the length of one half swing.
struct HalfSwing {
    float peak = 0;
    float seconds = 0;
};

// A decoration that reacts to taps, on an image in the middle of a small screen.
template <typename Decoration>
class TapTargetTest : public TestSupport::GameTest {
protected:
    Decoration* Make(const char* name) {
        NewRunner({.screenWidth = 400, .screenHeight = 300});
        Engine::GameObject* element =
            UiTest::MakeImage(name, UiTest::MakeCanvas(), {0, 0}, {100, 100})->GetGameObject();
        auto* decoration = element->AddComponent<Decoration>();
        Frames(1);
        return decoration;
    }

    void Tap() {
        Engine::Input::PointerDown(0, {200, 150});
        Frames(1);
        Engine::Input::PointerUp(0, {200, 150});
        Frames(1);
    }

    // The local z angle in -180..180.
    static float Angle(const Decoration& decoration) {
        const float degrees = decoration.GetTransform()->GetLocalRotationZ();
        return degrees > 180 ? degrees - 360 : degrees;
    }

    static float LastSound() { return Game::Manager::AudioManager::Instance()->playTimes.at("sound_btn_1"); }
};

}  // namespace MapViewTests
