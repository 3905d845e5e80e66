#include <benchmark/benchmark.h>

#include "app/LimbSwing.h"
#include "bench/DragFingers.h"
#include "bench/PackedPlace.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Main::View::Scene;

constexpr const char* FOLDER = "character-bench";
constexpr int ITEM_COUNT = 100;
constexpr int CHARACTER_COUNT = 10;
// Long enough for what falls to land before frames are timed.
constexpr int SETTLE_FRAMES = 120;
// The fingers take characters seen in this middle share of the screen...
constexpr float TAKE_ZONE_MIN = 0.35f;
constexpr float TAKE_ZONE_MAX = 0.65f;
// ...and sweep them this share of its width to either side, there and back in this many frames: about 0.4 units a
// frame, fast enough for the limbs to swing, and clear of the edges that scroll the camera.
constexpr float SWEEP_SHARE = 0.12f;
constexpr int SWEEP_FRAMES = 20;

int CharactersInView() {
    int seen = 0;
    for (const auto& item : Scene::Instance()->items) {
        if (!item || !item->IsCharacter() || !item->model) continue;
        const Engine::Vector2 screen = Engine::Camera::Main()->WorldToScreen(item->model->GetPosition());
        seen += screen.x >= 0 && screen.x <= static_cast<float>(Engine::Screen::GetWidth()) ? 1 : 0;
    }
    return seen;
}

// Every dragged character has a limb away from rest.
bool DraggedLimbsSwing() {
    for (const auto& item : Scene::Instance()->items) {
        const auto* character = dynamic_cast<const CharacterItem*>(item.Get());
        if (character && character->isDrag && !LimbSwing::IsSeen(*character)) return false;
    }
    return true;
}

// A place of a hundred items and ten characters standing in the view, of which fingers drag the given number.
class CharacterPlace {
public:
    explicit CharacterPlace(int dragged) : dragged(dragged), place(FOLDER, ITEM_COUNT, CHARACTER_COUNT) {
        place.RunScenePasses();
        built = place.Build() && CharactersInView() == CHARACTER_COUNT;
        if (!built) return;
        Scene::Instance()->canTouch = true;
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) place.Frame();
        fingers.TakeItems(dragged, TAKE_ZONE_MIN, TAKE_ZONE_MAX,
                          [](const BaseItem& item) { return item.IsCharacter() && !item.parentItem; });
        place.Frame();
    }

    bool Ready() const { return built && fingers.Count() == dragged && Bench::DragFingers::DraggedItems() == dragged; }

    void Frame(int frame) {
        fingers.Sweep(frame, SWEEP_FRAMES, SWEEP_SHARE);
        place.Frame();
    }

    // The share of the frames of a few sweeps in which every dragged character swings a limb.
    double SwingingShare(int& frame) {
        int swinging = 0;
        const int frames = 3 * SWEEP_FRAMES;
        for (int step = 0; step < frames; ++step) {
            Frame(++frame);
            swinging += DraggedLimbsSwing() ? 1 : 0;
        }
        return static_cast<double>(swinging) / frames;
    }

private:
    int dragged;
    bool built = false;
    Bench::PackedPlace place;
    Bench::DragFingers fingers;
};

// One frame of the running place with its ten characters in view while fingers sweep the given number of them
// across the room, their limbs swinging.
void BM_FrameWithTenCharactersInView(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int dragged = static_cast<int>(state.range(0));
    CharacterPlace place(dragged);
    if (!place.Ready()) {
        state.SkipWithError("the characters are not in view or were not taken");
        return;
    }
    int frame = 0;
    const double swinging = dragged > 0 ? place.SwingingShare(frame) : 0;
    for (auto _ : state) place.Frame(++frame);
    state.counters["dragged"] = dragged;
    state.counters["swingingShare"] = swinging;
    if (dragged > 0 && swinging == 0) state.SkipWithError("the dragged characters do not swing");
}
BENCHMARK(BM_FrameWithTenCharactersInView)->ArgName("dragged")->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
