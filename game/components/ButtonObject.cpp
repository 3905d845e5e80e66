/*
 * Eases the scale between a released and a pressed size. ZoomIn and ZoomOut only choose the
 * direction; LateTick moves timer, blends both axes and applies the scale until the target is
 * reached, then Finish stops the animation. timer is the progress, 0 for released and 1 for
 * pressed, and is kept between animations.
 */
#include "game/components/ButtonObject.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void ButtonObject::ReadFields(const Engine::TemplateFields& fields) {
    int animValue = fields.GetInt("anim", static_cast<int>(anim));
    if (animValue >= static_cast<int>(Anim::Static) && animValue <= static_cast<int>(Anim::ZoomOut)) {
        anim = static_cast<Anim>(animValue);
    }
    zoomInScaleX = fields.GetFloat("zoomInScaleX", zoomInScaleX);
    zoomInScaleY = fields.GetFloat("zoomInScaleY", zoomInScaleY);
    zoomOutScaleX = fields.GetFloat("zoomOutScaleX", zoomOutScaleX);
    zoomOutScaleY = fields.GetFloat("zoomOutScaleY", zoomOutScaleY);
    curScaleX = fields.GetFloat("curScaleX", curScaleX);
    curScaleY = fields.GetFloat("curScaleY", curScaleY);
    timer = fields.GetFloat("timer", timer);
}

void ButtonObject::InitParams(float pressedX, float pressedY, float releasedX, float releasedY) {
    zoomInScaleX = pressedX;
    zoomInScaleY = pressedY;
    zoomOutScaleX = releasedX;
    zoomOutScaleY = releasedY;
}

// Ignored once fully pressed. During a ZoomOut it turns the motion round from the present timer,
// so the scale does not jump.
void ButtonObject::ZoomIn() {
    if (timer < 1) anim = Anim::ZoomIn;
}

void ButtonObject::ZoomOut() {
    if (timer > 0) anim = Anim::ZoomOut;
}

void ButtonObject::LateTick() {
    if (anim == Anim::Static) return;
    float step = SPEED * Engine::Time::GetDeltaTime();
    timer += anim == Anim::ZoomIn ? step : -step;
    // timer itself may overshoot 0 or 1 by part of a step; only the blend is limited. With
    // released 1 and pressed 1.2, timer 0.5 gives 1.1.
    float blend = std::clamp(timer, 0.0f, 1.0f);
    curScaleX = std::lerp(zoomOutScaleX, zoomInScaleX, blend);
    curScaleY = std::lerp(zoomOutScaleY, zoomInScaleY, blend);
    if (HasReachedTarget()) {
        Finish();
    } else {
        GetTransform()->SetLocalScale({curScaleX, curScaleY, 1});
    }
}

bool ButtonObject::HasReachedTarget() const {
    if (anim == Anim::ZoomIn) return curScaleX >= zoomInScaleX && curScaleY >= zoomInScaleY;
    return curScaleX <= zoomOutScaleX && curScaleY <= zoomOutScaleY;
}

// LateTick applies no scale on the frame that ends the animation, so the final one is set here.
void ButtonObject::Finish() {
    if (anim == Anim::ZoomIn) {
        GetTransform()->SetLocalScale({zoomInScaleX, zoomInScaleY, 1});
    } else {
        GetTransform()->SetLocalScale({zoomOutScaleX, zoomOutScaleY, 1});
    }
    anim = Anim::Static;
}

}  // namespace BasicScript::Component
