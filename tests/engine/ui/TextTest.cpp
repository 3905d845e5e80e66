/*
 * Checks that text is drawn in the right place, colour and wrapping, that rendered textures are
 * cached and reused, and that nothing is drawn when the text, font, rectangle or canvas cannot
 * give any. Some tests draw the interface into a software frame and measure the ink, meaning the
 * pixels that are not black; others look at the draw item recorded for a single label. The screen
 * is 200 x 200 and positions count from its bottom left, so the measuring helpers turn the frame's
 * rows over.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/engine/ui/TestFont.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

constexpr Color BACKGROUND{0, 0, 0, 1};

// Edges are inclusive, so a single pixel has left equal to right and is not empty. The default
// values, with right below left, stand for no ink at all.
struct Box {
    int left = 0;
    int bottom = 0;
    int right = -1;
    int top = -1;
    bool Empty() const { return right < left; }
};

// A 200 x 200 screen, black; texts in white unless a test says otherwise.
class TextTest : public ::testing::Test {
protected:
    // The position is measured from the screen's centre, (100, 100): a 120 x 40 label at (0, 0)
    // covers x 40 to 160 and y 80 to 120.
    Text* MakeText(const std::string& value, Vector2 anchored, Vector2 size) {
        Text* text = UiTest::MakeRect("Label", canvas, anchored, size)->AddComponent<Text>();
        text->SetText(value);
        text->SetFont(font);
        text->SetFontSize(20);
        return text;
    }

    // Records the interface straight from the world without running a frame, and draws it over the
    // background, so a test can change a label and call this again to measure the new ink.
    void Render() {
        frame.Render({}, view, BACKGROUND);
        frame.RenderUi(FrameRecorder::RecordUi(runner.GetWorld()));
    }

    // Screen pixels from the bottom left, the way the interface places things.
    bool IsInk(int x, int y) const {
        // The frame's rows count from the top, so y 0 reads row 199. On a black background a
        // channel above 0 means ink, which takes in the soft edges of glyphs.
        SoftwareRenderer::Pixel pixel = frame.GetPixel(x, frame.GetHeight() - 1 - y);
        return pixel.r > 0 || pixel.g > 0 || pixel.b > 0;
    }

    // The smallest box holding every ink pixel of the rows fromY..toY, in screen pixels from the bottom left.
    Box InkBox(int fromY = 0, int toY = 199) const {
        // Starts beyond the far edges so that the first ink pixel replaces all four values. With
        // no ink, right stays at -1 and the box is empty.
        Box box{frame.GetWidth(), frame.GetHeight(), -1, -1};
        for (int y = fromY; y <= toY; ++y) {
            for (int x = 0; x < frame.GetWidth(); ++x) {
                if (!IsInk(x, y)) continue;
                box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x), std::max(box.top, y)};
            }
        }
        return box;
    }

    // Keep this ahead of canvas: members are built in declaration order, and the canvas belongs to
    // this runner's world.
    Runner runner{RunnerOptions{200, 200}};
    ViewRect view{{0, 0}, 1, 200, 200};
    SoftwareRenderer frame;
    GameObject* canvas = UiTest::MakeCanvas();
    std::shared_ptr<Font> font = UiTest::LoadTestFont();
};

// The loader returns a font without bytes when the file is missing, so this test names the path
// that the drawing tests depend on.
TEST_F(TextTest, TheTestFontIsThere) { ASSERT_FALSE(font->bytes.empty()) << UiTest::TEST_FONT_PATH; }

TEST_F(TextTest, TemplatesSetTheTextFields) {
    std::string error;
    auto tree = Template::ParseTree(R"({"name": "Label", "rectTransform": {},
        "components": [{"type": "Text", "fields": {"text": "Grüße", "font": {"asset": "font"}, "fontSize": 32,
                        "color": [1, 0, 0, 0.5], "alignment": "lowerRight", "raycastTarget": true}}],
        "children": [{"name": "Plain", "rectTransform": {},
                      "components": [{"type": "Text", "fields": {"alignment": "sideways"}}]}]})",
                                    error);
    ASSERT_TRUE(tree) << error;
    Template source("label.prefab", *tree, {{"font", font}});
    // Capturing starts after parsing, so the alignment warning looked for below has to come from
    // building the objects.
    LogCapture capture;
    GameObject* label = Instantiate(source, canvas->GetTransform());
    ASSERT_NE(label, nullptr);

    auto* text = label->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Grüße");
    EXPECT_EQ(text->GetFont(), font);
    EXPECT_EQ(text->GetFontSize(), 32);
    EXPECT_EQ(text->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text->GetAlignment(), TextAlignment::LowerRight);
    EXPECT_TRUE(text->IsRaycastTarget());

    auto* plain = label->GetTransform()->Find("Plain")->GetGameObject()->GetComponent<Text>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetAlignment(), TextAlignment::UpperLeft) << "an unknown alignment keeps the default";
    EXPECT_FALSE(plain->IsRaycastTarget());
    EXPECT_EQ(plain->GetFont(), nullptr);
    EXPECT_TRUE(capture.Contains("unknown alignment \"sideways\""));
}

TEST_F(TextTest, InkStaysInsideItsRectangle) {
    MakeText("Hello", {0, 0}, {120, 40});
    Render();
    Box ink = InkBox();
    ASSERT_FALSE(ink.Empty()) << "the text is drawn";
    EXPECT_GE(ink.left, 40);
    EXPECT_LE(ink.right, 159);
    EXPECT_GE(ink.bottom, 80);
    EXPECT_LE(ink.top, 119);
}

TEST_F(TextTest, TheSdlRendererDrawsTheSameInk) {
    MakeText("Hello", {0, 0}, {120, 40});
    Render();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface) << SDL_GetError();
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(target) << SDL_GetError();
    {
        // The inner block ends this wrapper's life before SDL_DestroyRenderer frees the renderer
        // it was given.
        SdlRenderer renderer(target);
        renderer.DrawUi(FrameRecorder::RecordUi(runner.GetWorld()), 200);
        // SDL may hold draw calls back in a batch. Presenting carries them out, so the surface has
        // its pixels before they are read below.
        SDL_RenderPresent(target);
    }
    int inkInside = 0;
    int inkOutside = 0;
    Box sdlInk{200, 200, -1, -1};
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // SDL_PIXELFORMAT_RGBA32 keeps red in the first byte on any machine, and red alone is
            // enough to find white text on black. Rows run from the top and lie pitch bytes apart,
            // which may be more than 200 * 4.
            const uint8_t* texel = static_cast<const uint8_t*>(surface->pixels) + (199 - y) * surface->pitch + x * 4;
            if (texel[0] == 0) continue;
            bool inside = x >= 40 && x < 160 && y >= 80 && y < 120;
            ++(inside ? inkInside : inkOutside);
            sdlInk = {std::min(sdlInk.left, x), std::min(sdlInk.bottom, y), std::max(sdlInk.right, x),
                      std::max(sdlInk.top, y)};
        }
    }
    EXPECT_GT(inkInside, 50);
    EXPECT_EQ(inkOutside, 0);
    // The backends sample soft glyph edges a little differently; the ink must still sit in the same place.
    Box softwareInk = InkBox();
    EXPECT_NEAR(sdlInk.left, softwareInk.left, 1);
    EXPECT_NEAR(sdlInk.right, softwareInk.right, 1);
    EXPECT_NEAR(sdlInk.bottom, softwareInk.bottom, 1);
    EXPECT_NEAR(sdlInk.top, softwareInk.top, 1);
    // The renderer goes before the surface because it draws into it.
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

struct AlignmentCase {
    TextAlignment alignment;
    // -1: against the low edge (left, bottom), 0: centred, 1: against the high edge.
    int column;
    int row;
};

TEST_F(TextTest, AlignmentPlacesTheInkInItsRectangle) {
    const AlignmentCase cases[] = {
        {TextAlignment::UpperLeft, -1, 1},  {TextAlignment::UpperCenter, 0, 1},  {TextAlignment::UpperRight, 1, 1},
        {TextAlignment::MiddleLeft, -1, 0}, {TextAlignment::MiddleCenter, 0, 0}, {TextAlignment::MiddleRight, 1, 0},
        {TextAlignment::LowerLeft, -1, -1}, {TextAlignment::LowerCenter, 0, -1}, {TextAlignment::LowerRight, 1, -1},
    };
    // The rectangle spans x 20..180 and y 40..160; the two lines are far narrower and lower than that.
    Text* text = MakeText("Hello\ni", {0, 0}, {160, 120});
    // Leaves room for the blank space a font keeps around its glyphs, so ink need not touch the
    // edge exactly.
    const int MARGIN = 8;
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE("alignment " + std::to_string(static_cast<int>(c.alignment)));
        text->SetAlignment(c.alignment);
        Render();
        Box ink = InkBox();
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.left, 20);
        EXPECT_LE(ink.right, 179);
        EXPECT_GE(ink.bottom, 40);
        EXPECT_LE(ink.top, 159);
        int middleX = (ink.left + ink.right) / 2;
        int middleY = (ink.bottom + ink.top) / 2;
        // Where the ink's side on the alignment's edge sits (its middle when centred), and where it should.
        int placedX = c.column < 0 ? ink.left : c.column > 0 ? ink.right : middleX;
        int placedY = c.row < 0 ? ink.bottom : c.row > 0 ? ink.top : middleY;
        // For UpperRight the ink's right side must be within 8 of 179 and its top within 8 of 159.
        // On a centred axis the ink's middle must be within 8 of 100.
        EXPECT_NEAR(placedX, c.column < 0 ? 20 : c.column > 0 ? 179 : 100, MARGIN);
        EXPECT_NEAR(placedY, c.row < 0 ? 40 : c.row > 0 ? 159 : 100, MARGIN);

        // The short last line lines up the same way on its own.
        Box last = InkBox(ink.bottom, ink.bottom + 8);
        // The band is the nine lowest ink rows, which belong to the "i". It shows that each line
        // is aligned by itself: if the two lines moved as one block, a right aligned "i" would
        // stay under the "H", far from 179.
        int lastX = c.column < 0 ? last.left : c.column > 0 ? last.right : (last.left + last.right) / 2;
        EXPECT_NEAR(lastX, c.column < 0 ? 20 : c.column > 0 ? 179 : 100, MARGIN) << "the last line";
    }
}

TEST_F(TextTest, LongTextWrapsWithinTheRectangleWidth) {
    Text* text = MakeText("one two three four", {0, 0}, {180, 120});
    Render();
    Box oneLine = InkBox();
    // The same label made narrower now covers x 60 to 140, and the next render has to wrap to that
    // width.
    RectTransform::Of(*text->GetGameObject())->SetSizeDelta({80, 120});
    Render();
    Box wrapped = InkBox();
    ASSERT_FALSE(oneLine.Empty());
    ASSERT_FALSE(wrapped.Empty());
    EXPECT_GE(wrapped.left, 60);
    EXPECT_LE(wrapped.right, 139);
    EXPECT_GT(wrapped.top - wrapped.bottom, 2 * (oneLine.top - oneLine.bottom)) << "at least three lines";
}

TEST_F(TextTest, ColourAndCanvasGroupAlphaTintTheGlyphs) {
    Text* text = MakeText("Hi", {0, 0}, {100, 50});
    text->SetColor({1, 0, 0, 0.8f});
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    std::optional<DrawItem> item = FrameRecorder::RecordText(*text);
    ASSERT_TRUE(item);
    // The text's alpha of 0.8 times the group's 0.5 gives 0.4. The tint travels in the draw item,
    // while the texture keeps white glyphs that reach full alpha, as the loop below checks.
    EXPECT_EQ(item->color, (Color{1, 0, 0, 0.4f}));
    ASSERT_TRUE(item->texture);
    const std::vector<uint8_t>& rgba = item->texture->rgba;
    bool anyOpaque = false;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i + 3] == 0) continue;
        EXPECT_EQ(rgba[i], 255) << "glyphs are white so the colour alone tints them";
        anyOpaque = anyOpaque || rgba[i + 3] == 255;
    }
    EXPECT_TRUE(anyOpaque);
}

TEST_F(TextTest, TheSameTextReusesItsTexture) {
    Text* text = MakeText("Cached once", {0, 0}, {150, 50});
    std::optional<DrawItem> first = FrameRecorder::RecordText(*text);
    // Counted after the first recording, so the same count later means the second one added no
    // texture.
    size_t cached = TextRasterizer::GetCachedTextureCount();
    std::optional<DrawItem> second = FrameRecorder::RecordText(*text);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->texture, second->texture);
    EXPECT_EQ(TextRasterizer::GetCachedTextureCount(), cached);

    const std::vector<std::function<void(Text&)>> changes = {
        [](Text& t) { t.SetText("Cached twice"); }, [](Text& t) { t.SetFontSize(30); },
        [](Text& t) { t.SetAlignment(TextAlignment::UpperRight); },
        [](Text& t) {
            RectTransform::Of(*t.GetGameObject())->SetSizeDelta({120, 50});
        }};
    // The changes add up on one label: the last recording has "Cached twice" at size 30, upper
    // right and 120 wide. Each result is compared with the first texture.
    for (const auto& change : changes) {
        change(*text);
        std::optional<DrawItem> changed = FrameRecorder::RecordText(*text);
        ASSERT_TRUE(changed);
        EXPECT_NE(changed->texture, first->texture) << "a change in what is drawn renders again";
    }
}

TEST_F(TextTest, TheCacheKeepsOnlyTheMostRecentTextures) {
    Text* text = MakeText("", {0, 0}, {150, 50});
    // Records ten more distinct texts than the cache may hold, so the count must end at the limit
    // even if earlier tests left entries in it.
    for (size_t i = 0; i < TextRasterizer::MAX_CACHED_TEXTURES + 10; ++i) {
        text->SetText("count " + std::to_string(i));
        ASSERT_TRUE(FrameRecorder::RecordText(*text));
    }
    EXPECT_EQ(TextRasterizer::GetCachedTextureCount(), TextRasterizer::MAX_CACHED_TEXTURES);
}

TEST_F(TextTest, WithoutAFontNothingIsDrawnAndItWarnsOnce) {
    Text* text = MakeText("Lost", {0, 0}, {100, 50});
    text->SetFont(nullptr);
    LogCapture capture;
    // Rendering twice shows that the warning is not repeated with each draw.
    Render();
    Render();
    EXPECT_TRUE(InkBox().Empty());
    size_t warnings = std::count_if(capture.Entries().begin(), capture.Entries().end(), [](const LogEntry& entry) {
        return entry.message.find("no font") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1u);
}

TEST_F(TextTest, NothingIsDrawnForEmptyTextBrokenFontsOrFlatRectangles) {
    Text* text = MakeText("", {0, 0}, {100, 50});
    EXPECT_FALSE(FrameRecorder::RecordText(*text)) << "empty text";

    text->SetText("Broken");
    text->SetFont(std::make_shared<Font>("broken.ttf", std::vector<uint8_t>{1, 2, 3}));
    LogCapture capture;
    EXPECT_FALSE(FrameRecorder::RecordText(*text));
    EXPECT_TRUE(capture.Contains("cannot open font broken.ttf"));

    // With a working font and the text still "Broken", only the size is left to prevent drawing.
    // The width of 0.5 shows that less than a whole pixel is treated as flat.
    text->SetFont(font);
    for (Vector2 size : {Vector2{0, 50}, Vector2{100, 0}, Vector2{0.5f, 50}}) {
        RectTransform::Of(*text->GetGameObject())->SetSizeDelta(size);
        EXPECT_FALSE(FrameRecorder::RecordText(*text)) << size.x << " x " << size.y;
    }
}

TEST_F(TextTest, OutsideACanvasNothingIsDrawn) {
    GameObject* loose = GameObject::Create("Loose", nullptr, TransformKind::Rect);
    Text* text = loose->AddComponent<Text>();
    // Text and font are both set, so it is the missing canvas that keeps the label from being
    // recorded.
    text->SetText("Loose");
    text->SetFont(font);
    EXPECT_FALSE(FrameRecorder::RecordText(*text));
}

}  // namespace
}  // namespace Engine
