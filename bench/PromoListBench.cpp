/*
 * Measures how long PromoAppList takes to read a recommendations text close to the download limit.
 * The text is built once outside the timed loop, so the loop covers parsing alone.
 */
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/main/view/PromoAppList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A list as long as a download may be: every row is parsed, 50 are kept.
std::string LongList() {
    std::string text = "[";
    // The size is tested before a row is added, and a row with its comma takes well under 200
    // bytes, so the closing bracket still fits below the limit.
    for (int row = 0; text.size() < Engine::Http::DEFAULT_MAX_BYTES - 200; ++row) {
        const std::string id = std::string("pkg.").append(std::to_string(row));
        if (row > 0) text += ',';
        text += "{\"id\":\"" + id + "\",\"title\":\"" + id + "\",\"des\":\"about " + id +
                "\",\"icon\":\"https://example.org/" + id + ".png\",\"star\":3}";
    }
    return text + "]";
}

void BM_ReadRecommendationsListOfTheLargestDownload(benchmark::State& state) {
    const std::string text = LongList();
    const Engine::LogCapture quiet;
    for (auto _ : state) {
        auto apps = Game::Main::View::PromoAppList::Read(text, Game::Main::View::PromoAppList::DEFAULT_MAX_ROWS);
        benchmark::DoNotOptimize(apps);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadRecommendationsListOfTheLargestDownload)->Unit(benchmark::kMillisecond);

}  // namespace
