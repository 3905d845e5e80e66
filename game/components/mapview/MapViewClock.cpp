/*
 * Looks up the three hands by name, sets them at once on creation, and sets them again about once
 * a second.
 */
#include "game/components/mapview/MapViewClock.h"

#include "engine/core/Time.h"
#include "engine/platform/LocalTime.h"

namespace BasicScript::Component {

void MapViewClock::OnCreate() {
    hour = GetTransform()->Find("Hour");
    minute = GetTransform()->Find("Minute");
    second = GetTransform()->Find("Second");
    ShowTime();
}

void MapViewClock::Tick() {
    timer += Engine::Time::GetDeltaTime();
    if (timer < UPDATE_SECONDS) return;
    // The leftover may be dropped, because the angles come from the clock and not from this timer.
    timer = 0;
    ShowTime();
}

void MapViewClock::ShowTime() {
    const Engine::LocalDateTime now = Engine::LocalTime::Now();
    const float minutes = static_cast<float>(now.minute);
    // The hour hand creeps with the minutes: 15:30 gives 3.5 of 12 hours, so -105 degrees.
    if (hour) hour->SetLocalRotationZ(-360 * (static_cast<float>(now.hour % 12) + minutes / 60) / 12);
    if (minute) minute->SetLocalRotationZ(-360 * minutes / 60);
    if (second) second->SetLocalRotationZ(-6 * static_cast<float>(now.second));
}

}  // namespace BasicScript::Component
