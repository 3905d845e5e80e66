/*
 * Checks how sprites, lines and particle emitters turn into draw items: corner positions, texture
 * coordinates, colours, sort order and what is left out. Tests of a single shape call RecordSprite
 * or RecordLine and look at the optional item, while tests of order and visibility record a whole
 * world into a draw list. Expected corners are written out by hand in the order bottom left,
 * bottom right, top right, top left. The scene light is a global shader value shared between
 * tests, so the fixture puts it back when a test ends.
 */
#include "engine/render/FrameRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {

constexpr float TOLERANCE = 1e-4f;

// The text names the corner or bound that failed, since the callers run this in loops.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
}

void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, TOLERANCE);
    EXPECT_NEAR(actual.g, expected.g, TOLERANCE);
    EXPECT_NEAR(actual.b, expected.b, TOLERANCE);
    EXPECT_NEAR(actual.a, expected.a, TOLERANCE);
}

class FrameRecorderTest : public ::testing::Test {
protected:
    // The light colour is static and outlives the Runner, so without this reset the tint test
    // would change the lit shaders' result in later tests.
    ~FrameRecorderTest() override { ShaderGlobals::SetColor("_SceneLightColor", Color{}); }

    DrawList Record() { return FrameRecorder::Record(runner.GetWorld()); }

    Runner runner;
    // 2 x 1 world units.
    std::shared_ptr<Texture> wide = RenderTest::SolidTexture(200, 100, RenderTest::WHITE);
};

TEST_F(FrameRecorderTest, CornersFollowTheFullTransform) {
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 position;
        float rotation;
        Vector3 scale;
        std::array<Vector2, 4> corners;  // bottom left, bottom right, top right, top left of the sprite
    };
    // In the rotated case the unrotated bottom left is (-1, -0.5); a quarter turn anticlockwise
    // maps (x, y) to (-y, x), giving (0.5, -1). In the mirrored case the corners keep their
    // numbers, so the sprite's bottom left ends up on the right at (1, -0.5).
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, {1, 2, 0}, 0, {1, 1, 1}, {{{0, 1.5f}, {2, 1.5f}, {2, 2.5f}, {0, 2.5f}}}},
        {"corner pivot", {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}}},
        {"rotated", {0.5f, 0.5f}, {0, 0, 0}, 90, {1, 1, 1}, {{{0.5f, -1}, {0.5f, 1}, {-0.5f, 1}, {-0.5f, -1}}}},
        {"mirrored", {0.5f, 0.5f}, {0, 0, 0}, 0, {-1, 1, 1}, {{{1, -0.5f}, {-1, -0.5f}, {-1, 0.5f}, {1, 0.5f}}}},
        {"scaled", {0, 0}, {0, 0, 0}, 0, {2, 3, 1}, {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* renderer = RenderTest::AddSprite(c.name, RenderTest::WholeSprite(wide, c.pivot), c.position);
        renderer->GetTransform()->SetLocalRotationZ(c.rotation);
        renderer->GetTransform()->SetLocalScale(c.scale);
        std::optional<DrawItem> item = FrameRecorder::RecordSprite(*renderer);
        // Must be an ASSERT: the lines below dereference the item, which is undefined when the
        // optional is empty.
        ASSERT_TRUE(item);
        ASSERT_EQ(item->vertices.size(), 4u);
        for (int i = 0; i < 4; ++i) ExpectNear(item->vertices[i].position, c.corners[i], "corner " + std::to_string(i));
        // Two triangles share the diagonal from corner 0 to corner 2. The indices stay the same
        // for a mirrored sprite, even though its winding is then reversed.
        EXPECT_EQ(item->indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
        // The renderer's bounds are the box around the drawn corners.
        Vector2 min = c.corners[0];
        Vector2 max = c.corners[0];
        for (Vector2 corner : c.corners) {
            // For the rotated sprite this gives (-0.5, -1) to (0.5, 1): the box is 1 wide and 2
            // high, the unrotated size swapped.
            min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
            max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
        }
        ExpectNear(renderer->GetBounds().min, min, "bounds min");
        ExpectNear(renderer->GetBounds().max, max, "bounds max");
    }
}

TEST_F(FrameRecorderTest, ARendererWithoutSpriteHasNoSizeAtItsNode) {
    // The bounds shrink to a point at the node, not at the world origin, and reading them must
    // work with a null sprite.
    SpriteRenderer* renderer = RenderTest::AddSprite("Empty", nullptr, {3, 4, 0});
    EXPECT_EQ(renderer->GetBounds().min, (Vector2{3, 4}));
    EXPECT_EQ(renderer->GetBounds().GetSize(), (Vector2{0, 0}));
}

TEST_F(FrameRecorderTest, ParentsPlaceTheirChildren) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 2});
    parent->GetTransform()->SetLocalRotationZ(90);
    SpriteRenderer* renderer =
        RenderTest::AddSprite("Child", RenderTest::WholeSprite(wide, {0, 0}), {1, 0, 1}, parent->GetTransform());
    std::optional<DrawItem> item = FrameRecorder::RecordSprite(*renderer);
    ASSERT_TRUE(item);
    // The parent's quarter turn takes the child's offset (1, 0) to (0, 1), so its pivot corner
    // sits at (10, 1). The sprite's width of 2 then runs up to (10, 3) and its height of 1 runs
    // left to x 9.
    const Vector2 corners[] = {{10, 1}, {10, 3}, {9, 3}, {9, 1}};
    for (int i = 0; i < 4; ++i) ExpectNear(item->vertices[i].position, corners[i], "corner " + std::to_string(i));
    // The z values of parent and child add up: 2 + 1.
    EXPECT_FLOAT_EQ(item->z, 3);
}

TEST_F(FrameRecorderTest, TextureCoordinatesCoverTheSpriteRect) {
    auto texture = RenderTest::SolidTexture(400, 200, RenderTest::WHITE);
    auto sprite = std::make_shared<Sprite>("part", texture, PixelRect{100, 50, 200, 100}, Vector2{0.5f, 0.5f});
    std::optional<DrawItem> item = FrameRecorder::RecordSprite(*RenderTest::AddSprite("Part", sprite, {}));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->texture, texture);
    // v grows downwards. The rect covers columns 100 to 300 of 400 and rows 50 to 150 of 200, so
    // the bottom corners get v 150 / 200 = 0.75 and the top ones 50 / 200 = 0.25.
    const Vector2 uvs[] = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}};
    for (int i = 0; i < 4; ++i) ExpectNear(item->vertices[i].uv, uvs[i], "uv " + std::to_string(i));
}

TEST_F(FrameRecorderTest, DrawsFarFirstThenInCreationOrder) {
    auto sprite = RenderTest::WholeSprite(wide);
    SpriteRenderer* farFirst = RenderTest::AddSprite("FarFirst", sprite, {0, 0, 3});
    SpriteRenderer* nearest = RenderTest::AddSprite("Nearest", sprite, {0, 0, -1});
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({0, 0, 2});
    // Its world z is 2 + 1 = 3, a tie with FarFirst, so creation order has to decide between the
    // two.
    SpriteRenderer* farSecond = RenderTest::AddSprite("FarSecond", sprite, {0, 0, 1}, parent->GetTransform());
    SpriteRenderer* middle = RenderTest::AddSprite("Middle", sprite, {0, 0, 0});

    DrawList list = Record();
    std::vector<uint64_t> order;
    // An item's order is the instance id of its renderer, which lets the test tell which renderer
    // each item came from.
    for (const DrawItem& item : list) order.push_back(item.order);
    EXPECT_EQ(order, (std::vector<uint64_t>{farFirst->GetInstanceId(), farSecond->GetInstanceId(),
                                            middle->GetInstanceId(), nearest->GetInstanceId()}));
}

TEST_F(FrameRecorderTest, HiddenRenderersAreLeftOut) {
    struct Case {
        const char* name;
        std::function<void(SpriteRenderer&)> hide;
    };
    const Case cases[] = {
        {"disabled renderer", [](SpriteRenderer& renderer) { renderer.SetEnabled(false); }},
        {"inactive object", [](SpriteRenderer& renderer) { renderer.GetGameObject()->SetActive(false); }},
        {"inactive parent",
         [](SpriteRenderer& renderer) { renderer.GetTransform()->GetParent()->GetGameObject()->SetActive(false); }},
        {"destroyed object", [](SpriteRenderer& renderer) { Destroy(renderer.GetGameObject()); }},
        {"no sprite", [](SpriteRenderer& renderer) { renderer.SetSprite(nullptr); }},
        {"empty rect",
         [](SpriteRenderer& renderer) {
             renderer.SetSprite(std::make_shared<Sprite>("empty", renderer.GetSprite()->texture, PixelRect{0, 0, 0, 10},
                                                         Vector2{0.5f, 0.5f}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world; otherwise the "Shown" sprites of earlier cases would still
        // be there and the count of one item would fail.
        Runner fresh;
        auto sprite = RenderTest::WholeSprite(wide);
        SpriteRenderer* shown = RenderTest::AddSprite("Shown", sprite, {});
        // The "inactive parent" case reaches through GetParent(), so the hidden sprite needs a
        // parent object in every case.
        GameObject* parent = GameObject::Create("Parent");
        SpriteRenderer* hidden = RenderTest::AddSprite("Hidden", sprite, {}, parent->GetTransform());
        c.hide(*hidden);
        DrawList list = FrameRecorder::Record(fresh.GetWorld());
        ASSERT_EQ(list.size(), 1u);
        // The count alone would also pass if the wrong sprite had been dropped.
        EXPECT_EQ(list[0].order, shown->GetInstanceId());
    }
}

TEST_F(FrameRecorderTest, ShadersTintTheColour) {
    const Color light{0.5f, 0.25f, 1, 1};
    const Color color{1, 0.8f, 0.5f, 0.5f};
    // Weighted brightness of the renderer's colour: 0.299 + 0.4696 + 0.057 = 0.8256. The scene
    // light plays no part in it.
    const float grey = 0.299f * 1 + 0.587f * 0.8f + 0.114f * 0.5f;
    struct Case {
        const char* shader;
        Color tint;
        bool grey;
    };
    // The lit shaders multiply colour and light channel by channel: (1 * 0.5, 0.8 * 0.25, 0.5 * 1,
    // 0.5 * 1) = (0.5, 0.2, 0.5, 0.5). Sprites/Default leaves the colour as it is, and the grey
    // shader keeps only its alpha.
    const Case cases[] = {
        {"Sprites/Default", color, false},
        {"Sprites/Lit", {0.5f, 0.2f, 0.5f, 0.5f}, false},
        {"Sprites/FillLit", {0.5f, 0.2f, 0.5f, 0.5f}, false},
        {"Sprites/WaterLit", {0.5f, 0.2f, 0.5f, 0.5f}, false},
        {"Sprites/WaterFillLit", {0.5f, 0.2f, 0.5f, 0.5f}, false},
        {"Custom/UIGrey", {grey, grey, grey, 0.5f}, true},
        {"", color, false},
    };
    // Set once for all cases, so the shaders that ignore the light are tested with a light that
    // would visibly change them.
    ShaderGlobals::SetColor("_SceneLightColor", light);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        SpriteRenderer* renderer = RenderTest::AddSprite(c.shader, RenderTest::WholeSprite(wide), {});
        renderer->SetColor(color);
        renderer->GetMaterial().SetShader(Shader::Find(c.shader));
        std::optional<DrawItem> item = FrameRecorder::RecordSprite(*renderer);
        ASSERT_TRUE(item);
        ExpectNear(item->color, c.tint);
        EXPECT_EQ(item->grey, c.grey);
    }
}

TEST_F(FrameRecorderTest, FillShadersShowTheBottomPartOfTheSprite) {
    // 1 x 2 units standing on its pivot; the rect is rows 100..300 of a 400-row texture.
    auto texture = RenderTest::SolidTexture(100, 400, RenderTest::WHITE);
    auto sprite = std::make_shared<Sprite>("tall", texture, PixelRect{0, 100, 100, 200}, Vector2{0.5f, 0});
    struct Case {
        const char* shader;
        bool setFill;
        float fill;
        float shown;  // 0: nothing drawn
    };
    // Only the two fill shaders look at _Fill. They treat an unset value as full, cap 1.5 at 1 and
    // draw nothing for 0 or below; the other shaders show the whole sprite whatever the value.
    const Case cases[] = {
        {"Sprites/FillLit", true, 0.25f, 0.25f}, {"Sprites/WaterFillLit", true, 0.5f, 0.5f},
        {"Sprites/FillLit", false, 0, 1},        {"Sprites/FillLit", true, 1.5f, 1},
        {"Sprites/FillLit", true, 0, 0},         {"Sprites/FillLit", true, -1, 0},
        {"Sprites/Lit", true, 0.25f, 1},         {"Sprites/Default", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shader) + " fill " + std::to_string(c.fill));
        SpriteRenderer* renderer = RenderTest::AddSprite("Cup", sprite, {});
        renderer->GetMaterial().SetShader(Shader::Find(c.shader));
        // Leaving the value unset is a case of its own, different from setting it to 0: the first
        // shows the full sprite, the second nothing.
        if (c.setFill) renderer->GetMaterial().SetFloat("_Fill", c.fill);
        std::optional<DrawItem> item = FrameRecorder::RecordSprite(*renderer);
        if (c.shown == 0) {
            EXPECT_FALSE(item);
            // There is no item to look into, so the corner checks below have to be skipped.
            continue;
        }
        ASSERT_TRUE(item);
        float top = 2 * c.shown;
        // The cut lowers the top edge and moves its v by the same share, so the picture is cropped
        // and not squashed. With 0.25 shown the top is at 0.5 units and v is (100 + 200 * 0.75) /
        // 400 = 0.625, while the bottom stays at 300 / 400 = 0.75.
        float vTop = (100 + 200 * (1 - c.shown)) / 400;
        ExpectNear(item->vertices[0].position, {-0.5f, 0}, "bottom left");
        ExpectNear(item->vertices[2].position, {0.5f, top}, "top right");
        ExpectNear(item->vertices[0].uv, {0, 0.75f}, "bottom left uv");
        ExpectNear(item->vertices[2].uv, {1, vTop}, "top right uv");
    }
}

TEST_F(FrameRecorderTest, LinesBecomeTaperingQuads) {
    GameObject* cord = GameObject::Create("Cord");
    auto* line = cord->AddComponent<LineRenderer>();
    // The width is spread by length along the line. The bend lies 2 of 4 units along, so its width
    // is halfway between 0.2 and 0.6, which is 0.4.
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.6f);
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 1});
    line->SetPosition(1, {2, 0, 2});
    line->SetPosition(2, {2, 2, 3});

    DrawList list = Record();
    ASSERT_EQ(list.size(), 1u);
    const DrawItem& item = list[0];
    EXPECT_EQ(item.texture, nullptr);
    EXPECT_EQ(item.color, FrameRecorder::LINE_COLOR);
    // The points lie at z 1, 2 and 3, but the whole line is one item and can sort at only one
    // depth, here the middle one.
    EXPECT_FLOAT_EQ(item.z, 2);
    // Three points make two segments, and each has four vertices and six indices of its own.
    // Nothing is shared at the bend: the first quad ends at (2, -0.2) and (2, 0.2), the second
    // starts at (2.2, 0) and (1.8, 0).
    ASSERT_EQ(item.vertices.size(), 8u);
    EXPECT_EQ(item.indices.size(), 12u);
    // Half widths: 0.1 at the start, 0.2 at the bend (half way along), 0.3 at the end.
    const Vector2 corners[] = {{0, -0.1f}, {2, -0.2f}, {2, 0.2f}, {0, 0.1f},
                               {2.2f, 0},  {2.3f, 2},  {1.7f, 2}, {1.8f, 0}};
    for (int i = 0; i < 8; ++i) ExpectNear(item.vertices[i].position, corners[i], "corner " + std::to_string(i));
}

TEST_F(FrameRecorderTest, LinesWithoutLengthAreLeftOut) {
    // No points, a single point, and two points that differ only in z: depth does not count as
    // length, so the last one has no direction in the plane to widen.
    const std::vector<std::vector<Vector3>> cases = {{}, {{1, 1, 0}}, {{1, 1, 0}, {1, 1, 5}}};
    for (const auto& positions : cases) {
        SCOPED_TRACE(positions.size());
        // Built directly and not through AddComponent, so the line belongs to no game object and
        // is judged by its positions alone.
        LineRenderer line;
        line.SetPositionCount(static_cast<int>(positions.size()));
        for (size_t i = 0; i < positions.size(); ++i) line.SetPosition(static_cast<int>(i), positions[i]);
        EXPECT_FALSE(FrameRecorder::RecordLine(line));
    }
}

TEST_F(FrameRecorderTest, TemplatesChooseTheShaderByName) {
    struct Case {
        nlohmann::ordered_json fields;
        std::string shader;
        bool warns;
    };
    const Case cases[] = {
        {nlohmann::ordered_json::object(), "Sprites/Default", false},
        {{{"shader", "Sprites/WaterLit"}}, "Sprites/WaterLit", false},
        {{{"shader", "Sprites/Unknown"}}, "Sprites/Default", true},
    };
    Template source("source", nlohmann::ordered_json::object(), {});
    std::map<std::string, GameObject*> objects;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        // Has to exist before ReadFields runs to catch the warning, and is new for each case so
        // that a warning from one cannot count for the next.
        LogCapture log;
        SpriteRenderer renderer;
        // An unknown name is no hard failure: the renderer falls back to Sprites/Default and logs
        // a warning.
        renderer.ReadFields(TemplateFields(c.fields, source, objects));
        EXPECT_EQ(renderer.GetMaterial().GetShaderName(), c.shader);
        EXPECT_EQ(log.Contains("unknown shader"), c.warns);
    }
}

TEST_F(FrameRecorderTest, APlayingEmitterDrawsARingOfSparksInItsMiddleColour) {
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->GetTransform()->SetLocalPosition({3, 4, 1.5f});
    auto* emitter = smoke->AddComponent<ParticleEmitter>();
    emitter->SetStartColors({1, 0, 0, 1}, {0, 0, 1, 0.5f});
    emitter->Play();
    runner.Frame(0.5f);

    DrawList list = Record();
    // The whole ring is a single item, with one quad of four vertices and six indices per
    // particle.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].vertices.size(), 4u * FrameRecorder::PARTICLE_COUNT);
    EXPECT_EQ(list[0].indices.size(), 6u * FrameRecorder::PARTICLE_COUNT);
    EXPECT_FLOAT_EQ(list[0].z, 1.5f);
    // Halfway between the two start colours in each channel, alpha included: (1 + 0.5) / 2 = 0.75.
    ExpectNear(list[0].color, {0.5f, 0, 0.5f, 0.75f});
    for (const DrawVertex& vertex : list[0].vertices) {
        // A loose limit that does not fix where each spark sits: a centre may lie up to
        // PARTICLE_REACH from the node, and the quad around it adds at most PARTICLE_SIZE.
        float reach = FrameRecorder::PARTICLE_REACH + FrameRecorder::PARTICLE_SIZE;
        EXPECT_LE(std::abs(vertex.position.x - 3), reach);
        EXPECT_LE(std::abs(vertex.position.y - 4), reach);
    }

    emitter->Stop();
    // Stopping takes effect without another frame, and the sparks do not linger.
    EXPECT_TRUE(Record().empty());
}

}  // namespace
}  // namespace Engine
