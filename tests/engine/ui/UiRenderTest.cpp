/*
 * Draws small interface scenes on a 200 x 200 screen and compares single pixels with the colours
 * that layout, tint, sorting, fill and clipping should give. The fixture fills the world with a
 * red sprite, so red means that no interface covers a pixel. FrameRecorder records the runner's
 * world, and the result is drawn world first, interface second, into the in-memory frame or
 * through SDL onto a surface. One clipping scene with one table of expected pixels serves both
 * renderers, so the two must agree.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/render/FrameRecorder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

using Pixel = SoftwareRenderer::Pixel;

constexpr Color BACKGROUND{0, 0, 0, 1};

// A 200 x 200 screen filled by a red world sprite; the interface goes on top.
class UiRenderTest : public ::testing::Test {
protected:
    UiRenderTest() {
        RenderTest::AddSprite("World", RenderTest::WholeSprite(RenderTest::SolidTexture(200, 200, RenderTest::RED)),
                              {0, 0, 0});
    }

    // Records afresh at each call, so a test can change the scene and render again: the world pass
    // paints over the interface of the call before, and RenderUi then draws on top.
    void Render() {
        frame.Render(FrameRecorder::Record(runner.GetWorld()), view, BACKGROUND);
        frame.RenderUi(FrameRecorder::RecordUi(runner.GetWorld()));
    }

    // Screen pixels from the bottom left, the way the interface places things.
    Pixel At(int x, int y) const { return frame.GetPixel(x, frame.GetHeight() - 1 - y); }

    Runner runner{RunnerOptions{200, 200}};
    ViewRect view{{0, 0}, 1, 200, 200};
    SoftwareRenderer frame;
    // Declared after runner because members are built in this order, so the runner exists before
    // MakeCanvas creates an object. The canvas is centred on (100, 100): an image at {50, 50} of
    // size 20 covers 140..160 both ways.
    GameObject* canvas = UiTest::MakeCanvas();
};

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

// A white strip along the bottom with no scroll view above; a viewport over 50..150 both ways whose
// green image reaches right to 200; in the image an inner scroll view over 120..180 across and
// 100..160 up, and another over 160..190 across and 60..90 up, wholly outside the outer viewport,
// each filled by a blue image.
void MakeClippedScene(GameObject* canvas) {
    UiTest::MakeImage("Strip", canvas, {0, -90}, {200, 20}, {1, 1, 1, 1});
    GameObject* viewport = UiTest::MakeRect("Viewport", canvas, {0, 0}, {100, 100});
    viewport->AddComponent<ScrollView>();
    // Centred 50 to the right of the viewport's centre, at (150, 100), so its right half falls
    // outside the viewport.
    GameObject* row = UiTest::MakeImage("Row", viewport, {50, 0}, {100, 100}, {0, 1, 0, 1})->GetGameObject();
    // Offsets count from the centre of Row: Inner lands on (150, 130), Away on (175, 75). Cut by
    // the outer viewport, Inner keeps 120..150 by 100..150; Away starts at 160, past the edge at
    // 150, and keeps nothing.
    for (auto [name, anchored, size] : {std::tuple{"Inner", Vector2{0, 30}, Vector2{60, 60}},
                                        std::tuple{"Away", Vector2{25, -25}, Vector2{30, 30}}}) {
        GameObject* inner = UiTest::MakeRect(name, row, anchored, size);
        inner->AddComponent<ScrollView>();
        UiTest::MakeImage(std::string(name) + "Image", inner, {0, 0}, size, {0, 0, 1, 1});
    }
}

struct ClipCase {
    int x;
    int y;
    Pixel expected;
    std::string what;
};

// Screen pixels from the bottom left.
const ClipCase CLIP_CASES[] = {
    {125, 60, GREEN, "the image inside the viewport"},
    {149, 60, GREEN, "the last column inside"},
    {150, 60, RED, "the first column outside"},
    {175, 60, RED, "the image beyond the viewport"},
    {135, 125, BLUE, "where both viewports overlap"},
    {135, 155, RED, "inside the inner viewport, beyond the outer one"},
    {165, 125, RED, "inside the inner viewport, beyond the outer one across"},
    {175, 75, RED, "viewports that do not overlap show nothing"},
    {5, 10, WHITE, "no scroll view above"},
    {195, 10, WHITE, "no scroll view above, far end"},
};

TEST_F(UiRenderTest, ImagesDrawOverTheWorld) {
    UiTest::MakeImage("Solid", canvas, {0, 0}, {50, 50}, {0, 1, 0, 1});
    Image* corner = UiTest::MakeImage("Corner", canvas, {0, 0}, {20, 20});
    RectTransform* rect = RectTransform::Of(*corner->GetGameObject());
    // With both anchors and the pivot at the bottom left, position zero puts the image's corner on
    // the screen's corner. Equal anchors keep the size at 20 x 20, so y 25 is already outside.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
    corner->SetSprite(RenderTest::WholeSprite(RenderTest::SolidTexture(4, 4, RenderTest::BLUE)));
    Render();
    EXPECT_EQ(At(100, 100), GREEN);
    EXPECT_EQ(At(60, 100), RED) << "outside the image the world shows";
    EXPECT_EQ(At(5, 5), (Pixel{0, 0, 255, 255})) << "the corner image sits at the bottom left";
    EXPECT_EQ(At(5, 25), RED);
}

TEST_F(UiRenderTest, ShowsTheSpriteRightWayUp) {
    // Top half of the texture white, bottom half blue.
    auto texture =
        RenderTest::PaintedTexture(2, 2, [](int, int row) { return row == 0 ? RenderTest::WHITE : RenderTest::BLUE; });
    // The image covers 50..150, so y 140 lies in its upper half and y 60 in its lower one; a
    // flipped picture would swap the colours.
    UiTest::MakeImage("Picture", canvas, {0, 0}, {100, 100})->SetSprite(RenderTest::WholeSprite(texture));
    Render();
    EXPECT_EQ(At(100, 140), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At(100, 60), (Pixel{0, 0, 255, 255}));
}

TEST_F(UiRenderTest, CanvasGroupAlphaMultipliesAndGreyShaderGreys) {
    Image* faded = UiTest::MakeImage("Faded", canvas, {-50, 0}, {50, 50}, {0, 1, 0, 1});
    // Half green over red gives 255 x 0.5 = 127.5, rounded to 128, in both channels. The canvas
    // group below multiplies by 1 and leaves that alpha as it is.
    faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    canvas->AddComponent<CanvasGroup>()->SetAlpha(1);
    Image* grey = UiTest::MakeImage("Grey", canvas, {50, 0}, {50, 50});
    grey->SetSprite(RenderTest::WholeSprite(RenderTest::SolidTexture(2, 2, RenderTest::RED)));
    grey->GetMaterial().SetShader(Shader::Find("Custom/UIGrey"));
    Render();
    EXPECT_EQ(At(50, 100), (Pixel{128, 128, 0, 255}));
    // A plain average of pure red would give 255 / 3 = 85, so 76 shows that the shader weighs the
    // channels.
    EXPECT_EQ(At(150, 100), (Pixel{76, 76, 76, 255}));
}

TEST_F(UiRenderTest, SkipsInactiveAndLowerCanvasesDrawFirst) {
    UiTest::MakeImage("Hidden", canvas, {0, 0}, {50, 50}, {0, 1, 0, 1})->GetGameObject()->SetActive(false);
    // Made after canvas but with order -1, so the sorting order and not the order of creation must
    // put it underneath. Its image fills the screen, hence blue at the centre, where Hidden would
    // have been green.
    GameObject* below = UiTest::MakeCanvas("Below", -1);
    UiTest::MakeImage("Blue", below, {0, 0}, {200, 200}, {0, 0, 1, 1});
    UiTest::MakeImage("Over", canvas, {50, 50}, {20, 20}, {0, 1, 0, 1});
    Render();
    EXPECT_EQ(At(100, 100), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(150, 150), GREEN);
}

struct FillCase {
    FillOrigin origin;
    bool clockwise;
    float amount;
    // Screen points of a 100 x 100 image centred on the screen that must be covered, and not covered.
    Vector2 covered;
    Vector2 uncovered;
};

TEST_F(UiRenderTest, RadialFillCoversItsShare) {
    // Clockwise from the bottom runs up the left side first, so a quarter covers the lower left.
    // The 0.6 case is 216 degrees, 36 past the top: (110, 140) lies about 14 degrees past it and
    // is covered, (140, 110) about 76 and is not. A full fill needs an uncovered point outside the
    // image.
    const FillCase cases[] = {
        {FillOrigin::Bottom, true, 0.25f, {75, 75}, {125, 75}},
        {FillOrigin::Bottom, false, 0.25f, {125, 75}, {75, 75}},
        {FillOrigin::Top, true, 0.5f, {140, 100}, {60, 100}},
        {FillOrigin::Left, true, 0.75f, {125, 75}, {75, 75}},
        {FillOrigin::Right, false, 0.1f, {145, 110}, {145, 90}},
        {FillOrigin::Bottom, true, 0.6f, {110, 140}, {140, 110}},
        {FillOrigin::Bottom, true, 1.0f, {125, 60}, {10, 10}},
    };
    Image* dial = UiTest::MakeImage("Dial", canvas, {0, 0}, {100, 100}, {0, 1, 0, 1});
    dial->SetFillMethod(FillMethod::Radial360);
    for (const FillCase& c : cases) {
        std::string name = "origin " + std::to_string(static_cast<int>(c.origin)) +
                           (c.clockwise ? " clockwise " : " counter-clockwise ") + std::to_string(c.amount);
        dial->SetFillOrigin(c.origin);
        dial->SetFillClockwise(c.clockwise);
        dial->SetFillAmount(c.amount);
        Render();
        int green = 0;
        for (int y = 50; y < 150; ++y) {
            for (int x = 50; x < 150; ++x) green += At(x, y) == GREEN;
        }
        // The tolerance is needed because equal angles do not cut equal areas from a square: a 36
        // degree wedge beside the middle of a side holds about 908 of the 10000 pixels, 0.091
        // instead of 0.1.
        EXPECT_NEAR(green / 10000.0f, c.amount, 0.02f) << name;
        EXPECT_EQ(At(c.covered.x, c.covered.y), GREEN) << name;
        EXPECT_EQ(At(c.uncovered.x, c.uncovered.y), RED) << name;
    }
    // The dial is the only image, so an empty list means it is dropped while recording, before any
    // renderer sees it.
    dial->SetFillAmount(0);
    EXPECT_TRUE(FrameRecorder::RecordUi(runner.GetWorld()).empty()) << "an empty fill draws nothing";
}

TEST_F(UiRenderTest, ScrollViewportsClipWhatTheyHold) {
    MakeClippedScene(canvas);
    Render();
    for (const ClipCase& c : CLIP_CASES) EXPECT_EQ(At(c.x, c.y), c.expected) << c.what;
}

TEST_F(UiRenderTest, SdlRendererClipsLikeTheSoftwareRenderer) {
    // RGBA32 fixes the byte order as red, green, blue, alpha on any platform, so four bytes can be
    // read straight into a Pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface) << SDL_GetError();
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(target) << SDL_GetError();
    MakeClippedScene(canvas);
    auto at = [&](int x, int yFromBottom) {
        // Rows are stepped by pitch, their length in bytes, which may exceed 200 x 4. Row 199 is
        // the bottom of the screen.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + (199 - yFromBottom) * surface->pitch;
        const uint8_t* texel = row + x * 4;
        return Pixel{texel[0], texel[1], texel[2], texel[3]};
    };
    {
        // The block ends this renderer's life before the SDL target it draws through is destroyed.
        SdlRenderer renderer(target);
        renderer.Draw(FrameRecorder::Record(runner.GetWorld()), view);
        renderer.DrawUi(FrameRecorder::RecordUi(runner.GetWorld()), 200);
        // SDL may hold drawing commands back; presenting carries them out, so the surface can be
        // read afterwards.
        SDL_RenderPresent(target);
        for (const ClipCase& c : CLIP_CASES) EXPECT_EQ(at(c.x, c.y), c.expected) << c.what;

        // The point (5, 10) is white from Strip and outside every scroll view, so a clip left set
        // would keep this second world pass from painting it red.
        renderer.Draw(FrameRecorder::Record(runner.GetWorld()), view);
        SDL_RenderPresent(target);
        EXPECT_EQ(at(5, 10), RED) << "the clip ends with the interface";
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

TEST_F(UiRenderTest, SdlRendererDrawsTheInterfaceOnTop) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface) << SDL_GetError();
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(target) << SDL_GetError();
    // Covers 0..20 both ways. The sprite is white, so green appears only if the image's colour
    // tints it.
    Image* corner = UiTest::MakeImage("Corner", canvas, {-90, -90}, {20, 20}, {0, 1, 0, 1});
    corner->SetSprite(RenderTest::WholeSprite(RenderTest::SolidTexture(2, 2, RenderTest::WHITE)));
    {
        SdlRenderer renderer(target);
        renderer.Draw(FrameRecorder::Record(runner.GetWorld()), view);
        renderer.DrawUi(FrameRecorder::RecordUi(runner.GetWorld()), 200);
        SDL_RenderPresent(target);
    }
    auto at = [&](int x, int yFromBottom) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + (199 - yFromBottom) * surface->pitch;
        const uint8_t* texel = row + x * 4;
        return Pixel{texel[0], texel[1], texel[2], texel[3]};
    };
    EXPECT_EQ(at(5, 5), GREEN);
    EXPECT_EQ(at(5, 195), RED);
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Engine
