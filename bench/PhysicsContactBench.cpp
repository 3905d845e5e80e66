#include "engine/core/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/ContactStep.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Colliders per unit of place width, so every size has about as many colliders near a mover.
constexpr float COLLIDERS_PER_UNIT = 10;
constexpr float PLACE_HEIGHT = 10;
// One in this many colliders is a static trigger area (a shelf's platform area); the rest are items.
constexpr int AREA_EVERY = 10;
// A drag of 2.5 units a second, in fixed steps of 0.02 s.
constexpr float MOVER_STEP = 0.05f;

// Counts the contacts a dragged item hears.
class ContactCounter : public Engine::Component {
public:
    void OnZoneEnter(Engine::BoxCollider2D*) override { ++heard; }
    void OnZoneExit(Engine::BoxCollider2D*) override { ++heard; }

    static inline int64_t heard = 0;
};

// A place as the game lays it out: items are bodies with their collider on "Model", platform areas
// are static triggers, and some items are dragged (their models turned into triggers) over the rest.
class ContactPlace {
public:
    ContactPlace(int count, int moverCount) : width(count / COLLIDERS_PER_UNIT) {
        Engine::GameObject* root = Engine::GameObject::Create("Place");
        for (int i = 0; i < count; ++i) {
            if (i % AREA_EVERY == 0) {
                AddArea(root);
            } else {
                AddItem(root);
            }
        }
        for (int i = 0; i < moverCount; ++i) {
            Engine::GameObject* mover = items[i * items.size() / moverCount];
            mover->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::BoxCollider2D>()->SetTrigger(
                true);
            mover->AddComponent<ContactCounter>();
            movers.push_back(mover->GetTransform());
        }
    }

    // Every mover a step to the right, back to the left end past the right one.
    void MoveMovers() {
        for (Engine::Transform* mover : movers) {
            Engine::Vector3 at = mover->GetLocalPosition();
            at.x += MOVER_STEP;
            if (at.x > width / 2) at.x -= width;
            mover->SetLocalPosition(at);
        }
    }

private:
    void AddArea(Engine::GameObject* root) {
        Engine::GameObject* area = Engine::GameObject::Create("Platform", root->GetTransform());
        area->GetTransform()->SetLocalPosition({X(), Y(), 0});
        auto* collider = area->AddComponent<Engine::BoxCollider2D>();
        collider->SetSize({random.RangeInclusive(1.0f, 2.5f), 0.5f});
        collider->SetTrigger(true);
    }

    void AddItem(Engine::GameObject* root) {
        Engine::GameObject* item = Engine::GameObject::Create("Item", root->GetTransform());
        item->GetTransform()->SetLocalPosition({X(), Y(), random.RangeInclusive(-5.0f, 0.0f)});
        item->GetTransform()->SetLocalRotationZ(random.RangeInclusive(-30.0f, 30.0f));
        item->AddComponent<Engine::Body2D>();
        Engine::GameObject* model = Engine::GameObject::Create("Model", item->GetTransform());
        auto* collider = model->AddComponent<Engine::BoxCollider2D>();
        collider->SetSize({random.RangeInclusive(0.3f, 1.5f), random.RangeInclusive(0.3f, 1.5f)});
        items.push_back(item);
    }

    float X() { return random.RangeInclusive(-width / 2, width / 2); }
    float Y() { return random.RangeInclusive(-PLACE_HEIGHT / 2, PLACE_HEIGHT / 2); }

    Engine::Random random{42};
    float width;
    std::vector<Engine::GameObject*> items;
    std::vector<Engine::Transform*> movers;
};

// One contact step per iteration after the place's first step, the movers moved before each.
void BM_ContactStep(benchmark::State& state) {
    Engine::Runner runner;
    ContactPlace place(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::ContactStep step;
    step.Run(runner.GetWorld());
    ContactCounter::heard = 0;
    for (auto _ : state) {
        place.MoveMovers();
        step.Run(runner.GetWorld());
    }
    state.counters["contacts_heard"] =
        benchmark::Counter(static_cast<double>(ContactCounter::heard), benchmark::Counter::kAvgIterations);
}

// The same places with nothing moving: the cost of finding the changed colliders while transforms
// give no change signal, a tree sync plus a look at every collider's flags and body. A step costs
// this plus a part per mover; the part is (step with 30 movers - step with 3) / 27.
void BM_ContactStepAtRest(benchmark::State& state) {
    Engine::Runner runner;
    ContactPlace place(static_cast<int>(state.range(0)), 0);
    Engine::ContactStep step;
    step.Run(runner.GetWorld());
    for (auto _ : state) step.Run(runner.GetWorld());
}

// The tree's sync alone, the larger part of the step at rest.
void BM_ContactPlaceSync(benchmark::State& state) {
    Engine::Runner runner;
    ContactPlace place(static_cast<int>(state.range(0)), 0);
    Engine::ColliderTree* tree = Engine::ColliderTree::Of(runner.GetWorld());
    for (auto _ : state) tree->Sync();
}

BENCHMARK(BM_ContactStep)->ArgsProduct({{100, 400, 1000}, {3, 30}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactStepAtRest)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPlaceSync)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
