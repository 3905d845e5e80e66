/*
 * Steps a pulsing object through quarter-second frames at three speeds and compares its scale
 * after each one with a factor worked out from the expected percentage of the range.
 */
#include "game/components/ZoomInOutObject.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::ZoomInOutObject;

namespace {

class ZoomInOutObjectTest : public TestSupport::GameTest {};

TEST_F(ZoomInOutObjectTest, PulsesFromItsScaleAtTheFirstFrameUpByTheRangeAndBack) {
    struct Case {
        float speed;
        float expectedPercent[6];
    };
    // Frames of a quarter second.
    const Case cases[] = {
        {1, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
        {2, {1, 0, 1, 0, 1, 0}},
        {0.5f, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f}},
    };
    for (const Case& c : cases) {
        Engine::GameObject* heart = Engine::GameObject::Create("Heart");
        auto* pulse = heart->AddComponent<ZoomInOutObject>();
        pulse->speed = c.speed;
        pulse->range = 0.5f;
        // Set after creation but before the first frame: this is the scale it pulses about.
        heart->GetTransform()->SetLocalScale({2, 4, 3});
        for (float percent : c.expectedPercent) {
            Runner().Frame(0.25f);
            float factor = 1 + 0.5f * percent;
            // At speed 1 the first frame is halfway up, so the factor is 1.25 and the scale {2.5,
            // 5, 1}. The pulse covers x and y, while z becomes 1 although 3 was set.
            EXPECT_EQ(heart->GetTransform()->GetLocalScale(), (Engine::Vector3{2 * factor, 4 * factor, 1}))
                << "speed " << c.speed << " timer " << pulse->timer1;
        }
        // The remembered scale keeps its z of 3.
        EXPECT_EQ(pulse->originalScale, (Engine::Vector3{2, 4, 3}));
    }
}

}  // namespace
