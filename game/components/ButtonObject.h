#pragma once

#include "engine/scene/Component.h"

namespace BasicScript::Component {

// Press feedback of an interface button: eases its scale between the
// released and the pressed scale while the pointer is down or up.
class ButtonObject : public Engine::Component {
public:
    enum class Anim { Static = 0, ZoomIn = 1, ZoomOut = 2 };
    static constexpr float SPEED = 6;

    void LateTick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    void InitParams(float pressedX, float pressedY, float releasedX, float releasedY);
    void ZoomIn();
    void ZoomOut();

    Anim anim = Anim::Static;
    float zoomInScaleX = 0;
    float zoomInScaleY = 0;
    float zoomOutScaleX = 0;
    float zoomOutScaleY = 0;
    float curScaleX = 0;
    float curScaleY = 0;
    float timer = 0;

private:
    bool HasReachedTarget() const;
    void Finish();
};

}  // namespace BasicScript::Component
