#include "engine/core/Log.h"
#include "game/main/view/PromoDescriptor.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using Game::Main::View::PromoDescriptor;

// The input is the downloaded promotion descriptor of the title view, read by an app of version 1.50.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int VERSION = 150;
    const Engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto descriptor = PromoDescriptor::Read(text, VERSION);
    if (descriptor && (descriptor->icon.empty() || descriptor->url.empty() || !std::isfinite(descriptor->pos.x) ||
                       !std::isfinite(descriptor->pos.y))) {
        std::abort();
    }
    return 0;
}
