#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/TextureDecoder.h"
#include "engine/core/Log.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

using Pixel = SoftwareRenderer::Pixel;

constexpr Color BACKGROUND{0, 0, 0, 1};
constexpr Pixel BACKGROUND_PIXEL{0, 0, 0, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

std::string Describe(Pixel pixel) {
    return std::to_string(pixel.r) + "," + std::to_string(pixel.g) + "," + std::to_string(pixel.b) + "," +
           std::to_string(pixel.a);
}

// 100 pixels per world unit, as sprites are drawn: the screen shows x and y from -1 to 1.
class SoftwareRendererTest : public ::testing::Test {
protected:
    ~SoftwareRendererTest() override { ShaderGlobals::SetColor("_SceneLightColor", Color{}); }

    void Render() { frame.Render(FrameRecorder::Record(runner.GetWorld()), view, BACKGROUND); }

    Pixel At(Vector2 world) const {
        Vector2 pixel = view.ToPixel(world);
        return frame.GetPixel(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
    }

    void ExpectAt(Vector2 world, Pixel expected) const {
        Pixel actual = At(world);
        EXPECT_EQ(actual, expected) << "at " << world.x << ", " << world.y << ": " << Describe(actual);
    }

    bool IsBlank() const {
        for (int y = 0; y < frame.GetHeight(); ++y) {
            for (int x = 0; x < frame.GetWidth(); ++x) {
                if (!(frame.GetPixel(x, y) == BACKGROUND_PIXEL)) return false;
            }
        }
        return true;
    }

    Runner runner;
    ViewRect view{{0, 0}, 1, 200, 200};
    SoftwareRenderer frame;
};

TEST_F(SoftwareRendererTest, TheNearerSpriteIsOnTopWhereTheyOverlap) {
    struct Case {
        const char* name;
        float redZ;
        float blueZ;
        bool redFirst;
        Pixel overlap;
    };
    const Case cases[] = {
        {"blue nearer, red made first", 1, 0, true, BLUE},
        {"blue nearer, blue made first", 1, 0, false, BLUE},
        {"red nearer, red made first", -2, 0, true, RED},
        {"red nearer, blue made first", -2, 0, false, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runner scene;
        auto red = RenderTest::WholeSprite(RenderTest::SolidTexture(100, 100, RenderTest::RED));
        auto blue = RenderTest::WholeSprite(RenderTest::SolidTexture(100, 100, RenderTest::BLUE));
        auto addRed = [&] { RenderTest::AddSprite("Red", red, {-0.25f, 0, c.redZ}); };
        auto addBlue = [&] { RenderTest::AddSprite("Blue", blue, {0.25f, 0, c.blueZ}); };
        c.redFirst ? (addRed(), addBlue()) : (addBlue(), addRed());
        frame.Render(FrameRecorder::Record(scene.GetWorld()), view, BACKGROUND);
        ExpectAt({0, 0}, c.overlap);
        ExpectAt({-0.6f, 0}, RED);
        ExpectAt({0.6f, 0}, BLUE);
        ExpectAt({0, 0.7f}, BACKGROUND_PIXEL);
    }
}

TEST_F(SoftwareRendererTest, MirroringFlipsThePixels) {
    // Quarters: red top left, green top right, blue bottom left, white bottom right.
    auto texture = RenderTest::PaintedTexture(100, 100, [](int column, int row) {
        if (row < 50) return column < 50 ? RenderTest::RED : RenderTest::GREEN;
        return column < 50 ? RenderTest::BLUE : RenderTest::WHITE;
    });
    SpriteRenderer* renderer = RenderTest::AddSprite("Quarters", RenderTest::WholeSprite(texture), {});
    struct Case {
        Vector3 scale;
        float rotation;
        Pixel topLeft;
        Pixel bottomRight;
    };
    const Case cases[] = {
        {{1, 1, 1}, 0, RED, WHITE},   {{-1, 1, 1}, 0, GREEN, BLUE}, {{1, -1, 1}, 0, BLUE, GREEN},
        {{-1, -1, 1}, 0, WHITE, RED}, {{1, 1, 1}, 180, WHITE, RED}, {{-1, 1, 1}, 180, BLUE, GREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale.x) + ", " + std::to_string(c.scale.y) + " rotation " +
                     std::to_string(c.rotation));
        renderer->GetTransform()->SetLocalScale(c.scale);
        renderer->GetTransform()->SetLocalRotationZ(c.rotation);
        Render();
        ExpectAt({-0.25f, 0.25f}, c.topLeft);
        ExpectAt({0.25f, -0.25f}, c.bottomRight);
    }
}

TEST_F(SoftwareRendererTest, ARotatedSpriteCoversItsRotatedExtent) {
    // 1 x 0.2 units, lying along x before rotating.
    SpriteRenderer* renderer =
        RenderTest::AddSprite("Bar", RenderTest::WholeSprite(RenderTest::SolidTexture(100, 20, RenderTest::WHITE)), {});
    struct Case {
        float rotation;
        std::vector<Vector2> covered;
        std::vector<Vector2> uncovered;
    };
    const Case cases[] = {
        {0, {{0.45f, 0}, {-0.45f, 0.05f}}, {{0, 0.45f}, {0.55f, 0}}},
        {90, {{0, 0.45f}, {0.05f, -0.45f}}, {{0.45f, 0}, {0, 0.55f}}},
        {45, {{0.3f, 0.3f}, {-0.3f, -0.3f}}, {{0.3f, -0.3f}, {0.4f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation));
        renderer->GetTransform()->SetLocalRotationZ(c.rotation);
        Render();
        for (Vector2 point : c.covered) ExpectAt(point, WHITE);
        for (Vector2 point : c.uncovered) ExpectAt(point, BACKGROUND_PIXEL);
    }
}

TEST_F(SoftwareRendererTest, TheSceneLightTintsLitSpritesOnly) {
    ShaderGlobals::SetColor("_SceneLightColor", {0.5f, 0.25f, 1, 1});
    struct Case {
        const char* shader;
        RenderTest::Rgba texel;
        Pixel drawn;
    };
    const Case cases[] = {
        {"Sprites/Default", RenderTest::WHITE, WHITE},
        {"Sprites/Lit", RenderTest::WHITE, {128, 64, 255, 255}},
        {"Sprites/WaterLit", RenderTest::WHITE, {128, 64, 255, 255}},
        {"Custom/UIGrey", RenderTest::RED, {76, 76, 76, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        Runner scene;
        SpriteRenderer* renderer =
            RenderTest::AddSprite(c.shader, RenderTest::WholeSprite(RenderTest::SolidTexture(100, 100, c.texel)), {});
        renderer->GetMaterial().SetShader(Shader::Find(c.shader));
        frame.Render(FrameRecorder::Record(scene.GetWorld()), view, BACKGROUND);
        ExpectAt({0, 0}, c.drawn);
    }
}

TEST_F(SoftwareRendererTest, HiddenRenderersDrawNothing) {
    auto sprite = RenderTest::WholeSprite(RenderTest::SolidTexture(100, 100, RenderTest::WHITE));
    SpriteRenderer* disabled = RenderTest::AddSprite("Disabled", sprite, {});
    SpriteRenderer* inactive = RenderTest::AddSprite("Inactive", sprite, {0.5f, 0.5f, 0});
    disabled->SetEnabled(false);
    inactive->GetGameObject()->SetActive(false);
    Render();
    EXPECT_TRUE(IsBlank());

    inactive->GetGameObject()->SetActive(true);
    Render();
    EXPECT_FALSE(IsBlank());
}

TEST_F(SoftwareRendererTest, FillCropsInsteadOfSquashing) {
    // Red top half, green bottom half; half full shows the green half in place.
    auto texture = RenderTest::PaintedTexture(
        100, 100, [](int, int row) { return row < 50 ? RenderTest::RED : RenderTest::GREEN; });
    SpriteRenderer* renderer = RenderTest::AddSprite("Water", RenderTest::WholeSprite(texture), {});
    renderer->GetMaterial().SetShader(Shader::Find("Sprites/FillLit"));
    renderer->GetMaterial().SetFloat("_Fill", 0.5f);
    Render();
    ExpectAt({0, -0.45f}, GREEN);
    ExpectAt({0, -0.05f}, GREEN);
    ExpectAt({0, 0.05f}, BACKGROUND_PIXEL);
    ExpectAt({0, 0.45f}, BACKGROUND_PIXEL);
}

TEST_F(SoftwareRendererTest, HalfTransparentSpritesBlendOnceEverywhere) {
    // The quad's two triangles share a diagonal through pixel centres; those pixels must not blend twice.
    SpriteRenderer* renderer = RenderTest::AddSprite(
        "Glass", RenderTest::WholeSprite(RenderTest::SolidTexture(100, 100, RenderTest::WHITE)), {});
    renderer->SetColor({1, 1, 1, 0.5f});
    Render();
    const Pixel half{128, 128, 128, 255};
    for (int y = 50; y < 150; ++y) {
        for (int x = 50; x < 150; ++x) ASSERT_EQ(frame.GetPixel(x, y), half) << x << ", " << y;
    }
    EXPECT_EQ(frame.GetPixel(49, 100), BACKGROUND_PIXEL);
    EXPECT_EQ(frame.GetPixel(150, 100), BACKGROUND_PIXEL);
}

TEST_F(SoftwareRendererTest, TheSavedPngHoldsTheFrame) {
    auto texture = RenderTest::PaintedTexture(100, 100, [](int column, int row) {
        return RenderTest::Rgba{static_cast<uint8_t>(column * 2), static_cast<uint8_t>(row * 2), 77, 255};
    });
    RenderTest::AddSprite("Gradient", RenderTest::WholeSprite(texture), {0.3f, -0.2f, 0});
    Render();
    TestSupport::TempFolder folder;
    std::string path = folder.File("frame.png");
    ASSERT_TRUE(frame.SavePng(path));

    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    std::shared_ptr<Texture> saved = TextureDecoder::Decode("frame", bytes, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->width, 200);
    EXPECT_EQ(saved->height, 200);
    EXPECT_EQ(saved->rgba, frame.Pixels());
}

TEST_F(SoftwareRendererTest, SavingToAMissingFolderFailsWithALogLine) {
    Render();
    TestSupport::TempFolder folder;
    LogCapture log;
    EXPECT_FALSE(frame.SavePng(folder.File("missing/frame.png")));
    EXPECT_TRUE(log.Contains("cannot save the frame"));
}

}  // namespace
}  // namespace Engine
