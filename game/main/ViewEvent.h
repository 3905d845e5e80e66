#pragma once

namespace Game::Main::Event {

// Names of the events views fire on themselves.
struct ViewEvent {
    static constexpr const char* VIEW_OPEN = "view.open";
};

}  // namespace Game::Main::Event
