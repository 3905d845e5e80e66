#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/LocalHttpServer.h"

namespace Engine {
class Runner;
}

// A scripted visit of the running game without a window: it waits for the
// views and scenes, taps their buttons through the engine's pointer input and
// saves screenshots of what it reaches. Every wait is bounded; a step that
// fails leaves its reason in GetFailure. When the game shows its error screen
// the tour saves a picture of it and stops with the screen's sentence.
class Tour {
public:
    struct Place {
        const char* button;
        int mapId;
    };
    // Until the place behind button C has been visited once, only C opens.
    static constexpr std::array<Place, 5> PLACES{
        {{"BtnSceneC", 2}, {"BtnSceneA", 5}, {"BtnSceneB", 4}, {"BtnSceneD", 1}, {"BtnSceneE", 3}}};
    static constexpr int MAX_WAIT_FRAMES = 600;
    static constexpr float FRAME_DELTA = 1.0f / 60;

    // The game must have been started on this runner.
    explicit Tour(Engine::Runner& runner);

    // Title, map, then every place and back, then the age gate and the recommended apps, with "01-title.png",
    // "02-map.png", "03-scene2.png", ... in folder.
    bool Play(const std::string& folder);

    bool WaitForTitle();
    bool WaitForMap();
    // The scene is built and the curtain gone.
    bool WaitForScene();
    bool TapStart();
    bool TapPlace(const Place& place);
    bool TapGameBack();
    bool TapMapBack();
    // The age gate and the page of recommended apps, passed with a typed birth year; the apps' icons are pictures
    // of the game's data served from 127.0.0.1.
    bool VisitRecommendations();
    // The frame as the window would draw it: the world through the main camera, then the interface, then the
    // error screen if one is shown.
    bool Screenshot(const std::string& path);

    const std::string& GetFailure() const { return failure; }

private:
    // pauseMilliseconds: real time before each frame, for a server on another thread.
    bool WaitUntil(const std::string& step, const std::function<bool()>& ready, int pauseMilliseconds = 0);
    // Saves the error screen and fails with its sentence.
    bool StopOnErrorScreen();
    // The list of sample apps, their icons served by iconServer.
    std::string SampleApps();
    bool IconsShown() const;
    // A press and release on the centre of an object under the interface layer, a frame each.
    bool Tap(const std::string& path);
    bool Fail(const std::string& reason);
    // Into the folder given to Play, numbered in order; nothing before Play.
    bool Shoot(const std::string& name);

    Engine::Runner& runner;
    int shots = 0;
    std::string folder;
    std::string failure;
    std::unique_ptr<LocalHttpServer> iconServer;
};
