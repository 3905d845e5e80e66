/*
 * Checks how FrameAnimation turns elapsed time into sprites on a renderer, and how SpriteAssets
 * looks sprites up by name. The animation is created from a template, because its frame list
 * arrives as an asset reference, and the sprites are told apart by their names f0, f1 and so on.
 * Tests start it with one of the play calls, step frames of chosen length and read the name the
 * renderer shows. With an interval of 0.2 s, a frame of 0.2 s is exactly one step.
 */
#include "game/components/FrameAnimation.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "game/components/SpriteAssets.h"
#include "game/core/GameComponents.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::FrameAnimation;
using BasicScript::Component::SpriteAssets;

namespace {

class FrameAnimationTest : public TestSupport::GameTest {
protected:
    void SetUp() override { Game::Core::RegisterGameComponents(); }

    // An object with a renderer and an animation over `count` frames named f0, f1, ...
    FrameAnimation* MakeAnimation(int count, bool loop = false) {
        std::vector<std::shared_ptr<Engine::Sprite>> sprites;
        for (int i = 0; i < count; ++i) {
            // The sprites have no texture and an empty rectangle; only their names matter to these
            // tests.
            sprites.push_back(std::make_shared<Engine::Sprite>(std::string("f").append(std::to_string(i)), nullptr,
                                                               Engine::PixelRect{}, Engine::Vector2{}));
        }
        auto frames = std::make_shared<Engine::SpriteList>("frames", sprites);
        nlohmann::ordered_json root = {
            {"name", "Door"},
            {"components",
             {{{"type", "SpriteRenderer"}},
              {{"type", "FrameAnimation"}, {"fields", {{"assets", {{"asset", "frames"}}}, {"isLoop", loop}}}}}}};
        source = std::make_shared<Engine::Template>(
            "door.prefab", root, std::map<std::string, std::shared_ptr<Engine::Asset>>{{"frames", frames}});
        Engine::GameObject* door = Engine::Instantiate(*source);
        // A further call replaces this pointer, so Shown reports on the animation made last.
        renderer = door->GetComponent<Engine::SpriteRenderer>();
        return door->GetComponent<FrameAnimation>();
    }

    std::string Shown() const { return renderer->GetSprite() ? renderer->GetSprite()->GetName() : ""; }

    // Steps one frame of `seconds` and returns the frame shown afterwards.
    std::string StepShown(float seconds) {
        Runner().Frame(seconds);
        return Shown();
    }

    std::shared_ptr<Engine::Template> source;
    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(FrameAnimationTest, ReadsItsListAndFindsItsRendererAtCreation) {
    FrameAnimation* animation = MakeAnimation(4);
    // maxFrame is the last index, not the number of frames: four sprites give 3.
    EXPECT_EQ(animation->maxFrame, 3);
    EXPECT_EQ(animation->sprite.Get(), renderer);
    EXPECT_FLOAT_EQ(animation->interval, 0.2f);
    EXPECT_FALSE(animation->isPlaying);
}

TEST_F(FrameAnimationTest, ALongFrameTakesSeveralStepsAndKeepsTheRemainder) {
    FrameAnimation* animation = MakeAnimation(4, true);
    animation->Play(true);
    // 0.45 s holds two whole intervals of 0.2 s, so one frame goes from f0 to f2 and 0.05 s stays
    // on the timer for the next step.
    EXPECT_EQ(StepShown(0.45f), "f2");
    EXPECT_EQ(animation->stepNum, 2);
    EXPECT_NEAR(animation->timer, 0.05f, 1e-5f);
}

TEST_F(FrameAnimationTest, AtSixtyFramesASecondItStepsAboutEveryTwelveFrames) {
    FrameAnimation* animation = MakeAnimation(4, true);
    animation->Play(true);
    // Eleven frames last about 0.183 s and thirteen about 0.217 s, on either side of the 0.2 s
    // interval. Twelve would land on it, where rounding decides, so that count is not checked.
    Frames(11);
    EXPECT_EQ(animation->curFrame, 0);
    Frames(2);
    EXPECT_EQ(animation->curFrame, 1);
}

TEST_F(FrameAnimationTest, PlayedOnceForwardItStopsOnTheLastFrame) {
    FrameAnimation* animation = MakeAnimation(4);
    animation->Play(false);
    EXPECT_EQ(StepShown(0.2f), "f1");
    EXPECT_EQ(StepShown(0.2f), "f2");
    EXPECT_EQ(StepShown(0.2f), "f3");
    // The step that reaches the last frame also ends playback, without waiting for another
    // interval.
    EXPECT_FALSE(animation->isPlaying);
    EXPECT_EQ(StepShown(0.2f), "f3");
}

TEST_F(FrameAnimationTest, ReversedOnceStopsOnTheFirstAndReversedLoopingWraps) {
    struct Case {
        bool loop;
        std::vector<std::string> shown;
    };
    // Both cases start on f3, so the first step shows f2. Without looping the second f0 shows that
    // playback stays at the first frame; with looping the step after f0 goes to f3.
    const Case cases[] = {
        {false, {"f2", "f1", "f0", "f0"}},
        {true, {"f2", "f1", "f0", "f3", "f2"}},
    };
    for (const Case& c : cases) {
        FrameAnimation* animation = MakeAnimation(4, c.loop);
        // Has to come before PlayReversed, so that the backward run begins at the last frame.
        animation->GotoLastFrame();
        animation->PlayReversed();
        for (const std::string& expected : c.shown) EXPECT_EQ(StepShown(0.2f), expected) << "loop " << c.loop;
    }
}

TEST_F(FrameAnimationTest, GotoLastFrameWhileStoppedShowsItAndStaysStopped) {
    FrameAnimation* animation = MakeAnimation(4);
    animation->GotoLastFrame();
    EXPECT_EQ(Shown(), "f3");
    EXPECT_FALSE(animation->isPlaying);
    // One second would be five steps if jumping to the last frame had started playback.
    EXPECT_EQ(StepShown(1.0f), "f3");
}

TEST_F(FrameAnimationTest, StopAndContinueKeepTheTimerAndTheDirection) {
    FrameAnimation* animation = MakeAnimation(4, true);
    animation->Play(true);
    // 0.3 s makes one step to f1 and leaves 0.1 s on the timer.
    Runner().Frame(0.3f);
    animation->Stop();
    Runner().Frame(5.0f);
    EXPECT_EQ(animation->curFrame, 1);
    EXPECT_NEAR(animation->timer, 0.1f, 1e-5f);
    animation->Continue();
    // The 0.1 s kept over the stop and this 0.1 s together fill one interval. Had Stop or Continue
    // cleared the timer, f1 would still be showing.
    EXPECT_EQ(StepShown(0.1f), "f2");
}

TEST(SpriteAssetsTest, FindsSpritesByExactNameOnly) {
    // There is no fixture here, so the test brings its own runner before it creates an object.
    Engine::Runner runner;
    auto* assets = Engine::GameObject::Create("Clothing")->AddComponent<SpriteAssets>();
    // No list has been assigned yet, and the lookup has to answer null for that as well.
    EXPECT_EQ(assets->GetSprite("shirt"), nullptr);
    auto shirt = std::make_shared<Engine::Sprite>("shirt", nullptr, Engine::PixelRect{}, Engine::Vector2{});
    auto other = std::make_shared<Engine::Sprite>("shirt", nullptr, Engine::PixelRect{}, Engine::Vector2{});
    // The null entry in front must be passed over, and of two sprites with the same name the first
    // one wins.
    assets->data = std::make_shared<Engine::SpriteList>(
        "clothing", std::vector<std::shared_ptr<Engine::Sprite>>{nullptr, shirt, other});
    EXPECT_EQ(assets->GetSprite("shirt"), shirt);
    EXPECT_EQ(assets->GetSprite("Shirt"), nullptr);
    EXPECT_EQ(assets->GetSprite("hat"), nullptr);
}

}  // namespace
