#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LocalHttpServer.h"
#include "engine/math/Vector.h"
#include "game/core/const/LayerConst.h"

namespace Engine {
class BoxCollider2D;
class Runner;
class Transform;
struct RaycastHit2D;
}  // namespace Engine
namespace Game::Component {
class BaseItem;
class CharacterItem;
}  // namespace Game::Component
namespace Game::Main::View {
class StorageBox;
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
    // The place where the tour opens the storage box and takes a character out of it; the box of the first place
    // holds the characters of every other place.
    static constexpr int BOX_MAP_ID = 2;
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

    // In a running scene, a finger takes the free draggable item nearest the screen's centre (or the given item
    // where no other covers it), pulls it across the room over several frames and, once it hangs under the finger,
    // lets it go; it is let go once it stands still.
    bool TakeAnItem();
    bool Take(Game::Component::BaseItem& item);
    bool PullTheItemAcross();
    bool LetTheItemGo();
    // The item let go last is where it was let go.
    bool CheckDroppedItem();
    // Strokes of a finger on the background until the camera is at x (kept within its range).
    bool PanTo(float cameraX);
    // A tap on a point of the first item of the kind that no other item covers, panned into view first.
    bool TapItem(const std::string& kindId);
    bool TapOn(Game::Component::BaseItem& item);
    // The item of the kind nearest the point; with onlyFree, only one that hangs on no other item.
    static Game::Component::BaseItem* NearestItem(const std::string& kindId, Engine::Vector2 point, bool onlyFree);
    // The item with a model that answers the test nearest the point.
    static Game::Component::BaseItem* NearestWhere(Engine::Vector2 point,
                                                   const std::function<bool(const Game::Component::BaseItem&)>& fits);
    // Where released items go, with a picture after each: at home the apple slices onto the cup (apple juice),
    // the apple into the bin and a potted flower onto the shelf's top; in the park the duck into the pond.
    bool CombineAtHome();
    bool ThrowAwayAtHome();
    // The thing nearest the bin of the kind dropped into it, which must swallow it; then the picture.
    bool ThrowAway(const std::string& binKind, const std::string& thingKind, const std::string& shot);
    bool PutOnTheShelfAtHome();
    bool PutIntoThePond();
    // Tap changers: each tap-driven kind of the park is tapped where it stands and pictured once it has answered:
    // the parasol opens, the flag goes up, the tulip blooms, the windmill and the roundabout turn, the dandelion
    // goes to seed, the flower bed changes colour, the balloon dips and the swing swings.
    bool TapTheParkToys();
    // The camera pans so that the item and the target are both in view; a finger takes the item at a point no
    // other item covers, carries it until its origin is over the target and lets it go, then the drop settles.
    bool DropItemOnto(Game::Component::BaseItem& item, Engine::Vector2 target);
    // The item a finger holds is carried until its origin is over the target and let go; the drop settles.
    bool CarryOnto(Game::Component::BaseItem& item, Engine::Vector2 target);

    // Creators in the shop, with a picture after each: the gumball machine tapped, its gumball wrapped on the
    // gift-wrapping table, the gift opened on the floor, and the basket's bread thrown away and found again after
    // a visit elsewhere; the camera goes back to where it was.
    bool CreatorsInShop(const Place& place);
    bool TapTheGumballMachine();
    bool WrapTheGumball();
    bool OpenTheGift();
    bool RefillTheBreadBasket(const Place& place);

    // The storage box's button is a world object, tapped where the camera shows it; the slide is waited out and
    // at least three stacked characters must be in view.
    bool OpenTheStorageBox();
    // A finger on a free spot of the open box pushes its shelf up and holds it there; let go, it springs back
    // into its rest range.
    bool ScrollTheShelf();
    bool LetTheShelfGo();
    // A finger takes the character of the open box nearest the screen's middle and pulls it out of the box: it
    // joins the place, still held. Then it is pulled fast across the room and, halfway, its limbs must swing.
    // The rest of the pull, the release and the fall follow; it must stand in the place, out of the box.
    bool TakeACharacterOut();
    bool SwingTheCharacter();
    bool LetTheCharacterLand();
    // Containers, at school: each is tapped open and shown once its door has opened; what it holds must then be in
    // reach.
    static constexpr int CONTAINERS_MAP_ID = 3;
    bool OpenTheContainers();
    bool OpenContainer(const std::string& kindId);
    // Sitting and lying, in the clinic: a picture of the character asleep in its bed; a finger takes it onto a
    // free seat, where it must sit, then onto the other bed, where it must lie down, with a picture of each.
    static constexpr int CLINIC_MAP_ID = 4;
    bool LieDownInTheClinic();
    // Platforms, seats, bins and moving models (clinic and salon, place 4), with a picture after each: a cup onto
    // the water cooler's tray, the apple into the pedal bin, the curtain slid along its rail, the wheelchair pushed
    // with its patient, the hand mirror held up and put back, the daisy into the vase and the arrow sign turned.
    bool PlatformsInClinicAndSalon();
    bool PutTheCupOnTheCooler();
    bool SlideTheCurtain();
    bool PushTheWheelchair();
    bool HoldTheMirror();
    bool PutTheFlowerInTheVase();
    bool TurnTheSign();
    // Characters that react, at home: the grown-up of REACTING_CHARACTER is fed an apple (a picture while it chews),
    // made ill with the toadstool and cured with a pill (pictures of the ill and the cured face), given a hat and
    // glasses and a cup in a hand, then seated on the bench with all that on, with a picture of each. What is far
    // away is carried with the camera scrolling at the screen's edge.
    static constexpr const char* REACTING_CHARACTER = "character1";
    bool FeedTheCharacter();
    bool MakeTheCharacterIll();
    bool CureTheCharacter();
    bool DressTheCharacter();
    bool GiveTheCharacterACup();
    bool SeatTheCharacter();

    // The baby, in the clinic: a finger takes it from its chair and it smiles, and let go it sits down again; then
    // it is carried into its cot, where it lies down turned on its side and sleeps. A picture after each.
    bool TouchTheBaby();
    bool LayTheBabyInItsCot();

    // The item taken last; 0 before any.
    std::uint32_t GetTakenIndex() const { return draggedIndex; }

    // Dressing at home, with a picture after each change: garments of the wardrobe are let go on the adult at the
    // table (tops on its body, pants and shoes on a leg) and on the child on the sofa (an outfit on its body, the
    // camera scrolling on the way); each time the garment worn before must lie at the wearer's feet.
    static constexpr const char* DRESSED_ADULT = "character1";
    static constexpr const char* DRESSED_CHILD = "character9";
    bool DressTheAdult();
    bool DressTheChild();
    // The garment of the kind let go where it dresses the wearer, and the one it replaces found at its feet.
    bool PutOn(Game::Component::CharacterItem& wearer, const std::string& garment, Engine::Vector2 at,
               const std::string& old);

    const std::string& GetFailure() const { return failure; }

    // Where the main camera shows a world point, in screen pixels, and whether that is on the screen.
    static Engine::Vector2 ScreenOf(Engine::Vector3 world);
    static bool InView(Engine::Vector3 world);
    // The middle of a box collider in the world, and the box collider of a node (none without a node).
    static Engine::Vector2 MiddleOf(const Engine::BoxCollider2D& box);
    static const Engine::BoxCollider2D* BoxOf(const Engine::Transform* node);

private:
    // The same finger the window gives the mouse.
    static constexpr int TOUCH_FINGER = 0;
    // Ray casts for what a finger touches: item models, reported under the point.
    static constexpr int ITEM_MASK = 1 << Game::Const::LayerConst::ITEM;
    static constexpr float QUERY_LENGTH = 15;

    // pauseMilliseconds: real time before each frame, for a server on another thread.
    bool WaitUntil(const std::string& step, const std::function<bool()>& ready, int pauseMilliseconds = 0);
    // Saves the error screen and fails with its sentence.
    bool StopOnErrorScreen();
    // The list of sample apps, their icons served by iconServer.
    std::string SampleApps();
    bool IconsShown() const;
    // A press and release on the centre of an object under the interface layer, a frame each.
    bool Tap(const std::string& path);
    void TapAt(Engine::Vector2 screen);
    // A finger goes down on the screen point and must take the item.
    bool TakeAt(Game::Component::BaseItem& item, Engine::Vector2 screen);
    bool Fail(const std::string& reason);
    // Into the folder given to Play, numbered in order; nothing before Play.
    bool Shoot(const std::string& name);
    // In the drag place: the drag with its pictures, then the pan to the far end and back.
    bool DragAndPan(const Place& place);
    // Back into the drag place to see the item where it was let go.
    bool RevisitDragPlace();
    // The drops of the place, if it has some.
    bool DropsInPlace(const Place& place);
    // In the box place: the box opened, its shelf scrolled and a character taken out, with their pictures.
    bool StorageBoxInPlace(const Place& place);
    // At school: the containers opened, with a picture of each.
    bool ContainersInPlace(const Place& place);
    // Characters' furniture and things: at home the seats (the beds are at the far end), in the clinic its
    // beds with the pill and the poisonous food; the camera then pans back.
    bool CharacterThingsInPlace(const Place& place);
    // A finger goes down on a point of the item no other item covers and must take it.
    bool TakeForDrop(Game::Component::BaseItem& item);
    // The held item is carried until its origin is over the target; it stays held.
    void AimAt(const Game::Component::BaseItem& item, Engine::Vector2 target);
    // The finger lets the held item go and the frames pass; it must not be held any more.
    bool Release(const Game::Component::BaseItem& item, int frames);
    // Characters that react, at home: the steps in order, then the camera back where it was.
    bool ReactionsInPlace(const Place& place);
    // The item is taken and carried until its origin hangs over the target, held at the screen's edge while the
    // camera scrolls until the target is in view; it stays held.
    bool HoldOver(Game::Component::BaseItem& item, Engine::Vector2 target);
    bool ScrollTowards(Engine::Vector2 target);
    // A thing in a closed container is reached by tapping the container open.
    bool Reach(const Game::Component::BaseItem& item);
    // The eatable kind nearest the character is carried to its mouth and let go; the frames then pass.
    bool FeedWith(const std::string& kind, int frames);
    // The item is carried so that its collider's middle is over the zone's and let go; the frames then pass.
    bool DropOntoZone(Game::Component::BaseItem& item, const Engine::Transform* zone, int frames);
    // At home: the adult and the child dressed, with their pictures.
    bool DressingInPlace(const Place& place);
    // The finger moves from where it is to the screen point over the frames, the held item following.
    void MoveFinger(Engine::Vector2 to, int frames);
    // Frames until the item stands still, at most the given count.
    void SettleItem(std::uint32_t index, int frames);
    bool Stroke(float pixels, float screenY);
    void Frames(int count);

    static Engine::Vector2 WorldOf(Engine::Vector2 screen);
    static std::string Text(Engine::Vector2 point);
    // A point of the item's own collider under which there is nothing but the item and what holds it.
    static std::optional<Engine::Vector2> UncoveredPoint(const Game::Component::BaseItem& item);
    // Such a point, or else one where a finger still takes the item before anything under it.
    static std::optional<Engine::Vector2> GripPoint(const Game::Component::BaseItem& item);
    // The first of a grid of points over the item's own collider whose ray hits, nearest first, the test takes.
    static std::optional<Engine::Vector2> PointOf(
        const Game::Component::BaseItem& item,
        const std::function<bool(const std::vector<Engine::RaycastHit2D>&)>& takes);
    static std::optional<Engine::Vector2> FreeSpotInBox(const Game::Main::View::StorageBox& box);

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
