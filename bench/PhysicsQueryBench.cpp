#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/Physics2D.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int ITEM_MASK = 512;
constexpr int ITEM_LAYER = 9;
constexpr float RAY_LENGTH = 15;
// Items per unit of place width, so every size has the same density. The smallest place is more
// than twice the ray wide, and rays start at least a ray's length from the sides, so at every size a
// ray leaves only through the top or bottom and crosses about as many colliders.
constexpr float ITEMS_PER_UNIT = 2.5f;
constexpr float PLACE_HEIGHT = 10;
constexpr int PROBES = 256;

// A place of items as the game lays them out: a root, the items, each with its collider on "Model".
class ItemPlace {
public:
    explicit ItemPlace(int count) : width(count / ITEMS_PER_UNIT) {
        Engine::GameObject* root = Engine::GameObject::Create("Place");
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* item = Engine::GameObject::Create("Item", root->GetTransform());
            item->GetTransform()->SetLocalPosition({X(), Y(), random.RangeInclusive(-5.0f, 0.0f)});
            item->GetTransform()->SetLocalRotationZ(random.RangeInclusive(-30.0f, 30.0f));
            item->GetTransform()->SetLocalScale({random.RangeInclusive(0, 1) ? 1.0f : -1.0f, 1, 1});
            Engine::GameObject* model = Engine::GameObject::Create("Model", item->GetTransform());
            model->SetLayer(ITEM_LAYER);
            auto* collider = model->AddComponent<Engine::BoxCollider2D>();
            collider->SetSize({random.RangeInclusive(0.3f, 1.5f), random.RangeInclusive(0.3f, 1.5f)});
        }
        for (int i = 0; i < PROBES; ++i) {
            points.push_back({random.RangeInclusive(-width / 2 + RAY_LENGTH, width / 2 - RAY_LENGTH), Y()});
            directions.push_back({random.RangeInclusive(-1.0f, 1.0f), random.RangeInclusive(-1.0f, 1.0f)});
        }
    }

    Engine::Vector2 Point(int i) const { return points[i % PROBES]; }
    Engine::Vector2 Direction(int i) const { return directions[i % PROBES]; }

private:
    float X() { return random.RangeInclusive(-width / 2, width / 2); }
    float Y() { return random.RangeInclusive(-PLACE_HEIGHT / 2, PLACE_HEIGHT / 2); }

    Engine::Random random{42};
    float width;
    std::vector<Engine::Vector2> points;
    std::vector<Engine::Vector2> directions;
};

// Runs the query once per iteration over the place's probes and reports the hits per query, so sizes
// can be checked to do the same work.
template <typename Query>
void MeasureQueries(benchmark::State& state, Query query) {
    Engine::Runner runner;
    ItemPlace place(static_cast<int>(state.range(0)));
    int probe = 0;
    size_t hits = 0;
    for (auto _ : state) {
        std::vector<Engine::RaycastHit2D> found = query(place, probe++);
        hits += found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

void BM_PointQuery(benchmark::State& state) {
    MeasureQueries(state, [](const ItemPlace& place, int probe) {
        return Engine::Physics2D::RaycastAll(place.Point(probe), {0, 0}, RAY_LENGTH, ITEM_MASK);
    });
}

void BM_RaycastAll(benchmark::State& state) {
    MeasureQueries(state, [](const ItemPlace& place, int probe) {
        return Engine::Physics2D::RaycastAll(place.Point(probe), place.Direction(probe), RAY_LENGTH, ITEM_MASK);
    });
}

// The part of every query that checks each collider's transform for a move.
void BM_ColliderSync(benchmark::State& state) {
    Engine::Runner runner;
    ItemPlace place(static_cast<int>(state.range(0)));
    Engine::ColliderTree* tree = Engine::ColliderTree::Of(runner.GetWorld());
    for (auto _ : state) tree->Sync();
}

BENCHMARK(BM_PointQuery)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastAll)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColliderSync)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
