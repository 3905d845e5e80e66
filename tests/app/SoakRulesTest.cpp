/*
 * Checks the rules a soak run watches by breaking them on purpose in the running game. Both suites
 * first play from the title into a place through a Tour. The rule suite then changes the scene or
 * its touch records and compares the text of the first broken rule; the archive suite leaves the
 * place, alters the saved file and compares the verdict on it. Each case returns the start of the
 * text it expects, or an empty string when nothing should be reported.
 */
#include "app/SoakRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/GameScreen.h"
#include "app/Tour.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/runner/Runner.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/StartUpScene.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"
#include "game/managers/SaveManager.h"
#include "tests/support/GameTest.h"

namespace {

using Game::Component::BaseItem;
using Game::Main::Model::SceneModel;
using Game::Main::View::Scene;
using ::testing::StartsWith;

constexpr float FRAME = 1.0f / 60;
// The top of the screen's middle: sky, away from the items.
constexpr Engine::Vector2 SKY{640, 710};
// The one the map opens first.
constexpr Tour::Place PLACE = Tour::PLACES[0];
const std::string ARCHIVE_LEFT = "the archive saved on leaving place " + std::to_string(PLACE.mapId);

// Builds an item's name as the rule messages spell it, from its index and its data id.
std::string Name(const BaseItem& item) {
    return "item " + std::to_string(item.GetIndex()) + " (" + item.itemData().id + ")";
}

// Looked up afresh on each call, so it follows changes to the list; the place must have been
// entered first.
BaseItem& FirstItem() { return *Scene::Instance()->items.front(); }
BaseItem& SecondItem() { return *Scene::Instance()->items[1]; }

// The frame run after the event lets the game take it in. Since the point is away from the items,
// the finger is down without holding one, and a case decides through Take what it holds.
void Press(Engine::Runner& runner, int finger) {
    Engine::Input::PointerDown(finger, SKY);
    runner.Frame(FRAME);
}

// The frame processes the release, so the finger counts as up when the rules are checked.
void Lift(Engine::Runner& runner, int finger) {
    Engine::Input::PointerUp(finger, SKY);
    runner.Frame(FRAME);
}

// The scene's record of the finger holds the item, as a touch-down on it leaves it.
void Take(int finger, BaseItem& item) {
    Scene::Instance()->touchEvtDatas[static_cast<size_t>(finger)].selectItem = &item;
}

// Runs no frame afterwards, so the scene is still there under the curtain when a case goes on to
// change it.
void StartLeaving() { GameScreen::Controller()->ChangeScene(Game::Main::Controller::SceneType::MAP_VIEW); }

// The packed game in PLACE.
class InAPlace : public TestSupport::GameTest {
protected:
    // The data path is set first because building the start-up scene already needs the packed
    // data.
    InAPlace() {
        Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
        Game::Core::BuildStartUpScene();
    }

    // The && chain stops at the first step that fails, and the tour's failure text is printed.
    // ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void EnterThePlace() {
        ASSERT_TRUE(tour.WaitForTitle() && tour.TapStart() && tour.WaitForMap() && tour.TapPlace(PLACE) &&
                    tour.WaitForScene())
            << tour.GetFailure();
        // SecondItem needs two items.
        ASSERT_GE(Scene::Instance()->items.size(), 2u);
    }

    Tour tour{Runner()};
};

// One way to disturb the place, with the text it must lead to.
struct RuleCase {
    const char* name;
    // Breaks a rule, or not, in the place shown; gives the start of the text expected, empty when every rule holds.
    std::function<std::string(Engine::Runner&)> breakIt;
};

// GoogleTest finds this by name and prints the case's name instead of its raw bytes.
void PrintTo(const RuleCase& ruleCase, std::ostream* out) { *out << ruleCase.name; }

class SoakRulesTest : public InAPlace, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SoakRulesTest, TheFirstBrokenRuleIsNamedWithWhatBrokeIt) {
    ASSERT_NO_FATAL_FAILURE(EnterThePlace());
    // The place must start out sound, or a later report could come from something the case did not
    // do.
    ASSERT_EQ(SoakRules::FirstBroken(), "");

    // The change is made here, and the text is built while the items it names can still be read.
    const std::string expected = GetParam().breakIt(Runner());

    // Every string starts with an empty one, so StartsWith would let any report pass; a sound case
    // needs the exact comparison.
    if (expected.empty()) {
        EXPECT_EQ(SoakRules::FirstBroken(), "");
    } else {
        EXPECT_THAT(SoakRules::FirstBroken(), StartsWith(expected));
    }
}

// Each case runs in a place entered anew, so a change does not reach the next one.
const RuleCase RULE_CASES[] = {
    {"NothingBroken", [](Engine::Runner&) { return std::string(); }},
    {"ErrorScreen",
     [](Engine::Runner&) {
         Engine::ErrorScreen::Show("The map cannot be read.", true);
         return std::string("the error screen stays away: it says: The map cannot be read.");
     }},
    {"ItemListedTwice",
     [](Engine::Runner&) {
         // The item is already in the list, so this enters it a second time.
         Scene::Instance()->AddItem(&FirstItem());
         return "every live item is registered once: " + Name(FirstItem()) + " is in the scene's list twice";
     }},
    {"ItemLeftOutOfTheList",
     [](Engine::Runner&) {
         // Only the list shrinks, while the index keeps its count: with 12 items the text says the
         // index holds 12 and the list 11.
         const size_t indexed = Scene::Instance()->items.size();
         Scene::Instance()->items.pop_back();
         return "every live item is registered once: the index holds " + std::to_string(indexed) + " items, the list " +
                std::to_string(indexed - 1);
     }},
    {"ItemDestroyedBehindTheRegistrysBack",
     [](Engine::Runner&) {
         // Destroyed without telling the scene, so the list keeps an entry for it.
         Engine::Destroy(FirstItem().GetGameObject());
         return std::string("every live item is registered once: the scene's list holds an item that is gone");
     }},
    {"SceneTakesTouchesUnderTheCurtain",
     [](Engine::Runner&) {
         // The flag is set after leaving has begun, so it is on while the curtain is up.
         StartLeaving();
         Scene::Instance()->canTouch = true;
         return std::string(
             "no touch under the curtain reaches an item: the scene takes touches while the curtain is up");
     }},
    {"ItemDraggedUnderTheCurtain",
     [](Engine::Runner& runner) {
         // Finger 0 is down but does not hold the item, which breaks the drag rule as well; the
         // curtain rule is expected to be named first.
         Press(runner, 0);
         StartLeaving();
         FirstItem().isDrag = true;
         return "no touch under the curtain reaches an item: " + Name(FirstItem()) +
                " is dragged while the curtain is up";
     }},
    {"ItemTakenUnderTheCurtain",
     [](Engine::Runner& runner) {
         Press(runner, 0);
         StartLeaving();
         // Holding the item is enough to break the rule, without isDrag being set.
         Take(0, FirstItem());
         return "no touch under the curtain reaches an item: " + Name(FirstItem()) +
                " is taken by finger 0 while the curtain is up";
     }},
    {"ItemDraggedWithNoFingerDown",
     [](Engine::Runner&) {
         FirstItem().isDrag = true;
         return "no item stays dragged once its finger is up: " + Name(FirstItem()) +
                " is dragged by no finger that is down";
     }},
    {"ItemTakenByAFingerThatIsUp",
     [](Engine::Runner& runner) {
         // The record is filled after the release, as if the scene had missed it.
         Press(runner, 1);
         Lift(runner, 1);
         Take(1, FirstItem());
         return "no item stays dragged once its finger is up: " + Name(FirstItem()) +
                " is still taken by finger 1, which is up";
     }},
    {"ItemDraggedAndTakenByItsFinger",
     [](Engine::Runner& runner) {
         // The sound counterpart: the finger is down, holds the item and drags it.
         Press(runner, 0);
         Take(0, FirstItem());
         FirstItem().isDrag = true;
         return std::string();
     }},
    {"ItemTakenByAFingerUpWhileAnotherIsDown",
     [](Engine::Runner& runner) {
         // Finger 0 is down but holds nothing, so it cannot excuse the item that finger 1 holds.
         Press(runner, 0);
         Take(1, FirstItem());
         FirstItem().isDrag = true;
         return "no item stays dragged once its finger is up: " + Name(FirstItem()) +
                " is still taken by finger 1, which is up";
     }},
    {"SecondItemDraggedByTheFirstOnesFinger",
     [](Engine::Runner& runner) {
         // A finger accounts only for the item in its own record, so the second drag has no finger
         // behind it.
         Press(runner, 0);
         Take(0, FirstItem());
         FirstItem().isDrag = SecondItem().isDrag = true;
         return "no item stays dragged once its finger is up: " + Name(SecondItem()) +
                " is dragged by no finger that is down";
     }},
    {"CameraHeldByAFingerThatIsUp",
     [](Engine::Runner&) {
         // This finger was never pressed, unlike the one in the next case.
         Scene::Instance()->clrCameraTouchId = 1;
         return std::string("no finger claim on a finger that is up: the camera is held by finger 1, which is up");
     }},
    {"CameraHeldByAFingerLiftedThisFrame",
     [](Engine::Runner& runner) {
         // A finger whose release has just been processed must already count as up.
         Press(runner, 1);
         Lift(runner, 1);
         Scene::Instance()->clrCameraTouchId = 1;
         return std::string("no finger claim on a finger that is up: the camera is held by finger 1, which is up");
     }},
    {"StorageBoxHeldByAFingerThatIsUp",
     [](Engine::Runner& runner) {
         // Finger 1 being down must not cover the claim of finger 2.
         Press(runner, 1);
         Scene::Instance()->clrStorageBoxTouchId = 2;
         return std::string("no finger claim on a finger that is up: the storage box is held by finger 2, which is up");
     }},
    {"CameraAndStorageBoxHeldByFingersDown",
     [](Engine::Runner& runner) {
         // Two claims at once are fine as long as each finger is down.
         Press(runner, 1);
         Press(runner, 2);
         Scene::Instance()->clrCameraTouchId = 1;
         Scene::Instance()->clrStorageBoxTouchId = 2;
         return std::string();
     }},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, SoakRulesTest, ::testing::ValuesIn(RULE_CASES),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// One change to the saved file, given the number of items the place was left with.
struct ArchiveCase {
    const char* name;
    // Changes the archive file the place left; gives the start of the text expected, empty when it is sound.
    std::function<std::string(size_t leftItems)> changeFile;
};

void PrintTo(const ArchiveCase& archiveCase, std::ostream* out) { *out << archiveCase.name; }

class SoakArchiveTest : public InAPlace, public ::testing::WithParamInterface<ArchiveCase> {};

TEST_P(SoakArchiveTest, TheArchiveSavedOnLeavingAPlaceMustLoadAndHoldThePlace) {
    ASSERT_NO_FATAL_FAILURE(EnterThePlace());
    // Going back to the map is what writes the archive checked here.
    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();
    // The count comes from the model in memory, independent of the file about to be changed.
    const auto left = SceneModel::Instance()->FindMapArchive(PLACE.mapId);
    ASSERT_NE(left, nullptr);

    const std::string expected = GetParam().changeFile(left->size());

    // An untouched archive must give exactly no text, for the same reason as in the rule suite.
    if (expected.empty()) {
        EXPECT_EQ(SoakRules::BrokenArchive(PLACE.mapId), "");
    } else {
        EXPECT_THAT(SoakRules::BrokenArchive(PLACE.mapId), StartsWith(expected));
    }
}

// The changes go from a file that does not decompress to ones that load but lack items or the
// whole place.
const ArchiveCase ARCHIVE_CASES[] = {
    {"AsSaved", [](size_t) { return std::string(); }},
    {"NotGzip",
     [](size_t) {
         // Written straight to the file, because SaveArchive would compress the text and make it
         // loadable.
         Engine::FileSystem::WriteAtomic(
             Engine::DataFolders::GetWritablePath() + Game::Manager::SaveManager::ARCHIVE_FILE_NAME, "not gzip");
         return ARCHIVE_LEFT + " does not load: Archive file does not decompress";
     }},
    {"PlaceEmptied",
     [](size_t leftItems) {
         // The key has to match the map id of PLACE; with another key the report would be that of
         // a missing place.
         Game::Manager::SaveManager::Instance()->SaveArchive(R"({"mapsData": [{"key": "2", "data": []}]})");
         return ARCHIVE_LEFT + " holds 0 of its " + std::to_string(leftItems) + " items";
     }},
    {"PlaceMissing",
     [](size_t) {
         // The archive loads, but its list of maps is empty.
         Game::Manager::SaveManager::Instance()->SaveArchive(R"({"mapsData": []})");
         return ARCHIVE_LEFT + " does not hold the place";
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, SoakArchiveTest, ::testing::ValuesIn(ARCHIVE_CASES),
                         [](const ::testing::TestParamInfo<ArchiveCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
