/*
 * A tap starts a phase that later ticks advance and turn into the model's height, counted from the
 * local y stored at Init.
 */
#include "game/items/base/kinds/ClickFloatItem.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Time.h"
#include "game/core/ZentTransform.h"
#include "game/items/base/kinds/TapSound.h"

namespace Game::Component {

void ClickFloatItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    if (model) originalY = model->GetLocalPosition().y;
}

void ClickFloatItem::LateTick() {
    BaseItem::LateTick();
    if (!isPlayAnim) return;
    animTimer += DIP_RATE * Engine::Time::GetDeltaTime();
    if (animTimer < std::numbers::pi_v<float>) {
        // At phase pi/2 the sine is 1 and the model sits at originalY - 0.5, its lowest point.
        Zent::ZentTransform::SetLocalY(model.Get(), originalY - DIP_DEPTH * std::sin(animTimer));
        return;
    }
    // The last step can overshoot pi, where the sine turns negative, so the stored height is set
    // outright.
    Zent::ZentTransform::SetLocalY(model.Get(), originalY);
    isPlayAnim = false;
}

void ClickFloatItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (isPlayAnim) return;
    isPlayAnim = true;
    animTimer = 0;
    TapSound::PlayButton();
}

}  // namespace Game::Component
