/*
 * Measures two engine costs on generated scenes: interface raycasts over a grid of panels and
 * buttons, and whole frames of a sprite world with an interface on top. MeasureQuery serves both
 * raycast benchmarks, which differ only in the change made before each query. The frame benchmark
 * instead builds nested sprites, some of them moved by Swing, and records both draw lists after
 * each frame. In each case the runner exists before the scene is built, and one untimed frame runs
 * before the measuring starts.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Time.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 720;
constexpr float FRAME = 1.0f / 60;

constexpr int PANELS = 25;
constexpr int IMAGES_PER_PANEL = 19;
// 25 * (1 + 19) = 500: each panel counts along with its buttons, the canvas does not.
constexpr int RECTANGLES = PANELS * (1 + IMAGES_PER_PANEL);

constexpr int GROUPS = 100;
constexpr int CHILDREN_PER_GROUP = 9;
constexpr int LEAVES_PER_CHILD = 2;
// 100 * (1 + 9 * (1 + 2)) = 2800 sprite objects, the number in the benchmark's name, which has to
// be kept in step by hand.
constexpr int OBJECTS = GROUPS * (1 + CHILDREN_PER_GROUP * (1 + LEAVES_PER_CHILD));
constexpr int UI_IMAGES = 60;

Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchored,
                             Engine::Vector2 size) {
    // The Rect kind gives the object the RectTransform that is fetched and set below. A null
    // parent makes it a root.
    Engine::GameObject* object =
        Engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr, Engine::TransformKind::Rect);
    Engine::RectTransform* rect = Engine::RectTransform::Of(*object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchored);
    return object;
}

Engine::GameObject* MakeCanvas(const std::string& name) {
    Engine::GameObject* canvas = Engine::GameObject::Create(name, nullptr, Engine::TransformKind::Rect);
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

Engine::GameObject* MakeImage(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchored,
                              Engine::Vector2 size) {
    Engine::GameObject* object = MakeRect(name, parent, anchored, size);
    object->AddComponent<Engine::Image>();
    return object;
}

// A screen of panels in a 5 x 5 grid, each holding a column of small buttons: every one a raycast target.
// Gives the first panel's first button.
Engine::RectTransform* BuildInterface() {
    Engine::GameObject* canvas = MakeCanvas("Canvas");
    Engine::RectTransform* first = nullptr;
    const Engine::Vector2 panelSize{240, 140};
    for (int panel = 0; panel < PANELS; ++panel) {
        // Columns are 250 apart and rows 142, a little more than the 240 by 140 panel, so
        // neighbours do not overlap. Panel 0 sits at (-500, -284) and panel 12 at (0, 0).
        Engine::Vector2 anchored{(panel % 5 - 2) * 250.0f, (panel / 5 - 2) * 142.0f};
        Engine::GameObject* holder = MakeImage("Panel" + std::to_string(panel), canvas, anchored, panelSize);
        for (int image = 0; image < IMAGES_PER_PANEL; ++image) {
            // Nineteen buttons fill rows of 5, 5, 5 and 4. The outermost edges reach 92 + 20 = 112
            // sideways and 48 + 14 = 62 up or down, inside the panel's half size of 120 by 70.
            Engine::Vector2 offset{(image % 5 - 2) * 46.0f, (image / 5 - 1.5f) * 32.0f};
            Engine::GameObject* button = MakeImage("Button" + std::to_string(image), holder, offset, {40, 28});
            if (!first) first = Engine::RectTransform::Of(*button);
        }
    }
    return first;
}

// The interface query the pointer stage runs for every touch, at the middle of the screen, each time after
// the change (which gets the first button).
template <typename Change>
void MeasureQuery(benchmark::State& state, Change change) {
    Engine::Runner runner{Engine::RunnerOptions{SCREEN_WIDTH, SCREEN_HEIGHT}};
    Engine::RectTransform* button = BuildInterface();
    runner.Frame(FRAME);
    // The small offset matters: the middle panel's button rows are centred at -16 and 16 and are
    // 28 high, which leaves a gap from -2 to 2 around the exact centre. At 5 from the centre the
    // point falls on a button when an interface unit is one pixel.
    const Engine::Vector2 point{SCREEN_WIDTH / 2.0f + 3, SCREEN_HEIGHT / 2.0f + 5};
    size_t hits = 0;
    for (auto _ : state) {
        // Runs inside the timed loop, so the cost of the change counts towards the result, as does
        // freeing the result list.
        change(*button);
        std::vector<Engine::RaycastResult> results = Engine::GraphicRaycaster::RaycastAll(runner.GetWorld(), point);
        hits = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    // A query that hits nothing would report a time for the wrong work, so it is turned into an
    // error.
    if (hits == 0) state.SkipWithError("the query hit nothing");
    state.counters["rectangles"] = RECTANGLES;
    state.counters["hits"] = static_cast<double>(hits);
}

void BM_PointerQueryOver500Rectangles(benchmark::State& state) {
    MeasureQuery(state, [](Engine::RectTransform&) {});
}
BENCHMARK(BM_PointerQueryOver500Rectangles)->Unit(benchmark::kMicrosecond);

// As under an animated interface: a button moves before each query.
void BM_PointerQueryOver500RectanglesWhileOneMoves(benchmark::State& state) {
    int step = 0;
    MeasureQuery(state, [&step](Engine::RectTransform& button) {
        // The x position goes 1, 2, up to 6, then 0, so it differs from the previous one before
        // every query. The button stays inside the first panel, far from the queried point, so the
        // hits do not depend on the move.
        button.SetAnchoredPosition({static_cast<float>(++step % 7), 0});
    });
}
BENCHMARK(BM_PointerQueryOver500RectanglesWhileOneMoves)->Unit(benchmark::kMicrosecond);

// Swings its object a little every frame, so world placements change below moving parents.
class Swing : public Engine::Component {
public:
    void Tick() override {
        float time = Engine::Time::GetTime();
        // Computed from the stored start and not from the current position, so the object stays
        // within 1 unit of it and does not drift over a long run.
        GetTransform()->SetLocalPosition({start.x + std::sin(time + phase), start.y, start.z});
        GetTransform()->SetLocalRotationZ(std::cos(time + phase) * 5);
    }
    // The object's position has to be set before this runs; MakeSpriteObject sets it before
    // BuildWorld adds the Swing.
    void OnCreate() override { start = GetTransform()->GetLocalPosition(); }
    float phase = 0;

private:
    Engine::Vector3 start;
};

std::shared_ptr<Engine::Sprite> SolidSprite() {
    const int side = 4;
    // Four channels of 255 for each of the 16 pixels, 64 bytes in all, make an opaque white
    // square.
    auto texture = std::make_shared<Engine::Texture>("solid", side, side, std::vector<uint8_t>(side * side * 4, 255));
    return std::make_shared<Engine::Sprite>("solid", texture, Engine::PixelRect{0, 0, side, side},
                                            Engine::Vector2{0.5f, 0.5f});
}

Engine::GameObject* MakeSpriteObject(const std::string& name, Engine::Transform* parent, Engine::Vector3 position,
                                     const std::shared_ptr<Engine::Sprite>& sprite) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    object->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
    return object;
}

// Groups of sprites three levels deep, one group in ten swinging as a whole and one child in three on its
// own, and a hidden group in ten; a canvas of buttons over them.
void BuildWorld() {
    std::shared_ptr<Engine::Sprite> sprite = SolidSprite();
    for (int group = 0; group < GROUPS; ++group) {
        // Ten groups to a row, each 0.01 deeper than the one before. Children and leaves each step
        // back only 0.001 from their parent, 0.002 in total, so the depth ranges of two groups do
        // not overlap.
        Engine::Vector3 place{(group % 10) * 2.0f - 10, (group / 10) * 1.0f - 5, group * 0.01f};
        Engine::GameObject* root = MakeSpriteObject("Group" + std::to_string(group), nullptr, place, sprite);
        // The swinging roots 0, 10, 20 and so on get phases 0, 1, 2 and so on, so they do not move
        // in step.
        if (group % 10 == 0) root->AddComponent<Swing>()->phase = group * 0.1f;
        for (int child = 0; child < CHILDREN_PER_GROUP; ++child) {
            Engine::GameObject* middle =
                MakeSpriteObject("Child", root->GetTransform(), {child * 0.2f, 0.1f, -0.001f}, sprite);
            // Children 0, 3 and 6 swing in every group, so in a swinging group their motion adds
            // to that of the root.
            if (child % 3 == 0) middle->AddComponent<Swing>()->phase = child * 0.3f;
            for (int leaf = 0; leaf < LEAVES_PER_CHILD; ++leaf)
                MakeSpriteObject("Leaf", middle->GetTransform(), {0, leaf * 0.1f, -0.001f}, sprite);
        }
        // Groups 5, 15 and so on up to 95 are switched off once complete: 10 groups of 28 objects,
        // which still count in OBJECTS.
        if (group % 10 == 5) root->SetActive(false);
    }
    Engine::GameObject* canvas = MakeCanvas("Hud");
    for (int image = 0; image < UI_IMAGES; ++image) {
        // Twelve images to a row make five rows; a spacing of 90 leaves 10 between images 80 wide.
        Engine::Vector2 anchored{(image % 12 - 6) * 90.0f, (image / 12 - 2) * 90.0f};
        MakeImage("Hud" + std::to_string(image), canvas, anchored, {80, 80});
    }
}

// One frame of the runner plus the world and interface draw lists the window records after it.
void BM_FrameOfWorldWith2800Sprites(benchmark::State& state) {
    Engine::Runner runner{Engine::RunnerOptions{SCREEN_WIDTH, SCREEN_HEIGHT}};
    BuildWorld();
    runner.Frame(FRAME);
    size_t drawn = 0;
    for (auto _ : state) {
        runner.Frame(FRAME);
        // Recorded after the frame, so the lists show the positions that this frame's Swing ticks
        // have set.
        Engine::DrawList world = Engine::FrameRecorder::Record(runner.GetWorld());
        Engine::DrawList ui = Engine::FrameRecorder::RecordUi(runner.GetWorld());
        drawn = world.size() + ui.size();
        benchmark::DoNotOptimize(drawn);
    }
    // 2800 sprites, the canvas and 60 images: 2861.
    state.counters["objects"] = OBJECTS + 1 + UI_IMAGES;
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_FrameOfWorldWith2800Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
