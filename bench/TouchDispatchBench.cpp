#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "bench/DragFingers.h"
#include "bench/PackedPlace.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Device.h"
#include "game/items/base/BaseItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Main::View::Scene;

constexpr int ITEM_COUNT = 400;
constexpr int FINGERS = 3;
// The fingers take items seen in this middle share of the screen.
constexpr float TAKE_ZONE_MIN = 0.3f;
constexpr float TAKE_ZONE_MAX = 0.7f;
// Each frame every finger moves this far and back, inside the middle of the screen.
constexpr float WIGGLE_PIXELS = 20;
// A sweep goes this share of the screen width to either side of where the finger took its item, staying clear
// of the edges that scroll the camera, and there and back in this many frames.
constexpr float SWEEP_SHARE = 0.09f;
constexpr int SWEEP_FRAMES = 60;

// The place of the given items with three fingers each holding a draggable item in the middle of the view.
class ThreeFingerDrag {
public:
    explicit ThreeFingerDrag(int itemCount = ITEM_COUNT) : place("touch-dispatch-bench", itemCount, 0) {
        place.RunScenePasses();
        built = place.Build();
        if (!built) return;
        Scene::Instance()->canTouch = true;
        fingers.TakeItems(FINGERS, TAKE_ZONE_MIN, TAKE_ZONE_MAX,
                          [](const BaseItem& item) { return item.CanDrag() && !item.parentItem; });
        place.Frame();
    }

    bool Ready() const { return built && fingers.Count() == FINGERS && Bench::DragFingers::DraggedItems() == FINGERS; }

    void MoveFingers(int frame) { fingers.MoveBy(frame % 2 == 0 ? WIGGLE_PIXELS : 0); }

    // Over the items to either side and back, so the held items keep meeting and leaving others.
    void SweepFingers(int frame) { fingers.Sweep(frame, SWEEP_FRAMES, SWEEP_SHARE); }

    // The colliders the held items touch, to count how many contacts a frame starts or ends.
    std::set<const Engine::BoxCollider2D*> HeldContacts() const {
        std::set<const Engine::BoxCollider2D*> contacts;
        for (const auto& item : Scene::Instance()->items) {
            if (!item || !item->isDrag) continue;
            for (const auto* list : {&item->itemColls, &item->platformColls}) {
                for (const auto& contact : *list) contacts.insert(contact.coll.Get());
            }
        }
        return contacts;
    }

    Bench::PackedPlace place;

private:
    bool built = false;
    Bench::DragFingers fingers;
};

// Each benchmarked frame moves the three fingers, then runs the step.
template <typename Step>
void WhileDragging(benchmark::State& state, Step step) {
    const Engine::LogCapture quiet;
    ThreeFingerDrag drag;
    if (!drag.Ready()) {
        state.SkipWithError("three items were not taken");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        drag.MoveFingers(++frame);
        step(drag);
    }
}

// The scene's input step alone: this frame's touches, then the three moves dispatched to their items.
void BM_TouchDispatchOfThreeDraggingFingersAmong400Items(benchmark::State& state) {
    WhileDragging(state, [](ThreeFingerDrag&) {
        Engine::Input::BeginFrame();
        Scene::Instance()->Tick();
    });
}
BENCHMARK(BM_TouchDispatchOfThreeDraggingFingersAmong400Items);

// A whole frame of the running game while three fingers drag, the 400 items' late passes included.
void BM_FrameWithThreeDraggingFingersAmong400Items(benchmark::State& state) {
    WhileDragging(state, [](ThreeFingerDrag& drag) { drag.place.Frame(); });
}
BENCHMARK(BM_FrameWithThreeDraggingFingersAmong400Items)->Unit(benchmark::kMicrosecond);

// Contacts the held items start or end per frame, over one sweep there and back.
double ContactChangesPerFrame(ThreeFingerDrag& drag, int& frame) {
    std::set<const Engine::BoxCollider2D*> before = drag.HeldContacts();
    std::size_t changes = 0;
    for (int step = 0; step < SWEEP_FRAMES; ++step) {
        drag.SweepFingers(++frame);
        drag.place.Frame();
        std::set<const Engine::BoxCollider2D*> after = drag.HeldContacts();
        std::vector<const Engine::BoxCollider2D*> changed;
        std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                      std::back_inserter(changed));
        changes += changed.size();
        before = std::move(after);
    }
    return static_cast<double>(changes) / SWEEP_FRAMES;
}

// A whole frame of a busy place (updates, tweens, late passes and the contact steps the frame's time is due)
// while three fingers sweep their items over the others; at three sizes, to show how the frame grows.
void BM_FrameOfABusyPlaceWithThreeSweepingFingers(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int itemCount = static_cast<int>(state.range(0));
    ThreeFingerDrag drag(itemCount);
    if (!drag.Ready()) {
        state.SkipWithError("three items were not taken");
        return;
    }
    int frame = 0;
    const double contactChanges = ContactChangesPerFrame(drag, frame);
    for (auto _ : state) {
        drag.SweepFingers(++frame);
        drag.place.Frame();
    }
    state.counters["items"] = itemCount;
    state.counters["contactChangesPerFrame"] = contactChanges;
    if (contactChanges == 0) state.SkipWithError("the held items met nothing");
}
BENCHMARK(BM_FrameOfABusyPlaceWithThreeSweepingFingers)
    ->ArgName("items")
    ->Arg(100)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
