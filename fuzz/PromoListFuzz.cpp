/*
 * Parses the input as a recommendations list and aborts when an accepted list is too long or holds
 * an entry that breaks the rules in Sound; a refused list is a normal result.
 */
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/main/view/PromoAppList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using Game::Main::View::PromoApp;
using Game::Main::View::PromoAppList;

namespace {

// An empty address passes, a filled one must be allowed by Http, and install must still be false
// after reading.
bool Sound(const PromoApp& app) {
    const bool addresses = (app.icon.empty() || Engine::Http::IsAllowedUrl(app.icon)) &&
                           (app.url.empty() || Engine::Http::IsAllowedUrl(app.url));
    return addresses && app.star >= 0 && app.star <= PromoAppList::MAX_STARS && !app.install;
}

}  // namespace

// The input is the downloaded recommendations list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto apps = PromoAppList::Read(text, PromoAppList::DEFAULT_MAX_ROWS);
    if (!apps) return 0;
    if (apps->size() > PromoAppList::DEFAULT_MAX_ROWS) std::abort();
    for (const PromoApp& app : *apps) {
        if (!Sound(app)) std::abort();
    }
    return 0;
}
