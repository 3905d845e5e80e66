#pragma once

namespace Game::Main::Event {

// Names of the events a loader fires on itself.
struct LoadEvent {
    static constexpr const char* LOAD_COMPLETE = "load.load_complete";
    static constexpr const char* LOAD_ERROR = "load.load_error";
};

}  // namespace Game::Main::Event
