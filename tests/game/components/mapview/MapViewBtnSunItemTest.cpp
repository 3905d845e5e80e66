/*
 * Builds a button with a sun and a moon, lets its component equip both with a face component, then
 * switches to the moon to see its face start.
 */
#include "game/components/mapview/MapViewBtnSunItem.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/components/mapview/MapViewSunMoon.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::Component::MapViewBtnSunItem;
using BasicScript::Component::MapViewSunMoon;

class MapViewBtnSunItemTest : public TestSupport::GameTest {};

TEST_F(MapViewBtnSunItemTest, SunAndMoonGetTheirFacesAndTheShownOneComesAlive) {
    Engine::GameObject* button = Engine::GameObject::Create("BtnSun");
    for (const char* name : {"Sun", "Moon"}) {
        Engine::GameObject* face = Engine::GameObject::Create(name, button->GetTransform());
        // Both faces need an eye child, because the checks below use a filled eye reference as the
        // sign that a face has started.
        Engine::GameObject::Create("Eye", face->GetTransform());
        Engine::GameObject::Create("Light", face->GetTransform());
    }
    auto* item = button->AddComponent<MapViewBtnSunItem>();
    Frames(2);
    MapViewSunMoon* sunFace = item->sun->GetGameObject()->GetComponent<MapViewSunMoon>();
    MapViewSunMoon* moonFace = item->moon->GetGameObject()->GetComponent<MapViewSunMoon>();
    ASSERT_NE(sunFace, nullptr);
    ASSERT_NE(moonFace, nullptr);
    // Exactly one face component may sit on the sun, so equipping it must not happen twice.
    EXPECT_EQ(item->sun->GetGameObject()->GetComponents<MapViewSunMoon>().size(), 1u);
    EXPECT_TRUE(sunFace->eye);
    EXPECT_FALSE(moonFace->eye) << "the hidden moon has not started";

    // One frame after the switch is enough for the moon's face to start and find its eye.
    item->IsSun(false);
    Frames(1);
    EXPECT_TRUE(moonFace->eye);
}

}  // namespace
