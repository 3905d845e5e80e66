/*
 * Checks the two motions of FloatObject, a straight rise and fall and a sine, by stepping frames
 * of known length and comparing the height with a value worked out by hand. The centre of the
 * motion is the position the object had when the component was added, so the fixture places the
 * object first and sets the remaining fields afterwards.
 */
#include "game/components/FloatObject.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::FloatObject;

namespace {

const Engine::Vector3 START{1, 2, 3};

class FloatObjectTest : public TestSupport::GameTest {
protected:
    FloatObject* MakeFloater(FloatObject::FloatType type, float height, float speed) {
        floater = Engine::GameObject::Create("Balloon");
        floater->GetTransform()->SetLocalPosition(START);
        auto* floating = floater->AddComponent<FloatObject>();
        floating->floatType = type;
        floating->height = height;
        floating->speed = speed;
        return floating;
    }

    Engine::Vector3 Position() const { return floater->GetTransform()->GetLocalPosition(); }

    Engine::GameObject* floater = nullptr;
};

TEST_F(FloatObjectTest, KeepsWhereItWasCreatedAsItsCentre) {
    FloatObject* floating = MakeFloater(FloatObject::FloatType::Normal, 1, 5);
    // The later move must not shift the centre, which was already taken at creation.
    floater->GetTransform()->SetLocalPosition({9, 9, 9});
    EXPECT_EQ(floating->originalPoint, START);
}

TEST_F(FloatObjectTest, NormalRisesAndFallsInAStraightLineOncePerUnitOfTimer) {
    // Height 2, speed 1, frames of a quarter second: timer1 = 0.25, 0.5, ...
    const float expectedPercent[] = {0.5f, 1, 0.5f, 0, 0.5f, 1};
    // Over one unit of timer the percentage goes up to 1 and back to 0: 0.25 gives 0.5, 0.5 gives
    // 1, 0.75 gives 0.5 and 1 gives 0. With height 2 the object is at y 3, 4, 3 and 2.
    FloatObject* floating = MakeFloater(FloatObject::FloatType::Normal, 2, 1);
    for (float percent : expectedPercent) {
        Runner().Frame(0.25f);
        EXPECT_FLOAT_EQ(floating->percent, percent) << floating->timer1;
        EXPECT_EQ(Position().x, START.x);
        EXPECT_FLOAT_EQ(Position().y, START.y + 2 * percent) << floating->timer1;
        EXPECT_EQ(Position().z, START.z);
    }
}

TEST_F(FloatObjectTest, SineFollowsTheSineOfTheTimer) {
    FloatObject* floating = MakeFloater(FloatObject::FloatType::Sine, 0.5f, 5);
    for (int frame = 1; frame <= 8; ++frame) {
        Runner().Frame(0.1f);
        // Each frame adds 0.1 s times speed 5. Eight frames bring the timer to 4, past pi, so the
        // part below the centre is covered too.
        float timer = frame * 0.5f;
        EXPECT_NEAR(floating->timer1, timer, 1e-5f);
        EXPECT_NEAR(Position().y, START.y + 0.5f * std::sin(timer), 1e-5f) << frame;
        EXPECT_EQ(Position().x, START.x);
    }
}

}  // namespace
