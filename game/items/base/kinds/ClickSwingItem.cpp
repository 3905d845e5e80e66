/*
 * A tap starts a phase that LateTick advances and turns into the swing child's z rotation, sine
 * times amplitude. Stage 0 runs the phase up to 2 pi at the full amplitude, then stage 1 damps the
 * amplitude at each multiple of pi until it is small enough to stop. Both stages share the phase
 * and amplitude, which only a tap at rest sets anew.
 */
#include "game/items/base/kinds/ClickSwingItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/core/ZentTransform.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/items/base/kinds/TapSound.h"

namespace Game::Component {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

}  // namespace

void ClickSwingItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    ReadShakeAngle();
    swing = ModelParts::Child(model.Get(), "Swing");
    if (!swing) ModelParts::LogMissing(itemData(), "\"Swing\" child");
}

// An amplitude of 0 or less would stall the phase, which is divided by it.
void ClickSwingItem::ReadShakeAngle() {
    const std::string& params = itemData().scriptParams;
    // No parameter is a valid choice of the default, so nothing is logged.
    if (params.empty()) return;
    const std::optional<float> angle = Engine::ParseFiniteNumber<float>(params);
    if (angle && *angle > 0) {
        SHAKE_ANGLE = *angle;
        return;
    }
    Engine::Log::Error("item kind " + itemData().id + ": swing amplitude \"" + params +
                       "\" is no number above 0, it swings the default " +
                       std::to_string(static_cast<int>(DEFAULT_SHAKE_ANGLE)) + " degrees");
}

void ClickSwingItem::PlayQuicklyClickSound() {}

void ClickSwingItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (isShake || !swing) return;
    isShake = true;
    shakeStage = 0;
    shakeAngle = SHAKE_ANGLE;
    nextIndex = 0;
    // From 0 the first stage swings to one side and then the other; from pi it has only the second
    // side left before 2 pi.
    curVal = Engine::Random::Main().RangeInclusive(0, 1) == 1 ? PI : 0;
    TapSound::PlayRandomOrButton(itemData());
}

void ClickSwingItem::LateTick() {
    BaseItem::LateTick();
    if (!isShake) return;
    // At full amplitude the phase gains 4 radians a second; after one damping the factor is 1 /
    // 0.8, so it gains 5. The amplitude becomes 0 only together with isShake = false, so the
    // division never meets it.
    curVal += Engine::Time::GetDeltaTime() * SPEED * (SHAKE_ANGLE / shakeAngle);
    if (shakeStage == 0) {
        TickFullSwing();
    } else {
        TickHalfSwing();
    }
}

void ClickSwingItem::TickFullSwing() {
    if (curVal >= 2 * PI) {
        // Phases 2 pi and 0 have the same sine, so the child passes through its middle as the
        // stage changes; the overshoot is dropped.
        curVal = 0;
        shakeStage = 1;
        shakeAngle = SHAKE_ANGLE;
    }
    curSinVal = std::sin(curVal);
    Zent::ZentTransform::SetLocalRotationZ(swing.Get(), curSinVal * shakeAngle);
}

// Each half swing ends on its boundary, so no frame skips one; the first boundary is 0, which damps at once.
void ClickSwingItem::TickHalfSwing() {
    const float boundary = static_cast<float>(nextIndex) * PI;
    curVal = std::min(curVal, boundary);
    curSinVal = std::sin(curVal);
    Zent::ZentTransform::SetLocalRotationZ(swing.Get(), curSinVal * shakeAngle);
    if (curVal < boundary - BOUNDARY_TOLERANCE) return;
    ++nextIndex;
    // The sine is about 0 at a boundary, so the smaller amplitude causes no jump. From 24 it goes
    // to 19.2, then 15.36, and the 16th damping gives about 0.68, which ends the swing.
    if (shakeAngle > REST_ANGLE) shakeAngle *= DAMPING;
    if (shakeAngle <= REST_ANGLE) {
        shakeAngle = 0;
        isShake = false;
    }
}

}  // namespace Game::Component
