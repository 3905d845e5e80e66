#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/LocalHttpServer.h"
#include "engine/math/Vector.h"

namespace Engine {
class Runner;
}
namespace Game::Component {
class BaseItem;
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
    // The place where the tour drags an item and pans to the far end.
    static constexpr int DRAG_MAP_ID = 1;
    static constexpr int PARK_MAP_ID = 5;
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

    // In a running scene, a finger takes the free draggable item nearest the screen's centre, pulls it across
    // the room over several frames and, once it hangs under the finger, lets it go.
    bool TakeAnItem();
    bool PullTheItemAcross();
    bool LetTheItemGo();
    // The item let go last is where it was let go.
    bool CheckDroppedItem();
    // Strokes of a finger on the background until the camera is at x (kept within its range).
    bool PanTo(float cameraX);
    // A tap on a point of the first item of the kind that no other item covers, panned into view first.
    bool TapItem(const std::string& kindId);
    // Where released items go, with a picture after each: at home the apple slices onto the cup (apple juice),
    // the apple into the bin and a potted flower onto the shelf's top; in the park the duck into the pond.
    bool CombineAtHome();
    bool ThrowAwayAtHome();
    bool PutOnTheShelfAtHome();
    bool PutIntoThePond();
    // The camera pans so that the item and the target are both in view; a finger takes the item at a point no
    // other item covers, carries it until its origin is over the target and lets it go, then the drop settles.
    bool DropItemOnto(Game::Component::BaseItem& item, Engine::Vector2 target);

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
    // In the drag place: the drag with its pictures, then the pan to the far end and back.
    bool DragAndPan(const Place& place);
    // Back into the drag place to see the item where it was let go.
    bool RevisitDragPlace();
    // The drops of the place, if it has some.
    bool DropsInPlace(const Place& place);
    bool Stroke(float pixels, float screenY);
    void Frames(int count);

    std::uint32_t draggedIndex = 0;
    Engine::Vector2 fingerAt;
    Engine::Vector2 takenFrom;
    Engine::Vector2 droppedAt;

    Engine::Runner& runner;
    int shots = 0;
    std::string folder;
    std::string failure;
    std::unique_ptr<LocalHttpServer> iconServer;
};
