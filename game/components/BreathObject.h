#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace BasicScript::Component {

// Now and then fades its sprite or interface image out and back in.
class BreathObject : public Engine::Component {
public:
    enum class Type { Sprite = 0, UIImage = 1 };
    static constexpr float HALF_BREATH_SECONDS = 1;

    void OnStart() override;
    void LateTick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Ref<Engine::Image> image;
    float time = 0;
    bool isBreath = false;
    Type type = Type::Sprite;
    bool isRandom = true;
    float delayTime = 0;
    float intervalTime = 0;
    float minAlpha = 0;
    float maxAlpha = 1;
    float minResetTime = 2;
    float maxResetTime = 5;

private:
    float RandomWait() const;
    void Wait(float dt);
    // The alpha of this point of the breath.
    float Breathe(float dt);
    void ApplyAlpha(float alpha);
};

}  // namespace BasicScript::Component
