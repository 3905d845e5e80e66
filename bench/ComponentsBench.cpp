/*
 * Times runner frames over a scene of 1000 objects, each carrying one of nine kinds of animation
 * component. The benchmark creates the runner, two anchor transforms and the objects, and
 * AddAnimation picks the component from the object's number. All of this happens before the timed
 * loop, so only frames of a populated scene are measured.
 */
#include "engine/render/LineRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "game/components/BlinkObject.h"
#include "game/components/ButtonObject.h"
#include "game/components/FloatObject.h"
#include "game/components/HorizontalMoveObject.h"
#include "game/components/Line.h"
#include "game/components/RotateObject.h"
#include "game/components/ShakeObject.h"
#include "game/components/VerticalMoveObject.h"
#include "game/components/ZoomInOutObject.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int OBJECTS = 1000;
// Matches AddAnimation: cases 0 to 7 plus the default for 8. Raising it without a new case would
// only add more zooming objects.
constexpr int KINDS = 9;
constexpr float FRAME = 1.0f / 60;

namespace Component = BasicScript::Component;

// A template because both drifting components are set through the same member names; a type passed
// here needs all of them.
template <typename Drifter>
void AddDrifter(Engine::GameObject* object) {
    auto* drifter = object->AddComponent<Drifter>();
    drifter->randomSpeed = true;
    drifter->minSpeed = -2;
    drifter->maxSpeed = 2;
    drifter->minX = -10;
    drifter->maxX = 10;
    drifter->minY = -5;
    drifter->maxY = 5;
}

void AddAnimation(int kind, Engine::GameObject* object, Engine::Transform* anchor1, Engine::Transform* anchor2) {
    switch (kind) {
        case 0: {
            auto* button = object->AddComponent<Component::ButtonObject>();
            button->InitParams(1.25f, 1.25f, 1, 1);
            button->ZoomIn();
            break;
        }
        case 1:
            object->AddComponent<Component::BlinkObject>();
            break;
        case 2:
            object->AddComponent<Component::FloatObject>()->floatType = Component::FloatObject::FloatType::Sine;
            break;
        case 3:
            AddDrifter<Component::HorizontalMoveObject>(object);
            break;
        case 4:
            AddDrifter<Component::VerticalMoveObject>(object);
            break;
        case 5: {
            // The renderer goes on first, so the object already has it when Line is added.
            object->AddComponent<Engine::LineRenderer>();
            auto* line = object->AddComponent<Component::Line>();
            line->point1 = anchor1;
            line->point2 = anchor2;
            break;
        }
        case 6:
            object->AddComponent<Component::RotateObject>();
            break;
        case 7:
            object->AddComponent<Component::ShakeObject>();
            break;
        default:
            object->AddComponent<Component::ZoomInOutObject>()->range = 0.1f;
            break;
    }
}

// One frame of a scene where every object carries one of the small animations.
void BM_AnimationComponentsFrame(benchmark::State& state) {
    Engine::Runner runner;
    Engine::Transform* anchor1 = Engine::GameObject::Create("Anchor1")->GetTransform();
    Engine::Transform* anchor2 = Engine::GameObject::Create("Anchor2")->GetTransform();
    for (int i = 0; i < OBJECTS; ++i) {
        // The kinds take turns: 1000 = 111 * 9 + 1, so kind 0 gets 112 objects and the others 111
        // each. All the lines share the two anchors.
        AddAnimation(i % KINDS, Engine::GameObject::Create("Animated"), anchor1, anchor2);
    }
    // Keeps whatever the components do only on their first frame out of the timing.
    runner.Frame(FRAME);
    for (auto _ : state) runner.Frame(FRAME);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * OBJECTS);
}
BENCHMARK(BM_AnimationComponentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
