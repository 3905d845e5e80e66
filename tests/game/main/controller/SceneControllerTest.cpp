/*
 * Runs the game from its start and drives it from place to place: title, map view and scenes. A
 * change puts up the curtain, swaps the views while it is opaque and fades it out; the
 * controller's loadingView is null again when the change is over, which is what ChangeDone waits
 * for. The fixture writes the maps, the storage box and small view layouts before StartGame, so a
 * test that needs a layout missing has to remove it before that call. The tests also cover saving,
 * falling back after a failed load, global events and held items.
 */
#include "game/main/controller/SceneController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/Client.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/GlobalEventSystem.h"
#include "game/main/GameEvent.h"
#include "game/main/ViewEvent.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/GameView.h"
#include "game/main/view/LoadingView.h"
#include "game/main/view/MainView.h"
#include "game/main/view/MapView.h"
#include "game/main/view/MessageView.h"
#include "game/main/view/PromoView.h"
#include "game/main/view/ValidationView.h"
#include "game/managers/AudioManager.h"
#include "game/managers/CameraManager.h"
#include "game/managers/SaveManager.h"
#include "tests/game/main/view/SceneTestWorld.h"
#include "tests/support/UiLayout.h"
#include "tools/packer/SoundGenerator.h"

namespace Game::Main::Controller {
namespace {

using Engine::LogCapture;
using Json = nlohmann::ordered_json;
using Manager::SaveManager;
using TestSupport::Button;
using TestSupport::Rect;

const Json IMAGE = {{"type", "Image"}, {"fields", {{"color", {0.2, 0.4, 0.8, 1}}}}};
// A layout part that can be faded. The curtain has one on its root and one on its icon, because
// the two fade separately.
const Json FADER = {{"type", "CanvasGroup"}};

class SceneControllerTest : public TestSupport::SceneTestWorld {
protected:
    SceneControllerTest() {
        keepController = true;
        SetMap(1, {Placement("chair", 5, 1), Placement("table", 10, 1)});
        SetMap(2, {Placement("cup", 5, 1)});
        SetStorageBox({"character1,1,0,0"});
        WriteViews();
    }

    // The layouts hold little more than the nodes that the tests look up, such as BG/BtnConfirm
    // and Mask. The bundle paths are repeated in the tests that delete a layout, so the two have
    // to stay in step.
    void WriteViews() {
        const Json icons = Json::array({Rect("House", {IMAGE}), Rect("Star", {IMAGE})});
        bundles.WriteTemplateBundle("prefabs/ui/loadingview", "LoadingView.prefab",
                                    Rect("LoadingView", {FADER, IMAGE}, {Rect("Icon", {FADER}, icons)}));
        bundles.WriteTemplateBundle(
            "prefabs/ui/gameview", "GameView.prefab",
            Rect("GameView", Json::array(), {Button("BtnBack", 60, 660), Rect("Mask", {IMAGE})}));
        bundles.WriteTemplateBundle(
            "prefabs/ui/messageview", "MessageView.prefab",
            Rect("MessageView", Json::array(),
                 {Rect("BG", {IMAGE}, {Button("BtnConfirm", 640, 360, 100, {{{"type", "Button"}}})})}));
        bundles.WriteTemplateBundle("prefabs/ui/mainview", "MainView.prefab",
                                    Rect("MainView", Json::array(), {Button("BtnStart", 640, 200)}));
        bundles.WriteTemplateBundle("prefabs/ui/mapview", "MapView.prefab", Rect("MapView"));
    }

    // Reaches through the running client, so call it after StartGame.
    SceneController& Controller() const { return *Client::Instance->sceneClr; }

    bool ChangeDone() {
        // This is also true when no change has begun. It works straight after ChangeScene or
        // StartGame because the curtain already exists when those return.
        return FramesUntil([this] { return !Controller().loadingView; });
    }

    void GoTo(SceneType type) {
        // The first wait is needed because a request during a change is refused. Without it, going
        // on straight from StartGame would leave the game at the title.
        ASSERT_TRUE(ChangeDone());
        Controller().ChangeScene(type);
        ASSERT_TRUE(ChangeDone());
    }

    int viewOpens = 0;

public:
    // Public so that the tests can take its address. They are derived classes, and C++ does not
    // let those form a pointer to a protected member through the base's name.
    void OnViewOpen(Core::BaseEvent&) { ++viewOpens; }
};

struct VersionCase {
    const char* name;
    // With nullopt no version is stored before the start.
    std::optional<std::string> storedVersion;
    bool archiveBefore;
    bool archiveAfter;
};

class SceneControllerVersionTest : public SceneControllerTest, public ::testing::WithParamInterface<VersionCase> {};

// Only a stored version of another layout erases the archive; an archive without a stored
// version (a lost preferences file) is kept.
TEST_P(SceneControllerVersionTest, TheStartStoresTheVersionKeepsOrErasesTheArchiveAndShowsTheTitle) {
    const VersionCase& c = GetParam();
    if (c.storedVersion) SaveManager::Instance()->SetGameVersion(*c.storedVersion);
    if (c.archiveBefore) {
        // An empty object is enough, since the test asks only whether an archive is still there.
        ASSERT_TRUE(SaveManager::Instance()->SaveArchive("{}"));
    }
    StartGame();
    EXPECT_EQ(SaveManager::Instance()->GetGameVersion(), "1.0");
    // For the fresh install this also shows that the start by itself writes no archive.
    EXPECT_EQ(SaveManager::Instance()->LoadArchive().has_value(), c.archiveAfter);
    ASSERT_TRUE(ChangeDone());
    EXPECT_TRUE(Controller().mainView && Controller().mainView->IsOpen());
    EXPECT_TRUE(GetScene()->canTouch);
}

// The current version is 1.0. A stored 0.9 therefore costs the archive, while no stored version at
// all does not.
INSTANTIATE_TEST_SUITE_P(Starts, SceneControllerVersionTest,
                         ::testing::Values(VersionCase{"FreshInstall", std::nullopt, false, false},
                                           VersionCase{"NoStoredVersion", std::nullopt, true, true},
                                           VersionCase{"SameVersion", "1.0", true, true},
                                           VersionCase{"OtherVersion", "0.9", true, false},
                                           VersionCase{"EmptyVersion", "", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneControllerTest, ALaterStartReadsTheArchiveBeforeTheCurtainIsOpaque) {
    SaveManager::Instance()->SetGameVersion("1.0");
    // A saved map 2 with one cup whose index equals maxItemIndex, 1004.
    const Json archive = {
        {"mapsData", {{{"key", "2"}, {"data", {{{"0", 1004}, {"54", 2}, {"1", "cup"}, {"2", "1.0"}, {"3", "1.0"}}}}}}},
        {"mapBasicData", {{"maxItemIndex", 1004}, {"mapBasicData", Json::array()}}}};
    ASSERT_TRUE(SaveManager::Instance()->SaveArchive(archive.dump()));
    StartGame();
    ASSERT_TRUE(Controller().loadingView);
    // An alpha below 1 shows that the curtain is still fading in. No frame is run by the test
    // between the start and these checks, so the archive must already have been read.
    EXPECT_LT(Controller().loadingView->canvasAlpha, 1);
    ASSERT_NE(Model::SceneModel::Instance()->FindMapArchive(2), nullptr);
    EXPECT_EQ(Model::SceneModel::Instance()->maxItemIndex, 1004u);
    // Reading the archive leaves it in storage.
    EXPECT_TRUE(SaveManager::Instance()->LoadArchive());
}

TEST_F(SceneControllerTest, LeavingASceneSavesItAndLeavingTheViewsSavesNothing) {
    StartGame();
    GoTo(SceneType::MAP_VIEW);
    // Going from the title to the map view leaves no scene, so there is nothing to save.
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive());
    GoTo(SceneType::SCENE_1);
    ASSERT_TRUE(GetScene()->isGameStart);
    EXPECT_TRUE(Controller().gameView && Controller().gameView->IsOpen());
    EXPECT_FALSE(Controller().gameView->mask->IsActiveSelf());
    // The map places the chair at 5. Finding it at 20 after the return proves that it came from
    // the save.
    ItemOfKind("chair")->SetPosition(20, 1);
    GoTo(SceneType::MAP_VIEW);
    EXPECT_FALSE(Controller().gameView);
    // The items are gone, so pointers to them must not be kept across a change of place.
    EXPECT_TRUE(LiveItems().empty());
    ASSERT_NE(Model::SceneModel::Instance()->FindMapArchive(1), nullptr);
    EXPECT_TRUE(SaveManager::Instance()->LoadArchive());

    GoTo(SceneType::SCENE_1);
    EXPECT_FLOAT_EQ(ItemOfKind("chair")->GetPosition().x, 20);
}

TEST_F(SceneControllerTest, LosingFocusInASceneSavesWithoutChangingPlace) {
    StartGame();
    GoTo(SceneType::SCENE_2);
    // Only the focus changes here; the map's archive must appear although the scene goes on
    // running.
    Runner().SetFocus(false);
    Frames(1);
    EXPECT_NE(Model::SceneModel::Instance()->FindMapArchive(2), nullptr);
    EXPECT_TRUE(GetScene()->isGameStart);
    EXPECT_EQ(Controller().sceneType, SceneType::SCENE_2);
}

// Character1 taken out of the box onto map 1, a keepsake that may not leave the map in its right hand.
class SceneControllerKeepsakeTest : public SceneControllerTest {
protected:
    SceneControllerKeepsakeTest() {
        // The flag keeps the item from leaving its map, even in the hand of a character that
        // belongs to the storage box.
        AddKind("keepsake", 0, "keepsake", 0.3f).dontPutOtherScene = true;
        // Runs after the base constructor and replaces its map 1, so the chair and the table are
        // listed again.
        SetMap(1, {Placement("chair", 5, 1), Placement("table", 10, 1), Placement("keepsake", 4, 1)});
    }

    void HandTheKeepsake() {
        StartGame();
        GoTo(SceneType::SCENE_1);
        Component::BaseItem* character = ItemOfKind("character1");
        // The character is moved to the scene layer before the box lets go of it, and only then is
        // it given the keepsake.
        GetScene()->AttachItemToLayer(character, View::Scene::LAYER_SCENE);
        GetScene()->storageBox->RemoveItem(character, true);
        ASSERT_TRUE(character->AttachItem(ItemOfKind("keepsake"), Component::DepthType::Front,
                                          Component::BaseItem::AttachType::RightHandTake, true));
        // An offset other than zero, so that a save which detached the item and put it back at the
        // origin would be noticed.
        ItemOfKind("keepsake")->SetLocalPosition(0.25f, -0.5f);
    }

    static void ExpectInTheHand(Component::BaseItem* keepsake, Component::BaseItem* character) {
        ASSERT_TRUE(keepsake && character);
        EXPECT_EQ(keepsake->parentItem.Get(), character);
        EXPECT_EQ(keepsake->attachType, Component::BaseItem::AttachType::RightHandTake);
        EXPECT_EQ(keepsake->depthSystem->depthType, Component::DepthType::Front);
        // The list must hold the keepsake exactly once. A second entry after a detach and attach
        // would fail here.
        EXPECT_EQ(character->depthSystem->frontNodes,
                  std::vector<Component::DepthSystem*>{keepsake->depthSystem.get()});
    }
};

TEST_F(SceneControllerKeepsakeTest, LosingFocusSavesTheKeepsakeAsGivenBackAndLeavesItInTheHand) {
    HandTheKeepsake();
    Component::BaseItem* character = ItemOfKind("character1");
    Component::BaseItem* keepsake = ItemOfKind("keepsake");
    // The exact parent transform is kept for comparison, because an item can have the right
    // parentItem and still hang from the wrong node.
    Engine::Transform* holder = keepsake->GetTransform()->GetParent();

    Runner().SetFocus(false);
    Frames(1);
    Runner().SetFocus(true);
    Frames(1);

    ExpectInTheHand(keepsake, character);
    EXPECT_EQ(keepsake->GetTransform()->GetParent(), holder);
    // Compared exactly, without a tolerance: the save may not shift the item even slightly.
    EXPECT_EQ(keepsake->GetTransform()->GetLocalPosition().XY(), (Engine::Vector2{0.25f, -0.5f}));
    EXPECT_EQ(keepsake->archiveData->layer, 0);
    EXPECT_EQ(keepsake->archiveData->mapId, 1);
    const Json archive = SavedArchive();
    ASSERT_TRUE(archive.is_object());
    ASSERT_EQ(archive["mapsData"][0]["key"], "1");
    const Json* onMap = SavedRecord(archive["mapsData"][0]["data"], keepsake->GetIndex());
    ASSERT_NE(onMap, nullptr);
    // The keepsake's record on the map notes who held it and how: the character's index, the
    // attach type and the depth type. These are what a later load needs to put it back in the same
    // hand.
    EXPECT_EQ((*onMap)["69"], character->GetIndex());
    EXPECT_EQ((*onMap)["70"], static_cast<int>(Component::BaseItem::AttachType::RightHandTake));
    EXPECT_EQ((*onMap)["71"], static_cast<int>(Component::DepthType::Front));
    // The keepsake is stored once, with the map, and the character is stored in the box data
    // without it.
    EXPECT_EQ(SavedRecord(archive["sbData"], keepsake->GetIndex()), nullptr);
    const Json* stored = SavedRecord(archive["sbData"], character->GetIndex());
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->contains("9"));
}

TEST_F(SceneControllerKeepsakeTest, BackInThePlaceTheCharacterHoldsTheKeepsakeAgain) {
    HandTheKeepsake();
    Runner().SetFocus(false);
    Frames(1);
    // Leaving saves a second time, after the save on losing focus, so the link has to survive
    // both.
    GoTo(SceneType::MAP_VIEW);
    GoTo(SceneType::SCENE_1);

    ExpectInTheHand(ItemOfKind("keepsake"), ItemOfKind("character1"));
    // Once the keepsake is back in the hand the noted index is cleared to 0.
    EXPECT_EQ(ItemOfKind("keepsake")->archiveData->putParentItemIndex, 0u);
}

TEST_F(SceneControllerTest, TheCurtainFadesInForASecondEvenOverOneLongFrameThenFadesOut) {
    StartGame();
    ASSERT_TRUE(ChangeDone());
    Controller().ChangeScene(SceneType::MAP_VIEW);
    // The shared pointer keeps the view alive after the controller drops it, so its fields can
    // still be read at the end.
    std::shared_ptr<View::LoadingView> curtain = Controller().loadingView;
    ASSERT_TRUE(FramesUntil([&] { return curtain->isInitComplete; }));
    EXPECT_FALSE(GetScene()->canTouch);
    // Some fading may have happened while the layout loaded, so the next step is measured from
    // here and not from 0.
    const float start = curtain->canvasAlpha;
    Frames(1, 0.5f);
    // Half a second adds half the alpha, which makes one second for the full fade.
    EXPECT_NEAR(curtain->canvasAlpha, start + 0.5f, 1e-4f);
    // Until the curtain is opaque the old view stays and the new one is not made, so the swap
    // cannot be seen.
    EXPECT_FALSE(Controller().mapView);
    EXPECT_TRUE(Controller().mainView);

    // This frame is longer than what is left of the fade. The alpha has to stop at 1, and the
    // views are swapped within the same frame.
    Frames(1, 1.5f);
    EXPECT_FLOAT_EQ(curtain->canvasAlpha, 1);
    EXPECT_FALSE(curtain->isAppear);
    EXPECT_FALSE(Controller().mainView);
    ASSERT_TRUE(Controller().mapView);
    ASSERT_TRUE(FramesUntil([&] { return curtain->isClosing; }));

    // The icon goes first, for 0.3 s; the curtain follows once the icon is below 0.4, for 0.5 s.
    int iconFrames = 0;
    // The limit of 100 frames ends the loop if the icon does not fade at all.
    while (curtain->iconAlpha >= 0.4f && iconFrames < 100) {
        EXPECT_FLOAT_EQ(curtain->canvasAlpha, 1);
        Frames(1, 0.02f);
        ++iconFrames;
    }
    // 15 frames of 0.02 s are 0.3 s. One frame either way allows for rounding in the summed times.
    EXPECT_NEAR(iconFrames, 15, 1);
    int curtainFrames = 0;
    while (Controller().loadingView && curtainFrames < 100) {
        Frames(1, 0.02f);
        ++curtainFrames;
    }
    // 25 frames of 0.02 s are 0.5 s, counted from the moment the icon fell below 0.4.
    EXPECT_NEAR(curtainFrames, 25, 1);
    EXPECT_TRUE(GetScene()->canTouch);
    // The view object still exists through the pointer held here, but its layout has been given
    // up.
    EXPECT_FALSE(curtain->layoutObject);
}

TEST_F(SceneControllerTest, AppearingAgainClearsAnEarlierClosingMark) {
    StartGame();
    ASSERT_TRUE(FramesUntil([this] { return Controller().loadingView && Controller().loadingView->isInitComplete; }));
    View::LoadingView& curtain = *Controller().loadingView;
    // Puts the curtain by hand into the middle of closing, with a half-faded icon.
    curtain.isClosing = true;
    curtain.iconAlpha = 0.2f;
    curtain.IsAppear(true, 1);
    EXPECT_FALSE(curtain.isClosing);
    EXPECT_FLOAT_EQ(curtain.iconAlpha, 1);
    EXPECT_FLOAT_EQ(curtain.canvasAlpha, 0);
    // Checks the group in the layout too, since the stored alpha could be reset without reaching
    // the screen.
    EXPECT_FLOAT_EQ(curtain.iconCanvas->GetAlpha(), 1);
}

TEST_F(SceneControllerTest, WithoutACurtainLayoutTheChangesStillHappen) {
    std::filesystem::remove_all(readOnly.Path() / "prefabs/ui/loadingview");
    LogCapture log;
    StartGame();
    // Waits for the title itself. Without a curtain, loadingView being null says nothing about
    // whether the change is over.
    ASSERT_TRUE(FramesUntil([this] { return Controller().mainView && Controller().mainView->IsOpen(); }));
    EXPECT_FALSE(Controller().loadingView);
    EXPECT_TRUE(GetScene()->canTouch);
    Controller().ChangeScene(SceneType::SCENE_1);
    ASSERT_TRUE(FramesUntil([this] { return GetScene()->isGameStart; }));
    EXPECT_FALSE(Controller().mainView);
    EXPECT_TRUE(log.Contains("LoadingView could not be loaded"));
}

TEST_F(SceneControllerTest, ARequestDuringAChangeIsRefused) {
    StartGame();
    ASSERT_TRUE(ChangeDone());
    Controller().ChangeScene(SceneType::MAP_VIEW);
    Frames(3);
    Controller().ChangeScene(SceneType::SCENE_1);
    // The refused request leaves no trace: sceneType keeps the first target, and after the change
    // the scene is not started late either.
    EXPECT_EQ(Controller().sceneType, SceneType::MAP_VIEW);
    ASSERT_TRUE(ChangeDone());
    EXPECT_TRUE(Controller().mapView);
    EXPECT_FALSE(GetScene()->isGameStart);
}

TEST_F(SceneControllerTest, AViewAnnouncesItselfOnceWhenBuiltAndAgainWhenReopened) {
    StartGame();
    ASSERT_TRUE(ChangeDone());
    auto view = std::make_shared<View::MessageView>(&Controller());
    view->Bind(Event::ViewEvent::VIEW_OPEN, Core::EventObjectHandler(this, &SceneControllerTest::OnViewOpen));
    view->Open();
    // A second Open while the layout is loading must not lead to a second announcement.
    view->Open();
    ASSERT_TRUE(FramesUntil([&] { return view->isInitComplete; }));
    Frames(2);
    EXPECT_EQ(viewOpens, 1);
    view->Close(false);
    EXPECT_FALSE(view->IsOpen());
    // Closing a view that is already closed has no further effect; one Open brings it back.
    view->Close(false);
    view->Open();
    // Counted without running a frame: the layout is kept after closing, so reopening announces
    // itself at once.
    EXPECT_EQ(viewOpens, 2);
    EXPECT_TRUE(view->IsOpen());
    // The test made this view itself, so it also takes it down.
    view->Destroy();
}

TEST_F(SceneControllerTest, AViewDestroyedWhileLoadingIsNeverBuilt) {
    StartGame();
    ASSERT_TRUE(ChangeDone());
    auto view = std::make_shared<View::MessageView>(&Controller());
    view->Bind(Event::ViewEvent::VIEW_OPEN, Core::EventObjectHandler(this, &SceneControllerTest::OnViewOpen));
    view->Open();
    view->Destroy();
    // The frames give a load that was already requested time to finish, when it could still build
    // the layout.
    Frames(10);
    EXPECT_FALSE(view->layoutObject);
    EXPECT_EQ(viewOpens, 0);
    EXPECT_EQ(Manager::UIManager::Instance()->uiLayer->Find("MessageView"), nullptr);
}

TEST_F(SceneControllerTest, TheMessageViewSurvivesAChangeAndItsButtonClosesIt) {
    StartGame();
    ASSERT_TRUE(ChangeDone());
    Core::BaseEvent failed(Event::GameEvent::SAVE_DATA_FAILED);
    // The message view is opened by the event that reports a failed save, not by a direct call.
    Core::GlobalEventSystem::Fire(failed);
    ASSERT_TRUE(FramesUntil([this] { return Controller().messageView && Controller().messageView->IsOpen(); }));
    Controller().ChangeScene(SceneType::MAP_VIEW);
    ASSERT_TRUE(FramesUntil([this] { return Controller().loadingView && Controller().loadingView->isInitComplete; }));

    // While the curtain is up it takes the taps.
    Tap(Controller().messageView->GetChild("BG/BtnConfirm"));
    // The same tap closes the view a few lines below, so it is the curtain that stopped it here.
    EXPECT_TRUE(Controller().messageView);
    ASSERT_TRUE(ChangeDone());
    ASSERT_TRUE(Controller().messageView);
    Tap(Controller().messageView->GetChild("BG/BtnConfirm"));
    EXPECT_FALSE(Controller().messageView);
}

TEST_F(SceneControllerTest, TheRecommendationsPageSurvivesAChangeWhileTheAgeGateDoesNot) {
    StartGame();
    ASSERT_TRUE(ChangeDone());
    Controller().OCPromoView(true, false);
    Controller().OCValidationView(true, false, 3);
    const std::shared_ptr<View::PromoView> page = Controller().promoView;
    Controller().ChangeScene(SceneType::MAP_VIEW);
    ASSERT_TRUE(ChangeDone());
    // Compares the pointers: the page must be the same object and not one closed and opened anew.
    EXPECT_EQ(Controller().promoView, page);
    EXPECT_FALSE(Controller().validationView);
}

TEST_F(SceneControllerTest, TheBackButtonOfASceneLeadsToTheMap) {
    StartGame();
    GoTo(SceneType::SCENE_1);
    Tap(Controller().gameView->GetChild("BtnBack"));
    // The tap sets the target at once; the map view itself appears when the change has run.
    EXPECT_EQ(Controller().sceneType, SceneType::MAP_VIEW);
    ASSERT_TRUE(ChangeDone());
    EXPECT_TRUE(Controller().mapView);
    EXPECT_FALSE(GetScene()->isGameStart);
}

struct FallBackCase {
    const char* name;
    // Removed before the game starts.
    const char* missingBundle;
    SceneType from;
    SceneType target;
    // What the error screen names at the start of its sentence.
    const char* missing;
};

class SceneControllerFallBackTest : public SceneControllerTest, public ::testing::WithParamInterface<FallBackCase> {
protected:
    bool IsShown(SceneType place) {
        // Anything other than the title is taken for the map view, which is enough because the
        // cases start from these two places.
        if (place == SceneType::MAIN_VIEW) return Controller().mainView && Controller().mainView->IsOpen();
        return Controller().mapView && Controller().mapView->IsOpen();
    }
};

TEST_P(SceneControllerFallBackTest, ATargetThatCannotBeLoadedIsNamedAndTheCurtainGoesBackToTheLastPlaceShown) {
    const FallBackCase& c = GetParam();
    std::filesystem::remove_all(readOnly.Path() / c.missingBundle);
    StartGame();
    GoTo(c.from);
    ASSERT_TRUE(IsShown(c.from));

    Controller().ChangeScene(c.target);
    ASSERT_TRUE(ChangeDone());

    // sceneType goes back as well. If it kept the failed target, the game would believe it was in
    // a place that is not shown.
    EXPECT_EQ(Controller().sceneType, c.from);
    EXPECT_TRUE(IsShown(c.from));
    EXPECT_TRUE(GetScene()->canTouch);
    // In the GameView case the map's own data is present, so this checks that the scene is not
    // left half started when just its view is missing.
    EXPECT_FALSE(GetScene()->isGameStart);
    EXPECT_TRUE(LiveItems().empty());
    // A failed attempt to enter a scene must not save, as there is no state of that scene worth
    // keeping.
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive());
    EXPECT_EQ(Engine::ErrorScreen::GetSentence(), std::string(c.missing) + " could not be loaded from " +
                                                      readOnly.Path().string() + "/" + c.missingBundle + ".");
    // Play can continue because there is an earlier place to return to, unlike a failure of the
    // title at the start.
    EXPECT_TRUE(Engine::ErrorScreen::CanGoOn());

    // The place shown works as before: the same request fails the same way and comes back again.
    Engine::ErrorScreen::Hide();
    Controller().ChangeScene(c.target);
    // During the attempt sceneType already holds the target; it returns to the old place when the
    // load has failed.
    EXPECT_EQ(Controller().sceneType, c.target);
    ASSERT_TRUE(ChangeDone());
    EXPECT_TRUE(IsShown(c.from));
    EXPECT_TRUE(Engine::ErrorScreen::IsShown());
}

// Together the cases fail at three points: a plain view, the map of a scene and the view that
// belongs to a scene.
INSTANTIATE_TEST_SUITE_P(
    Targets, SceneControllerFallBackTest,
    ::testing::Values(
        FallBackCase{"MapView", "prefabs/ui/mapview", SceneType::MAIN_VIEW, SceneType::MAP_VIEW, "MapView"},
        FallBackCase{"Scene", "prefabs/map/map3", SceneType::MAP_VIEW, SceneType::SCENE_3, "Map 3"},
        FallBackCase{"GameView", "prefabs/ui/gameview", SceneType::MAP_VIEW, SceneType::SCENE_1, "GameView"}),
    [](const ::testing::TestParamInfo<FallBackCase>& info) { return std::string(info.param.name); });

TEST_F(SceneControllerTest, ATitleThatCannotBeLoadedAtStartLiftsTheCurtainOverTheErrorScreen) {
    std::filesystem::remove_all(readOnly.Path() / "prefabs/ui/mainview");
    StartGame();
    ASSERT_TRUE(ChangeDone());
    EXPECT_EQ(Engine::ErrorScreen::GetSentence(),
              "MainView could not be loaded from " + readOnly.Path().string() + "/prefabs/ui/mainview.");
    EXPECT_FALSE(Engine::ErrorScreen::CanGoOn());
    // No place was shown before, so there is nothing to fall back to. The curtain must still lift,
    // or it would cover the error screen.
    EXPECT_FALSE(Controller().lastShown);
    EXPECT_TRUE(GetScene()->canTouch);
    Frames(10);
    // Ten more frames show that the controller does not start another attempt by itself.
    EXPECT_FALSE(Controller().loadingView);
}

TEST_F(SceneControllerTest, ItemsReachTheSceneThroughTheGlobalEvents) {
    StartGame();
    GoTo(SceneType::SCENE_1);
    const std::size_t before = LiveItems().size();
    // No item has this index; the event has to pass without effect.
    Core::BaseEvent nobody(Event::GameEvent::REMOVE_ITEM, Core::EventParameter(std::uint32_t{4711}));
    Core::GlobalEventSystem::Fire(nobody);
    EXPECT_EQ(LiveItems().size(), before);
    Core::BaseEvent chair(Event::GameEvent::REMOVE_ITEM, Core::EventParameter(ItemOfKind("chair")->GetIndex()));
    Core::GlobalEventSystem::Fire(chair);
    // The item is out of the scene as soon as Fire returns, without a frame in between.
    EXPECT_EQ(ItemOfKind("chair"), nullptr);

    Core::BaseEvent hideUi(Event::GameEvent::CAN_TOUCH_UI, Core::EventParameter(false));
    Core::GlobalEventSystem::Fire(hideUi);
    // The mask is active while the interface may not be touched, so the flag in the event and the
    // mask are opposites.
    EXPECT_TRUE(Controller().gameView->mask->IsActiveSelf());
    Core::BaseEvent noScene(Event::GameEvent::CAN_TOUCH_SCENE, Core::EventParameter(false));
    Core::GlobalEventSystem::Fire(noScene);
    EXPECT_FALSE(GetScene()->canTouch);

    // The parameters go by position, and the third is the light value that reaches the scene.
    Core::BaseEvent lamp(Event::GameEvent::OPEN_CLOSE_LAMP,
                         Core::EventParameter::Array({std::uint32_t{1001}, true, 0.4f}));
    Core::GlobalEventSystem::Fire(lamp);
    EXPECT_FLOAT_EQ(GetScene()->lampLight, 0.4f);
}

// The chair of map 1 held by finger 0, the view at the map's left end.
class SceneControllerTouchTest : public SceneControllerTest {
protected:
    Component::BaseItem* HoldTheChair() {
        StartGame();
        GoTo(SceneType::SCENE_1);
        // Fixed before the item's position is turned into screen coordinates; moving the camera
        // afterwards would put the finger beside the chair.
        Manager::CameraManager::Instance()->SetPositionX(0);
        Component::BaseItem* chair = ItemOfKind("chair");
        Engine::Input::PointerDown(0, Engine::Camera::Main()->WorldToScreen(chair->model->GetPosition()));
        // The press is taken up during a frame, so the chair is not held before this.
        Frames(1);
        return chair;
    }

    void WriteClip(const std::string& name) {
        std::filesystem::create_directories(readOnly.Path() / "Audio");
        // As many samples as SAMPLE_RATE, all of the same small value; the test looks at the
        // volume of the source, not at the content.
        const std::vector<int16_t> samples(Packer::SoundGenerator::SAMPLE_RATE, 100);
        const std::vector<uint8_t> bytes = Packer::SoundGenerator::ToWav(samples);
        std::ofstream out(readOnly.Path() / "Audio" / (name + ".wav"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SceneControllerTouchTest, EveryFrameTheControllerLetsTheSceneTakeTheFingers) {
    Component::BaseItem* chair = HoldTheChair();
    // The test never hands the press to the scene itself. The controller's frame must have done
    // so.
    EXPECT_TRUE(chair->isDrag);
    EXPECT_EQ(GetScene()->touchEvtDatas[0].selectItem.Get(), chair);
}

TEST_F(SceneControllerTouchTest, LosingFocusReleasesTheHeldItemBeforeSaving) {
    Component::BaseItem* chair = HoldTheChair();
    ASSERT_TRUE(chair->isDrag);
    Runner().SetFocus(false);
    // Checked without a frame after SetFocus: the release and the save both happen inside that
    // call, when further frames may not come.
    EXPECT_FALSE(chair->isDrag);
    EXPECT_FALSE(GetScene()->touchEvtDatas[0].selectItem);
    EXPECT_TRUE(SaveManager::Instance()->LoadArchive().has_value());
}

TEST_F(SceneControllerTouchTest, AChangeOfPlaceReleasesTheHeldItemAtOnce) {
    Component::BaseItem* chair = HoldTheChair();
    ASSERT_TRUE(chair->isDrag);
    Controller().ChangeScene(SceneType::MAP_VIEW);
    // Again without a frame. An item still held during the fade could otherwise be dragged while
    // its scene is being left.
    EXPECT_FALSE(chair->isDrag);
    EXPECT_FALSE(GetScene()->canTouch);
}

TEST_F(SceneControllerTouchTest, PositionalSoundsTakeTheirDistanceVolumeAlsoWhileInputIsOff) {
    WriteClip("sound_hum");
    StartGame();
    GoTo(SceneType::SCENE_1);
    Component::BaseItem* table = ItemOfKind("table");
    auto* audio = Manager::AudioManager::Instance();
    const Engine::Ref<Manager::AudioPlayer> player = table->GetAudioPlayer(true);
    audio->PlayAudio("sound_hum", true, player);
    // With input off the controller's frame has no touches to handle, yet it must go on updating
    // the sounds.
    GetScene()->canTouch = false;
    Manager::CameraManager::Instance()->SetPositionX(table->GetPosition().x + 10);
    Frames(1);
    // The distance is read back from the camera instead of being taken as 10, so the check holds
    // wherever the camera really ended up.
    const float distance = Manager::CameraManager::Instance()->GetPosition().x - table->GetPosition().x;
    // The volume falls with the square of the distance over a range of 20: at 10 units it is 1 -
    // 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(player->source->GetVolume(), 1 - (distance / 20) * (distance / 20), 1e-4f);
}

}  // namespace
}  // namespace Game::Main::Controller
