#pragma once

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/components/AtlasData.h"

namespace BasicScript::Component {

// Flips its object's sprite through a list at a fixed interval, forward or
// backward, once or looping.
class FrameAnimation : public Engine::Component {
public:
    static constexpr float DEFAULT_INTERVAL = 0.2f;

    void OnCreate() override;
    void Tick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    void Play(bool loop);
    void PlayReversed();
    void Stop();
    void Continue();
    void GotoFirstFrame();
    void GotoLastFrame();
    void UpdateFrame();

    Engine::Ref<Engine::SpriteRenderer> sprite;
    int curFrame = 0;
    int maxFrame = 0;
    bool isReversed = false;
    float timer = 0;
    std::shared_ptr<AtlasData> assets;
    float interval = DEFAULT_INTERVAL;
    bool isLoop = false;
    bool isPlaying = false;
    int stepNum = 0;

private:
    void Step();
};

}  // namespace BasicScript::Component
