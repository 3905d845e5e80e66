/*
 * Checks how an image takes its size from its sprite and how interface components are filled from
 * a template. The first test sets up the image in code; the second parses JSON into a tree, makes
 * a Template of it with its assets, instantiates that under the canvas and reads the fields back.
 * Unknown names in the template must leave defaults and a log message, not stop the instantiation.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/runner/Runner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

class ImageTest : public ::testing::Test {
protected:
    Runner runner{RunnerOptions{400, 300}};
    GameObject* canvas = UiTest::MakeCanvas();
};

TEST_F(ImageTest, NativeSizeIsTheSpritePixelSize) {
    Image* image = UiTest::MakeImage("Icon", canvas, {10, 0}, {50, 50});
    RectTransform* rect = RectTransform::Of(*image->GetGameObject());
    // Stretched anchors make the rectangle depend on its parent, which gives SetNativeSize
    // something to undo.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    image->SetNativeSize();
    EXPECT_EQ(rect->GetSizeDelta(), (Vector2{50, 50})) << "nothing without a sprite";
    EXPECT_EQ(rect->GetAnchorMax(), (Vector2{1, 1}));

    auto texture = RenderTest::SolidTexture(300, 200, RenderTest::WHITE);
    // The sprite is a 256 x 128 part of a 300 x 200 texture, so the size must come from the part
    // and not from the texture.
    image->SetSprite(std::make_shared<Sprite>("part", texture, PixelRect{10, 20, 256, 128}, Vector2{0, 0}));
    image->SetNativeSize();
    RectTransform::Rect shown = rect->GetRect();
    EXPECT_EQ(shown.width, 256);
    EXPECT_EQ(shown.height, 128);
    // The anchors have to fall together; while stretched, the parent's size would still enter into
    // the shown size.
    EXPECT_EQ(rect->GetAnchorMax(), rect->GetAnchorMin());
}

TEST_F(ImageTest, TemplatesSetTheInterfaceFields) {
    std::string error;
    // The fill amount of 1.5 is beyond the range on purpose, and the child "Odd" names a fill
    // method and an origin that do not exist.
    auto tree = Template::ParseTree(R"({"name": "Panel", "rectTransform": {},
        "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false, "interactable": false}},
                       {"type": "Image", "fields": {"sprite": {"asset": "dot"}, "color": [1, 0, 0, 0.5],
                         "raycastTarget": false, "shader": "Custom/UIGrey", "fillMethod": "radial360",
                         "fillAmount": 1.5, "fillClockwise": false, "fillOrigin": "left"}},
                       {"type": "Button", "fields": {"interactable": false}}],
        "children": [{"name": "Odd", "rectTransform": {},
                      "components": [{"type": "Image", "fields": {"fillMethod": "spiral", "fillOrigin": "up"}}]}]})",
                                    error);
    ASSERT_TRUE(tree) << error;
    auto dot = RenderTest::WholeSprite(RenderTest::SolidTexture(2, 2, RenderTest::WHITE));
    // The name "dot" in the JSON is looked up in this map, and the image must end up with this
    // very sprite object.
    Template source("panel.prefab", *tree, {{"dot", dot}});
    // Has to stand before Instantiate, as the messages checked at the end are logged while the
    // fields are being set.
    LogCapture capture;
    GameObject* panel = Instantiate(source, canvas->GetTransform());
    ASSERT_NE(panel, nullptr);

    auto* image = panel->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), dot);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(image->IsRaycastTarget());
    EXPECT_EQ(image->GetMaterial().GetShaderName(), "Custom/UIGrey");
    EXPECT_EQ(image->GetFillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image->GetFillAmount(), 1) << "clamped";
    EXPECT_FALSE(image->IsFillClockwise());
    EXPECT_EQ(image->GetFillOrigin(), FillOrigin::Left);
    auto* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetAlpha(), 0.5f);
    EXPECT_FALSE(group->GetBlocksRaycasts());
    EXPECT_FALSE(group->IsInteractable());
    ASSERT_NE(panel->GetComponent<Button>(), nullptr);
    EXPECT_FALSE(panel->GetComponent<Button>()->IsInteractable());

    auto* odd = panel->GetTransform()->Find("Odd")->GetGameObject()->GetComponent<Image>();
    // The unknown names fall back to no fill and the bottom origin, and the rest of the panel is
    // still built.
    EXPECT_EQ(odd->GetFillMethod(), FillMethod::None);
    EXPECT_EQ(odd->GetFillOrigin(), FillOrigin::Bottom);
    EXPECT_TRUE(capture.Contains("unknown fill method \"spiral\""));
    EXPECT_TRUE(capture.Contains("unknown fill origin \"up\""));
}

}  // namespace
}  // namespace Engine
