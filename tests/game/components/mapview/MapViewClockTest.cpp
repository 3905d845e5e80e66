/*
 * Overrides the local time, builds clocks with three hands and compares the hands' turns with
 * angles worked out by hand. Clockwise is negative. One test reads the hands without running a
 * frame, another changes the time under a running clock, and the last runs a clock that has no
 * hands.
 */
#include "game/components/mapview/MapViewClock.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/platform/LocalTime.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::MapViewClock;

namespace {

struct Hands {
    float hour;
    float minute;
    float second;
};

// Angles are read back in [0, 360), so compare them around the circle.
float AngleDistance(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360 - d);
}

class MapViewClockTest : public TestSupport::GameTest {
protected:
    // The override is held by LocalTime rather than by the fixture, so it would otherwise outlast
    // the test.
    ~MapViewClockTest() override { Engine::LocalTime::ClearOverride(); }

    static void SetTime(int hour, int minute, int second) {
        Engine::LocalTime::Override({2024, 5, 1, hour, minute, second});
    }

    MapViewClock* MakeClock() {
        clock = Engine::GameObject::Create("Clock1");
        // The hands must exist before the component is added, since the time is checked right
        // after that.
        for (const char* hand : {"Hour", "Minute", "Second"}) Engine::GameObject::Create(hand, clock->GetTransform());
        return clock->AddComponent<MapViewClock>();
    }

    float Angle(const char* hand) const { return clock->GetTransform()->Find(hand)->GetLocalRotationZ(); }

    void ExpectHands(const Hands& expected) const {
        EXPECT_LT(AngleDistance(Angle("Hour"), expected.hour), 1e-3f) << Angle("Hour");
        EXPECT_LT(AngleDistance(Angle("Minute"), expected.minute), 1e-3f) << Angle("Minute");
        EXPECT_LT(AngleDistance(Angle("Second"), expected.second), 1e-3f) << Angle("Second");
    }

    Engine::GameObject* clock = nullptr;
};

struct ClockCase {
    int hour;
    int minute;
    int second;
    Hands hands;
};

TEST_F(MapViewClockTest, ShowsTheLocalTimeAsSoonAsItIsMade) {
    // At 3:30:15 the hour hand is at -(3 * 30 + 30 * 0.5) = -105, the minute hand at -30 * 6 and
    // the second hand at -15 * 6. Hours wrap at twelve, so 15:45 gives -112.5. Seconds do not move
    // the minute hand: 12:59:30 leaves it at -354.
    const ClockCase cases[] = {
        {3, 30, 15, {-105, -180, -90}},     {15, 45, 0, {-112.5f, -270, 0}}, {0, 0, 59, {0, 0, -354}},
        {12, 59, 30, {-29.5f, -354, -180}}, {23, 6, 1, {-333, -36, -6}},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        SetTime(c.hour, c.minute, c.second);
        MakeClock();
        ExpectHands(c.hands);
    }
}

TEST_F(MapViewClockTest, MovesEveryHandWhenTheTimeChangesWithinAMinute) {
    SetTime(3, 30, 15);
    MakeClock();
    SetTime(3, 31, 16);
    // The 1.1 s of frames give the clock just over a second to notice the new time.
    Runner().RunFrames(11, 0.1f);
    ExpectHands({-105.5f, -186, -96});

    // Passing the full hour takes the minute hand back to 0 and the hour hand on to -120.
    SetTime(4, 0, 17);
    Runner().RunFrames(11, 0.1f);
    ExpectHands({-120, 0, -102});
}

TEST_F(MapViewClockTest, AClockWithoutHandsStillRuns) {
    SetTime(3, 30, 15);
    Engine::GameObject* bare = Engine::GameObject::Create("Clock2");
    auto* bareClock = bare->AddComponent<MapViewClock>();
    Runner().RunFrames(30, 0.1f);
    EXPECT_FALSE(bareClock->hour);
    EXPECT_FALSE(bareClock->second);
}

}  // namespace
