/*
 * Turns elapsed time into whole frame steps and shows the sprite each step lands on. Tick gathers
 * time and calls Step, which moves curFrame, handles the end of the list and draws through
 * UpdateFrame. The play and stop methods only change the state that the next Tick reads.
 */
#include "game/components/FrameAnimation.h"

#include <cmath>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace BasicScript::Component {

void FrameAnimation::ReadFields(const Engine::TemplateFields& fields) {
    assets = fields.GetAsset<AtlasData>("assets");
    interval = fields.GetFloat("interval", DEFAULT_INTERVAL);
    isLoop = fields.GetBool("isLoop", false);
    isPlaying = fields.GetBool("isPlaying", false);
    isReversed = fields.GetBool("isReversed", false);
    curFrame = fields.GetInt("curFrame", 0);
}

void FrameAnimation::OnCreate() {
    sprite = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    // Index of the last sprite, or -1 with no assets or an empty list; UpdateFrame then draws
    // nothing.
    maxFrame = assets ? static_cast<int>(assets->sprites.size()) - 1 : -1;
}

void FrameAnimation::Tick() {
    if (!isPlaying) return;
    timer += Engine::Time::GetDeltaTime();
    // A template with no positive interval would ask for endless steps; it steps once a frame.
    int steps = interval > 0 ? static_cast<int>(std::floor(timer / interval)) : 1;
    stepNum = steps;
    if (steps < 1) return;
    // A slow frame can owe several steps; a run that reaches its end clears isPlaying and drops
    // the rest.
    for (int i = 0; i < steps && isPlaying; ++i) Step();
    // The remainder carries over to keep the pace: at an interval of 0.2, a timer of 0.5 makes two
    // steps and leaves 0.1.
    timer = interval > 0 ? timer - steps * interval : 0;
}

void FrameAnimation::Step() {
    if (!isReversed) {
        ++curFrame;
        // A loop wraps only after passing the last frame, whereas a single run stops on reaching
        // it.
        if (isLoop && curFrame > maxFrame) {
            curFrame = 0;
        } else if (!isLoop && curFrame >= maxFrame) {
            curFrame = maxFrame;
            isPlaying = false;
        }
    } else {
        --curFrame;
        if (isLoop && curFrame < 0) {
            curFrame = maxFrame;
        } else if (!isLoop && curFrame <= 0) {
            curFrame = 0;
            isPlaying = false;
        }
    }
    UpdateFrame();
}

void FrameAnimation::Play(bool loop) {
    isPlaying = true;
    isReversed = false;
    curFrame = 0;
    isLoop = loop;
}

// Starts from the current frame and keeps isLoop as it was, so call GotoLastFrame first to run
// back through the whole list. From frame 0 without looping, it stops at its first step.
void FrameAnimation::PlayReversed() {
    isPlaying = true;
    isReversed = true;
}

void FrameAnimation::Stop() { isPlaying = false; }

void FrameAnimation::Continue() { isPlaying = true; }

void FrameAnimation::GotoFirstFrame() {
    curFrame = 0;
    UpdateFrame();
}

void FrameAnimation::GotoLastFrame() {
    curFrame = maxFrame;
    UpdateFrame();
}

void FrameAnimation::UpdateFrame() {
    if (!sprite || !assets || curFrame < 0 || curFrame >= static_cast<int>(assets->sprites.size())) return;
    sprite->SetSprite(assets->sprites[curFrame]);
}

}  // namespace BasicScript::Component
