#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/Gesture.h"
#include "app/GestureMaker.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"

namespace Engine {
class Runner;
}

// A monkey test of the running game without a window: random fingers on the virtual clock, over every view and
// place, with presses on the buttons of what is shown. After every frame it checks the soak rules, and each time
// a place is left it checks the archive file; the first broken rule stops it.
class Soak {
public:
    static constexpr float FRAME_DELTA = 1.0f / 60;

    // The game must have been started on this runner; the same seed plays the same fingers.
    Soak(Engine::Runner& runner, uint64_t seed);

    // False when a rule broke, which ends the run at that frame.
    bool Run(int frames);

    int GetFramesRun() const { return framesRun; }
    // How many times each view and place was reached: "title", "map", "place 1", ...
    const std::map<std::string, int>& GetVisits() const { return visits; }
    // Empty while every rule holds.
    const std::string& GetBrokenRule() const { return brokenRule; }
    // The frames run, the views and places visited and the broken rule, a line each.
    std::string Report() const;

private:
    Gesture NextGesture();
    // A button of the view or place shown; none under the curtain.
    std::optional<Engine::Vector2> ChooseButton();
    std::optional<Engine::Vector2> ChooseMapButton();
    // Half the time the place visited least, so that every place comes in turn.
    std::optional<Engine::Vector2> ChoosePlaceButton();
    std::optional<Engine::Vector2> ChooseItemPoint();
    // Counts the arrivals and checks the archive once the place shown is left.
    void FollowTheGame();
    bool Chance(float probability);

    Engine::Runner& runner;
    uint64_t seed;
    Engine::Random random;
    GestureMaker maker;
    Gesture gesture;
    int framesRun = 0;
    std::map<std::string, int> visits;
    std::string shown;
    std::optional<int> builtMapId;
    std::string brokenRule;
};
