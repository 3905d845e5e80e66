/*
 * Checks how a button's scale moves between released and pressed. ZoomIn and ZoomOut only choose
 * the direction; the frames that follow move a timer, from which the scale results, until the
 * button is static again. The tests cover a full press, a release half way, calls with nothing to
 * do, and one very long frame.
 */
#include "game/components/ButtonObject.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::ButtonObject;

namespace {

class ButtonObjectTest : public TestSupport::GameTest {
protected:
    ButtonObject* MakeButton(float pressedX, float pressedY) {
        object = Engine::GameObject::Create("Button");
        auto* button = object->AddComponent<ButtonObject>();
        button->InitParams(pressedX, pressedY, 1, 1);
        return button;
    }

    Engine::Vector3 Scale() const { return object->GetTransform()->GetLocalScale(); }

    Engine::GameObject* object = nullptr;
};

TEST_F(ButtonObjectTest, PressedItReachesThePressedScaleAfterTenFramesAndStays) {
    struct Case {
        float pressedX;
        float pressedY;
    };
    // The views' buttons, and the map's place buttons that get narrower while wider.
    const Case cases[] = {{1.25f, 1.25f}, {1.01f, 0.95f}};
    for (const Case& c : cases) {
        ButtonObject* button = MakeButton(c.pressedX, c.pressedY);
        button->ZoomIn();
        // A default frame moves the timer by a tenth, so nine frames stop just short of the
        // pressed scale.
        Frames(9);
        EXPECT_LT(Scale().x, c.pressedX) << c.pressedX;
        EXPECT_EQ(button->anim, ButtonObject::Anim::ZoomIn) << c.pressedX;
        Frames(1);
        EXPECT_EQ(Scale(), (Engine::Vector3{c.pressedX, c.pressedY, 1})) << c.pressedX;
        EXPECT_EQ(button->anim, ButtonObject::Anim::Static) << c.pressedX;
        Frames(30);
        EXPECT_EQ(Scale(), (Engine::Vector3{c.pressedX, c.pressedY, 1})) << c.pressedX;
    }
}

TEST_F(ButtonObjectTest, ReleasedHalfWayItShrinksBackFromWhereItIs) {
    ButtonObject* button = MakeButton(1.25f, 1.25f);
    button->ZoomIn();
    Frames(5);
    // Half way is 1 + 0.25 x 0.5 = 1.125. Release counts down from there: one frame leaves 0.4 and
    // gives 1.1, three more leave 0.1 and give 1.025.
    EXPECT_NEAR(Scale().x, 1.125f, 1e-5f);
    button->ZoomOut();
    Frames(1);
    EXPECT_NEAR(Scale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(Scale().y, 1.1f, 1e-5f);
    Frames(3);
    EXPECT_NEAR(Scale().x, 1.025f, 1e-5f);
    EXPECT_EQ(button->anim, ButtonObject::Anim::ZoomOut);
    // One frame would do on paper; the second allows for rounding in the timer.
    Frames(2);
    EXPECT_EQ(Scale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(button->anim, ButtonObject::Anim::Static);
}

TEST_F(ButtonObjectTest, PressingWhenFullyPressedOrReleasingWhenFullyReleasedDoesNothing) {
    ButtonObject* pressed = MakeButton(1.25f, 1.25f);
    pressed->ZoomIn();
    Frames(10);
    pressed->ZoomIn();
    EXPECT_EQ(pressed->anim, ButtonObject::Anim::Static);

    ButtonObject* released = MakeButton(1.25f, 1.25f);
    released->ZoomOut();
    EXPECT_EQ(released->anim, ButtonObject::Anim::Static);
    // A static button leaves its scale alone.
    object->GetTransform()->SetLocalScale({2, 2, 1});
    // The scale 2 is neither the pressed nor the released one, so a write by the button would
    // show.
    Frames(3);
    EXPECT_EQ(Scale(), (Engine::Vector3{2, 2, 1}));
    EXPECT_EQ(released->timer, 0);
}

TEST_F(ButtonObjectTest, ALongFrameOvershootsTheTimerButNotTheScale) {
    ButtonObject* button = MakeButton(1.25f, 1.25f);
    button->ZoomIn();
    Runner().Frame(0.5f);
    // The timer gains 6 per second, so 0.5 s gives 3 although the scale is full at 1. The release
    // takes off 0.25 x 6 = 1.5 and leaves 1.5, still above 1, so the scale has not moved yet.
    EXPECT_FLOAT_EQ(button->timer, 3);
    EXPECT_EQ(Scale(), (Engine::Vector3{1.25f, 1.25f, 1}));
    button->ZoomOut();
    Runner().Frame(0.25f);
    // The timer is not clamped, so the release first runs down the overshoot.
    EXPECT_FLOAT_EQ(button->timer, 1.5f);
    EXPECT_EQ(Scale(), (Engine::Vector3{1.25f, 1.25f, 1}));
    EXPECT_EQ(button->anim, ButtonObject::Anim::ZoomOut);
}

}  // namespace
