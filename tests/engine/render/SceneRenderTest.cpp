/*
 * Takes a scene from template text to a PNG and checks single pixels of the result. The text is
 * parsed, joined with in-memory assets and instantiated; the world is then recorded, drawn by the
 * software renderer, saved, read back and decoded. The world is drawn before the interface, and
 * the pixel checks depend on that order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextureDecoder.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runner/Runner.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/engine/ui/TestFont.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// A 200 x 200 screen showing world x and y from -1 to 1. The near sprite comes first in the file, so
// only its z can put it on top; the badge overlaps the far sprite, the caption sits below both.
const char* SCENE = R"({"name": "Scene", "children": [
    {"name": "Camera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "fields": {"isMain": true, "orthographicSize": 1,
                                                  "backgroundColor": [0, 0, 0, 1]}}]},
    {"name": "Near", "transform": {"position": [0.2, 0, 1]},
     "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "blue"}}}]},
    {"name": "Far", "transform": {"position": [-0.2, 0, 5]},
     "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "red"}}}]},
    {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Badge", "rectTransform": {"anchoredPosition": [-40, 20], "sizeDelta": [30, 30]},
         "components": [{"type": "Image", "fields": {"color": [0, 1, 0, 1]}}]},
        {"name": "Caption", "rectTransform": {"anchoredPosition": [0, -70], "sizeDelta": [160, 40]},
         "components": [{"type": "Text", "fields": {"text": "Hello", "font": {"asset": "font"}, "fontSize": 28,
                                                     "color": [1, 1, 0, 1], "alignment": "middleCenter"}}]}]}]})";

// Separate from RenderTest::Rgba because the pixel checks need operator==, which that type does
// not have.
struct Rgba {
    uint8_t r, g, b, a;
    friend bool operator==(Rgba, Rgba) = default;
};

// Pixels of the saved file, from the bottom left like the screen.
Rgba At(const Texture& image, int x, int y) {
    // Rows are stored from the top, so y is flipped: in a 200 x 200 image, (100, 100) reads row 99
    // at byte (99 * 200 + 100) * 4 = 79600. Nothing checks the range, so x and y must lie inside
    // the image.
    const uint8_t* pixel = &image.rgba[(static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

std::shared_ptr<Texture> RenderToPngAndReadBack(const World& world) {
    const Camera* camera = Camera::Main();
    // Without a main camera there is no view to draw, and the caller's ASSERT_TRUE reports the
    // null image.
    if (!camera) return nullptr;
    SoftwareRenderer frame;
    frame.Render(FrameRecorder::Record(world), ViewRect::Of(*camera), camera->GetBackgroundColor());
    // Comes after the world so that the badge ends up over the far sprite.
    frame.RenderUi(FrameRecorder::RecordUi(world));
    // Has to stay in scope until the file has been read.
    TestSupport::TempFolder folder;
    std::string path = folder.File("scene.png");
    if (!frame.SavePng(path)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    return TextureDecoder::Decode("scene.png", bytes, error);
}

TEST(SceneRenderTest, ATemplateRendersHeadlessToAPng) {
    // The screen size has to match the expected pixels: 200 pixels show 2 world units, so one unit
    // is 100 pixels.
    Runner runner{RunnerOptions{200, 200}};
    std::string error;
    auto tree = Template::ParseTree(SCENE, error);
    ASSERT_TRUE(tree) << error;
    Template scene("scene.prefab", *tree,
                   {{"red", RenderTest::WholeSprite(RenderTest::SolidTexture(60, 60, RenderTest::RED))},
                    {"blue", RenderTest::WholeSprite(RenderTest::SolidTexture(60, 60, RenderTest::BLUE))},
                    {"font", UiTest::LoadTestFont()}});
    ASSERT_NE(Instantiate(scene), nullptr);

    std::shared_ptr<Texture> image = RenderToPngAndReadBack(runner.GetWorld());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 200);
    ASSERT_EQ(image->height, 200);

    constexpr Rgba RED{255, 0, 0, 255};
    constexpr Rgba BLUE{0, 0, 255, 255};
    constexpr Rgba GREEN{0, 255, 0, 255};
    constexpr Rgba BLACK{0, 0, 0, 255};
    constexpr Rgba YELLOW{255, 255, 0, 255};
    // Each sprite is 60 pixels wide. Near is centred at x 120 and covers 90 to 150, Far is centred
    // at 80 and covers 50 to 110, so x 100 lies in both while 80 and 130 lie in one each.
    EXPECT_EQ(At(*image, 100, 100), BLUE) << "the nearer sprite covers the overlap";
    EXPECT_EQ(At(*image, 80, 100), RED);
    EXPECT_EQ(At(*image, 130, 100), BLUE);
    // The badge is 30 pixels wide around (60, 120), covering x 45 to 75, so the next check at x 80
    // is just past it.
    EXPECT_EQ(At(*image, 60, 120), GREEN) << "the image covers the world";
    EXPECT_EQ(At(*image, 80, 120), RED) << "next to the image the world shows";
    EXPECT_EQ(At(*image, 10, 190), BLACK);

    // The caption's rectangle spans x 20..180 and y 10..50.
    int yellowInside = 0;
    int inkOutside = 0;
    // Stops below the sprites, whose lower edge is at y 70, so any colour found here can only come
    // from the caption.
    for (int y = 0; y < 65; ++y) {
        for (int x = 0; x < 200; ++x) {
            Rgba pixel = At(*image, x, y);
            bool inside = x >= 20 && x < 180 && y >= 10 && y < 50;
            // Counts only fully covered pixels, as soft glyph edges blend with the black; outside
            // the rectangle even a faint trace counts as spilled ink.
            if (inside && pixel == YELLOW) ++yellowInside;
            if (!inside && pixel != BLACK) ++inkOutside;
        }
    }
    EXPECT_GT(yellowInside, 20) << "the caption is drawn in its colour";
    EXPECT_EQ(inkOutside, 0);
}

}  // namespace
}  // namespace Engine
