/*
 * Opens the map screen from small JSON layouts and drives it with pointer events and counted
 * frames, then reads back the scene type, the saved settings and the objects shown. The prefab
 * bundles have to be written before the view is built, so the constructor stores a default set and
 * a test may replace one before it opens the map. OpenMap lets a running scene change end, starts
 * the change to the map and waits again; Pointer and Tap then act on objects by their path in the
 * view. Timings are given in frames at 60 to the second, so 54 frames stand for 0.9 seconds.
 */
#include "game/main/view/MapView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/LocalTime.h"
#include "engine/platform/Preferences.h"
#include "game/components/BlinkObject.h"
#include "game/components/UIEventSystem.h"
#include "game/components/mapview/MapViewCarManager.h"
#include "game/components/mapview/MapViewCat.h"
#include "game/components/mapview/MapViewCatManager.h"
#include "game/components/mapview/MapViewClock.h"
#include "game/components/mapview/MapViewClound.h"
#include "game/core/Client.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/SaveManager.h"
#include "tests/game/main/view/SceneTestWorld.h"
#include "tests/support/UiLayout.h"

namespace Game::Main::View {
namespace {

using Controller::SceneType;
using Engine::PointerEventKind;
using Json = nlohmann::ordered_json;
using Manager::SaveManager;
using TestSupport::Button;
using TestSupport::Hidden;
using TestSupport::Rect;

const Json IMAGE = {{"type", "Image"}, {"fields", {{"color", {1, 1, 1, 1}}}}};
// The ring starts empty, so whatever Fill() reads above 0 was put there by the hold.
const Json RING = {{"type", "Image"}, {"fields", {{"fillMethod", "radial360"}, {"fillAmount", 0}}}};
const Json FADER = {{"type", "CanvasGroup"}};

// The picture is a child called Image, and taps go to that child rather than to the place itself.
Json Place(const std::string& name) { return Rect(name, Json::array(), Rect("Image", IMAGE)); }

Json Road(const std::string& name) { return Rect(name, Json::array(), {Rect("Up"), Rect("Down")}); }

// Decorations found by their names, an inactive one among them.
Json Decorations() {
    // Car1 and Clound2 are hidden on purpose: the view is expected to add no cloud component to a
    // hidden cloud, while the car manager is expected on Cars although its one car is hidden.
    Json clock = Rect("Clock1", Json::array(), {Rect("Hour"), Rect("Minute"), Rect("Second")});
    Json cars = Rect("Cars", Json::array(), Hidden(Rect("Car1", Json::array(), Rect("Tyre1"))));
    return {Rect("Cat1"), Rect("Cat4"), Rect("Clound1"), Hidden(Rect("Clound2")), clock,
            Rect("Eye1"), cars,         Road("CarTop"),  Road("CarBottom")};
}

// Decorations are appended as direct children of MainContent, next to the places, because On() and
// the view look for them there.
Json MapLayout(const Json& decorations = Json::array()) {
    Json sun = Rect("BtnSun", Json::array(), {Rect("Image", IMAGE), Rect("Sun"), Rect("Moon")});
    Json children = {Place("BtnSceneA"), Place("BtnSceneB"), Place("BtnSceneC"),
                     Place("BtnSceneD"), Place("BtnSceneE"), sun,
                     Rect("DayMask"),    Rect("NightMask")};
    for (const Json& decoration : decorations) children.push_back(decoration);
    Json content = Rect("MainContent", Json::array(), children);
    Json reset = Rect("BtnReset", IMAGE, {Rect("FillBG", RING), Rect("Icon")});
    // Mask starts hidden, so seeing it later proves that the reset sequence turned it on.
    return Rect(
        "MapView", Json::array(),
        {content, Rect("Sky", IMAGE), Rect("TipsMask"), reset, Rect("BtnBack", IMAGE), Hidden(Rect("Mask", IMAGE))});
}

class MapViewTest : public TestSupport::SceneTestWorld {
protected:
    MapViewTest() {
        keepController = true;
        // The place buttons lead to five scenes, so maps 1 to 5 all get a small layout to build.
        for (int map = 1; map <= 5; ++map) SetMap(map, Placement("chair", 5, 1));
        bundles.WriteTemplateBundle("prefabs/ui/loadingview", "LoadingView.prefab",
                                    Rect("LoadingView", FADER, Rect("Icon", FADER)));
        bundles.WriteTemplateBundle("prefabs/ui/mainview", "MainView.prefab", Rect("MainView"));
        bundles.WriteTemplateBundle("prefabs/ui/mapview", "MapView.prefab", MapLayout());
    }
    // The fixed clock would outlast the test and reach the ones after it; the destructor also runs
    // when an assertion ended the test early.
    ~MapViewTest() override { Engine::LocalTime::ClearOverride(); }

    Controller::SceneController& Clr() const { return *Client::Instance->sceneClr; }
    MapView& View() const { return *Clr().mapView; }

    // Steps frames until the loading view is gone, 300 at most (5 seconds), and gives false if it
    // is still there. With no loading view it returns true without a frame.
    bool ChangeDone() {
        for (int i = 0; i < 300 && Clr().loadingView; ++i) Frames(1);
        return !Clr().loadingView;
    }

    // The first wait is needed because a test may call this right after a tap, while the change to
    // another scene is still running. A failed assertion here leaves only this helper, not the
    // test that called it.
    void OpenMap() {
        ASSERT_TRUE(ChangeDone());
        Clr().ChangeScene(SceneType::MAP_VIEW);
        ASSERT_TRUE(ChangeDone());
        ASSERT_TRUE(Clr().mapView && View().IsOpen());
    }

    // The assertion returns before the missing target would be dereferenced, and prints the path
    // that was not found.
    void Pointer(const std::string& path, PointerEventKind kind) {
        Engine::Transform* target = View().GetChild(path);
        ASSERT_NE(target, nullptr) << path;
        Core::UIEventSystem::Get(*target->GetGameObject())->OnPointerEvent(kind, {});
    }

    // Sends the three events in the order of a real tap, so it does not matter which of them a
    // button listens to.
    void Tap(const std::string& path) {
        Pointer(path, PointerEventKind::PointerDown);
        Pointer(path, PointerEventKind::PointerUp);
        Pointer(path, PointerEventKind::PointerClick);
    }

    // Null means that the component is missing. The object itself has to exist, since the result
    // of GetChild is dereferenced unchecked.
    template <typename T>
    T* On(const std::string& path) const {
        return View().GetChild("MainContent/" + path)->GetGameObject()->GetComponent<T>();
    }

    int CarsOn(const std::string& road) const {
        Engine::Transform* lane = View().GetChild("MainContent/" + road);
        return lane->Find("Up")->GetChildCount() + lane->Find("Down")->GetChildCount();
    }

    // Reads the object's own flag; a hidden parent does not make this false.
    bool Shown(const std::string& path) const { return View().GetChild(path)->GetGameObject()->IsActiveSelf(); }
    float Fill() const { return View().btnResetBG->GetFillAmount(); }
};

TEST_F(MapViewTest, OnlyPlaceCWorksUntilItWasEnteredOnce) {
    StartGame();
    OpenMap();
    EXPECT_TRUE(Shown("TipsMask"));
    // A refused tap must leave no trace: the scene type stays, no loading view appears, and the
    // flag for the first visit is still unset after all four.
    for (const char* gated : {"BtnSceneA", "BtnSceneB", "BtnSceneD", "BtnSceneE"}) {
        Tap(std::string("MainContent/") + gated + "/Image");
        EXPECT_EQ(Clr().sceneType, SceneType::MAP_VIEW) << gated;
        EXPECT_FALSE(Clr().loadingView) << gated;
    }
    EXPECT_FALSE(SaveManager::Instance()->IsEnterFreeScene());

    // The scene type and the flag change within the tap itself, so they are checked without
    // stepping a frame.
    Tap("MainContent/BtnSceneC/Image");
    EXPECT_EQ(Clr().sceneType, SceneType::SCENE_2);
    EXPECT_TRUE(SaveManager::Instance()->IsEnterFreeScene());

    OpenMap();
    EXPECT_FALSE(Shown("TipsMask"));
    Tap("MainContent/BtnSceneA/Image");
    EXPECT_EQ(Clr().sceneType, SceneType::SCENE_5);
}

TEST_F(MapViewTest, DecorationsAreAddedByNameAndOnlyCat4WobblesBeforeTheFirstVisit) {
    using namespace BasicScript::Component;
    // At 30 minutes the hand has made half a turn, 30 * 6 = 180 degrees, the same in either
    // direction. The 15 seconds must not count: they would add 1.5 degrees.
    Engine::LocalTime::Override({2024, 5, 1, 3, 30, 15});
    // Replaces the bundle of the constructor under the same name; this has to come before the view
    // is loaded.
    bundles.WriteTemplateBundle("prefabs/ui/mapview", "MapView.prefab", MapLayout(Decorations()));
    StartGame();
    OpenMap();
    ASSERT_TRUE(View().catManager);
    EXPECT_EQ(View().layoutObject->GetComponent<MapViewCatManager>(), View().catManager.Get());
    EXPECT_TRUE(View().catManager->isStart);
    // Cat1 gets its component only after place C was entered once, so the manager's list holds
    // Cat4 alone for now.
    EXPECT_EQ(On<MapViewCat>("Cat1"), nullptr);
    ASSERT_EQ(View().catManager->cats.size(), 1u);
    EXPECT_EQ(View().catManager->cats[0], On<MapViewCat>("Cat4"));
    EXPECT_NE(On<BlinkObject>("Eye1"), nullptr);
    EXPECT_NE(On<MapViewClound>("Clound1"), nullptr);
    EXPECT_EQ(On<MapViewClound>("Clound2"), nullptr);
    ASSERT_NE(On<MapViewClock>("Clock1"), nullptr);
    EXPECT_FLOAT_EQ(View().GetChild("MainContent/Clock1/Minute")->GetLocalRotationZ(), 180);
    auto* cars = On<MapViewCarManager>("Cars");
    ASSERT_NE(cars, nullptr);
    EXPECT_EQ(cars->top, View().GetChild("MainContent/CarTop"));
    EXPECT_EQ(cars->bottom, View().GetChild("MainContent/CarBottom"));
    // The cars are put on the roads by frames, not while the view opens. Their number varies, so a
    // range of 2 to 4 for a road, Up and Down together, is checked.
    Frames(2);
    for (const char* road : {"CarTop", "CarBottom"}) {
        EXPECT_GE(CarsOn(road), 2) << road;
        EXPECT_LE(CarsOn(road), 4) << road;
    }

    // Entering place C sets the flag, and the view opened next has both cats, Cat1 ahead of Cat4.
    Tap("MainContent/BtnSceneC/Image");
    OpenMap();
    ASSERT_EQ(View().catManager->cats.size(), 2u);
    EXPECT_EQ(View().catManager->cats[0], On<MapViewCat>("Cat1"));
    EXPECT_EQ(View().catManager->cats[1], On<MapViewCat>("Cat4"));
}

TEST_F(MapViewTest, BackButtonLeadsToTheTitle) {
    StartGame();
    OpenMap();
    Tap("BtnBack");
    EXPECT_EQ(Clr().sceneType, SceneType::MAIN_VIEW);
    // The loading view is already up, so the change has begun but has not ended.
    EXPECT_TRUE(Clr().loadingView);
}

struct PlaceCase {
    const char* button;
    SceneType type;
};

class MapViewPlaceTest : public MapViewTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MapViewPlaceTest, EachPlaceButtonChangesToItsScene) {
    // Without the flag, the buttons other than place C would refuse the tap.
    SaveManager::Instance()->SetEnterFreeScene(true);
    StartGame();
    OpenMap();
    Tap(std::string("MainContent/") + GetParam().button + "/Image");
    EXPECT_EQ(Clr().sceneType, GetParam().type);
    EXPECT_TRUE(Clr().loadingView);
}

// The letters do not follow the scene numbers: A leads to 5, B to 4, C to 2, D to 1 and E to 3.
INSTANTIATE_TEST_SUITE_P(Places, MapViewPlaceTest,
                         ::testing::Values(PlaceCase{"BtnSceneA", SceneType::SCENE_5},
                                           PlaceCase{"BtnSceneB", SceneType::SCENE_4},
                                           PlaceCase{"BtnSceneC", SceneType::SCENE_2},
                                           PlaceCase{"BtnSceneD", SceneType::SCENE_1},
                                           PlaceCase{"BtnSceneE", SceneType::SCENE_3}));

class MapViewResetTest : public MapViewTest {
protected:
    void SetUp() override {
        StartGame();
        OpenMap();
        // An archive and one record in the model exist before the button is pressed; otherwise the
        // erased state could not be told from the starting one.
        ASSERT_TRUE(SaveManager::Instance()->SaveArchive("{}"));
        Model::SceneModel::Instance()->mapBasicData.push_back({1, 3});
    }

    // Needs both the file and the model's record, so losing either one counts as erased.
    bool ArchiveKept() const {
        return SaveManager::Instance()->LoadArchive().has_value() &&
               !Model::SceneModel::Instance()->mapBasicData.empty();
    }
};

TEST_F(MapViewResetTest, HoldingOneSecondErasesTheArchiveAndFlashesTheMask) {
    Pointer("BtnReset", PointerEventKind::PointerDown);
    // 54 frames are 0.9 seconds, just short of the full hold: the button has grown to 1.25 but
    // nothing is erased yet.
    Frames(54);
    EXPECT_TRUE(ArchiveKept());
    EXPECT_NEAR(View().btnReset->GetLocalScale().x, 1.25f, 1e-4);
    // Now 64 frames, about 1.07 seconds, so the hold is complete.
    Frames(10);
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive());
    EXPECT_TRUE(Model::SceneModel::Instance()->mapBasicData.empty());
    EXPECT_TRUE(Shown("Mask"));
    // No PointerUp was sent; the completed hold ends the press by itself.
    EXPECT_FALSE(View().isInBtnResetArea);

    // Five seconds are enough for the whole sequence, after which mask, ring, scale and icon must
    // be back at their starting values.
    Frames(300);
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FLOAT_EQ(View().btnReset->GetLocalScale().x, 1);
    EXPECT_FLOAT_EQ(View().btnResetIcon->GetLocalRotationZ(), 0);
}

TEST_F(MapViewResetTest, LettingGoEarlyEmptiesTheRingTwiceAsFastAndErasesNothing) {
    Pointer("BtnReset", PointerEventKind::PointerDown);
    // 36 frames fill 0.6 of the ring, and the tolerance of 0.02 allows for a little more than one
    // frame of difference.
    Frames(37);
    const float held = Fill();
    EXPECT_NEAR(held, 0.6f, 0.02f);
    Pointer("BtnReset", PointerEventKind::PointerUp);
    Frames(10);
    // The ring loses 2/60 a frame: from 0.6, ten frames take about 0.33 and leave about 0.27. The
    // next 20 would go below zero, so the fill has to stop at 0.
    EXPECT_NEAR(Fill(), held - 2 * 10.0f / 60, 0.02f);
    Frames(20);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FALSE(View().isBtnResetFillAnimPlaying);
    // Another second passes to show that the abandoned hold does not erase anything later on.
    Frames(60);
    EXPECT_TRUE(ArchiveKept());
    EXPECT_FLOAT_EQ(View().btnReset->GetLocalScale().x, 1);
}

TEST_F(MapViewResetTest, PressesDuringTheSuccessSequenceAreIgnoredUntilTheRingIsEmpty) {
    Pointer("BtnReset", PointerEventKind::PointerDown);
    // 70 frames take the hold past its end and into the success sequence; the release and new
    // press sent there must not start a second hold.
    Frames(70);
    ASSERT_FALSE(SaveManager::Instance()->LoadArchive());
    Pointer("BtnReset", PointerEventKind::PointerUp);
    Pointer("BtnReset", PointerEventKind::PointerDown);
    EXPECT_FALSE(View().isInBtnResetArea);

    // Once the ring has run empty, a press counts again.
    Frames(40);
    ASSERT_FALSE(View().isBtnResetFillAnimPlaying);
    Pointer("BtnReset", PointerEventKind::PointerDown);
    EXPECT_TRUE(View().isInBtnResetArea);
}

TEST_F(MapViewResetTest, TasksEndAndTheAudioPlayerIsGivenBackWhenTheViewIsGone) {
    Pointer("BtnReset", PointerEventKind::PointerDown);
    Frames(10);
    // Keeps a reference of its own, because the view that holds the player is about to go away.
    const Engine::Ref<Manager::AudioPlayer> player = View().resetAudioPlayer;
    ASSERT_TRUE(player && player->inUse);
    Clr().OCMapView(false);
    // The hold had 50 frames left; 70 show that its task ended with the view, since it would
    // otherwise have erased the archive by now.
    Frames(70);
    EXPECT_TRUE(ArchiveKept());
    EXPECT_FALSE(player->inUse);
}

TEST_F(MapViewTest, TheSunButtonSwitchesDayAndNightAndRefusesTapsDuringItsTurn) {
    StartGame();
    OpenMap();
    EXPECT_TRUE(Shown("MainContent/DayMask"));
    EXPECT_FALSE(Shown("MainContent/NightMask"));
    EXPECT_TRUE(Shown("MainContent/BtnSun/Sun"));
    EXPECT_FALSE(Shown("MainContent/BtnSun/Moon"));

    Tap("MainContent/BtnSun/Image");
    // The stored value is 1 for night and 0 for day, the reverse of what the key's name suggests.
    // The masks change within the tap, while Sun and Moon are swapped later in the turn.
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::MAP_VIEW_SUN_OPEN), 1);
    EXPECT_FALSE(Shown("MainContent/DayMask"));
    EXPECT_TRUE(Shown("MainContent/NightMask"));

    // After 0.9 seconds the turn is still running. Had this tap been accepted, the setting would
    // be back at 0 and the day mask shown.
    Frames(54);
    Tap("MainContent/BtnSun/Image");
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::MAP_VIEW_SUN_OPEN), 1);
    EXPECT_TRUE(Shown("MainContent/NightMask"));
    EXPECT_TRUE(Shown("MainContent/BtnSun/Sun"));

    // 66 frames after the first tap the Moon has taken the Sun's place, so the swap falls between
    // 0.9 and 1.1 seconds.
    Frames(12);
    EXPECT_FALSE(Shown("MainContent/BtnSun/Sun"));
    EXPECT_TRUE(Shown("MainContent/BtnSun/Moon"));

    Frames(60);
    Tap("MainContent/BtnSun/Image");
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::MAP_VIEW_SUN_OPEN), 0);
    EXPECT_TRUE(Shown("MainContent/DayMask"));
}

TEST_F(MapViewTest, TheStoredNightIsShownWhenTheViewIsBuilt) {
    // Stored before the view is built, so the Moon has to be there from the start, without a turn.
    SaveManager::Instance()->SetMapViewSun(false);
    StartGame();
    OpenMap();
    EXPECT_FALSE(View().isSun);
    EXPECT_TRUE(Shown("MainContent/NightMask"));
    EXPECT_TRUE(Shown("MainContent/BtnSun/Moon"));
    EXPECT_FALSE(Shown("MainContent/BtnSun/Sun"));
}

}  // namespace
}  // namespace Game::Main::View
