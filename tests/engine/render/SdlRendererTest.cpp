#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/render/FrameRecorder.h"
#include "engine/runner/Runner.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {

// SDL's own software renderer draws into a surface, so no window is needed.
class SdlRendererTest : public ::testing::Test {
protected:
    SdlRendererTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32)),
          target(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~SdlRendererTest() override {
        if (target) SDL_DestroyRenderer(target);
        if (surface) SDL_FreeSurface(surface);
    }

    void Draw(SdlRenderer& renderer) {
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        renderer.Draw(FrameRecorder::Record(runner.GetWorld()), view);
        SDL_RenderPresent(target);
    }

    RenderTest::Rgba At(Vector2 world) const {
        Vector2 pixel = view.ToPixel(world);
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<int>(pixel.y) * surface->pitch;
        const uint8_t* texel = row + static_cast<int>(pixel.x) * 4;
        return {texel[0], texel[1], texel[2], texel[3]};
    }

    Runner runner;
    ViewRect view{{0, 0}, 1, 200, 200};
    SDL_Surface* surface;
    SDL_Renderer* target;
};

TEST_F(SdlRendererTest, DrawsTheNearerSpriteOnTop) {
    ASSERT_TRUE(target) << SDL_GetError();
    RenderTest::AddSprite("Blue", RenderTest::WholeSprite(RenderTest::SolidTexture(100, 100, RenderTest::BLUE)),
                          {0.25f, 0, 0});
    RenderTest::AddSprite("Red", RenderTest::WholeSprite(RenderTest::SolidTexture(100, 100, RenderTest::RED)),
                          {-0.25f, 0, 1});
    SdlRenderer renderer(target);
    Draw(renderer);
    RenderTest::Rgba overlap = At({0, 0});
    EXPECT_EQ(overlap.b, 255);
    EXPECT_EQ(overlap.r, 0);
    EXPECT_EQ(At({-0.6f, 0}).r, 255);
    EXPECT_EQ(At({0, 0.7f}).b, 0);
}

TEST_F(SdlRendererTest, UploadsEachTextureOnceAndDropsItWithTheAsset) {
    ASSERT_TRUE(target) << SDL_GetError();
    auto texture = RenderTest::SolidTexture(100, 100, RenderTest::RED);
    SpriteRenderer* plain = RenderTest::AddSprite("Plain", RenderTest::WholeSprite(texture), {});
    SpriteRenderer* again = RenderTest::AddSprite("Again", RenderTest::WholeSprite(texture), {});
    SpriteRenderer* grey = RenderTest::AddSprite("Grey", RenderTest::WholeSprite(texture), {});
    grey->GetMaterial().SetShader(Shader::Find("Custom/UIGrey"));
    SdlRenderer renderer(target);
    Draw(renderer);
    EXPECT_EQ(renderer.GetCachedTextureCount(), 2u);
    RenderTest::Rgba greyed = At({0, 0});
    EXPECT_EQ(greyed.r, greyed.g);
    EXPECT_EQ(greyed.r, greyed.b);

    plain->SetSprite(nullptr);
    again->SetSprite(nullptr);
    grey->SetSprite(nullptr);
    Draw(renderer);
    EXPECT_EQ(renderer.GetCachedTextureCount(), 2u) << "the test still holds the texture";
    texture.reset();
    Draw(renderer);
    EXPECT_EQ(renderer.GetCachedTextureCount(), 0u);
}

TEST(SdlRendererClipTest, TurnsBottomLeftClipsIntoTopLeftRectangles) {
    struct Case {
        ScreenRect clip;
        int screenHeight;
        SDL_Rect sdl;
    } cases[] = {
        {{{10, 20}, {30, 50}}, 200, {10, 150, 20, 30}},
        {{{10.4f, 20.6f}, {30.6f, 49.4f}}, 100, {10, 51, 21, 28}},
        {{{-10, -10}, {50, 300}}, 200, {-10, -100, 60, 310}},
        {{{30, 20}, {10, 50}}, 200, {30, 150, 0, 30}},
    };
    for (const Case& c : cases) {
        SDL_Rect sdl = SdlRenderer::ToSdlClip(c.clip, c.screenHeight);
        EXPECT_EQ((std::array{sdl.x, sdl.y, sdl.w, sdl.h}), (std::array{c.sdl.x, c.sdl.y, c.sdl.w, c.sdl.h}))
            << c.clip.min.x << "," << c.clip.min.y << " .. " << c.clip.max.x << "," << c.clip.max.y;
    }
}

}  // namespace
}  // namespace Engine
