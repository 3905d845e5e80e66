#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace Game::Main::View {

// The promotion descriptor the title view downloads: the recommend button's
// picture, the list of recommended apps and where the button goes.
struct PromoDescriptor {
    std::string icon;
    std::string url;
    Engine::Vector2 pos;

    // Nothing unless every field is well formed, both addresses are web
    // addresses and an app of this version value may show it.
    static std::optional<PromoDescriptor> Read(const std::string& text, int version);
};

}  // namespace Game::Main::View
