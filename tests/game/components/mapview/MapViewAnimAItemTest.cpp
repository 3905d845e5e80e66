/*
 * Runs a figure with two hands through uneven batches of frames and compares each hand's turn with
 * a sine of the total time, 20 degrees wide on the left and 4 on the right.
 */
#include "game/components/mapview/MapViewAnimAItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::Component::MapViewAnimAItem;

constexpr float TOLERANCE = 1e-3f;

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class MapViewAnimAItemTest : public TestSupport::GameTest {};

TEST_F(MapViewAnimAItemTest, ArmsSwayOnTheSineOfTheRunningTime) {
    Engine::GameObject* figure = Engine::GameObject::Create("Figure");
    Engine::GameObject::Create("LeftHand", figure->GetTransform());
    Engine::GameObject::Create("RightHand", figure->GetTransform());
    auto* arms = figure->AddComponent<MapViewAnimAItem>();
    float seconds = 0;
    // The checks fall at 0.5, 1.5, 3 and 4.5 s. At the last one the sine is negative, so the left
    // hand reads about 340.4 and Signed makes that -19.6.
    for (int frames : {5, 10, 15, 15}) {
        Frames(frames, 0.1f);
        seconds += frames * 0.1f;
        EXPECT_NEAR(Signed(arms->leftHand->GetLocalRotationZ()), 20 * std::sin(seconds), TOLERANCE) << seconds;
        EXPECT_NEAR(Signed(arms->rightHand->GetLocalRotationZ()), 4 * std::sin(seconds), TOLERANCE) << seconds;
    }
}

}  // namespace
