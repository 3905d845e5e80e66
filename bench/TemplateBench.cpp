/*
 * Measures building a thousand objects from one parsed item template. The template and its sprites
 * are made once, and each round destroys its objects with the timer stopped, so the time covers
 * instantiation alone and the rounds start from the same world.
 */
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ITEMS_PER_ITERATION = 1000;

// The shape of a household item model: a root with six parts, three of them drawn.
const char* ITEM_TEMPLATE = R"({
    "name": "Item", "layer": 8, "transform": {"position": [0, 0, 0]},
    "children": [
        {"name": "Body", "transform": {"position": [0, 0.5, 0]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "body"}, "color": [1, 1, 1, 1]}}]},
        {"name": "Shadow", "transform": {"position": [0, -0.1, 0.1], "scale": [1.2, 0.4, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "shadow"}, "color": [0, 0, 0, 0.5]}}]},
        {"name": "Lid", "transform": {"position": [0, 1, -0.01], "rotation": 15},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "body"}}}]},
        {"name": "PutPoint", "transform": {"position": [0, 1.2, 0]}},
        {"name": "HoldPoint", "active": false, "transform": {"position": [0.2, 0.3, 0]}},
        {"name": "Effect", "transform": {"position": [0, 0, -0.2]}}]})";

std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
    // Two by two pixels of four channels make the 16 bytes, all 255: opaque white.
    auto texture = std::make_shared<Engine::Texture>(name, 2, 2, std::vector<uint8_t>(16, 255));
    return std::make_shared<Engine::Sprite>(name, texture, Engine::PixelRect{0, 0, 2, 2}, Engine::Vector2{0.5f, 0.5f});
}

void BM_InstantiateItemTemplate(benchmark::State& state) {
    Engine::Runner runner;
    std::string error;
    // The keys of the map must match the "asset" names in ITEM_TEMPLATE. Body and Lid both name
    // "body", so two sprites serve three renderers.
    Engine::Template item("item.prefab", *Engine::Template::ParseTree(ITEM_TEMPLATE, error),
                          {{"body", MakeSprite("body")}, {"shadow", MakeSprite("shadow")}});
    // Sized before the loop, so no vector growth is timed.
    std::vector<Engine::GameObject*> made(ITEMS_PER_ITERATION);
    for (auto _ : state) {
        for (auto& object : made) object = Engine::Instantiate(item);
        benchmark::DoNotOptimize(made.data());
        state.PauseTiming();
        for (auto* object : made) Engine::Destroy(object);
        // Flushing here carries out the destroys within the pause; otherwise they would pile up
        // over the iterations.
        runner.GetWorld().FlushDestroys();
        state.ResumeTiming();
    }
    // The rate is reported per object, not per round of a thousand.
    state.SetItemsProcessed(state.iterations() * ITEMS_PER_ITERATION);
}
BENCHMARK(BM_InstantiateItemTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
