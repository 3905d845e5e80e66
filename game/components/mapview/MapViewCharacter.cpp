/*
 * Finds the figure's parts by name at the start, then blinks and waves on every tick. One timer
 * drives both hands, which keeps them in step, and a hand that wasn't found is skipped.
 */
#include "game/components/mapview/MapViewCharacter.h"

#include <cmath>

#include "engine/core/Time.h"

namespace BasicScript::Component {
namespace {

// Rises 0..0.5 over the first half of the wave and falls back over the second.
float Swing(float timer) { return timer <= 0.5f ? timer : 1 - timer; }

}  // namespace

// Runs from -2 at timer 0 to 2 at 0.5 and back to -2 at 1, so the wave repeats without a jump.
float MapViewCharacter::LeftHandAngle(float timer) { return 8 * Swing(timer) - 2; }

// The same course as the left hand but wider, from -9 to 9.
float MapViewCharacter::RightHandAngle(float timer) { return 36 * Swing(timer) - 9; }

void MapViewCharacter::OnStart() {
    leftHand = GetTransform()->Find("LeftHand");
    rightHand = GetTransform()->Find("RightHand");
    eye = GetTransform()->Find("Eye");
    if (!rightHand) return;
    rightHand->SetLocalRotationZ(0);
    Engine::Vector3 scale = rightHand->GetLocalScale();
    scale.x = 1;
    rightHand->SetLocalScale(scale);
}

void MapViewCharacter::Tick() {
    const float deltaTime = Engine::Time::GetDeltaTime();
    Blink(deltaTime);
    Wave(deltaTime);
}

void MapViewCharacter::Wave(float deltaTime) {
    // Wraps the timer below 1 and keeps the surplus: 0.95 plus 0.1 gives 0.05.
    animTimer = std::fmod(animTimer + deltaTime, 1.0f);
    if (leftHand) leftHand->SetLocalRotationZ(LeftHandAngle(animTimer));
    if (rightHand) rightHand->SetLocalRotationZ(RightHandAngle(animTimer));
}

}  // namespace BasicScript::Component
