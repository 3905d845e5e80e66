/*
 * Damages an installed bundle, the preferences or the archive between runs and checks that the
 * player's world survives. The fixture copies the packed data to a folder of its own and plays
 * several runs on one writable folder, with Restart separating them. The tests follow one pattern:
 * play and record the places, restart, damage a file, restart again, then compare the places with
 * those recorded. Places are recorded in a run after the change, so they have been through saving
 * and loading before they serve as the expected value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/ClientConfig.h"
#include "game/items/base/DepthSystem.h"
#include "game/managers/SaveManager.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace ContentTests {
namespace {

using Engine::FileSystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Game::Manager::SaveManager;
using AttachType = Game::Component::BaseItem::AttachType;

std::string PersistentFile(const std::string& name) { return BasicScript::ClientConfig::GetPersistentPath(name); }

// The packed game on a copy of its data folder, so that a run can be given a damaged install,
// and played for several runs on one writable folder.
class ArchiveSafetyTest : public TestSupport::SceneTestWorld {
protected:
    // The data member has its path before this body runs, as member initialisers come first.
    // Working on a copy lets a test cut a bundle in half without changing the packed data that
    // other tests read.
    ArchiveSafetyTest() { std::filesystem::copy(PLAY_PACKED_DATA_DIR, data, std::filesystem::copy_options::recursive); }

    void StartRun() { StartPackedGame(data); }

    // A run that moves a chair of map 1, and the places of map 1 as the next run finds them.
    std::vector<std::string> PlaceOfAMovedChair() {
        StartRun();
        EXPECT_TRUE(BuildScene(1));
        ItemOfKind("chair")->SetPosition(30, 1);
        LeaveScene();
        Restart();
        return Visit(1);
    }

    // The places of a map as a run finds them, left again as the player would.
    std::vector<std::string> Visit(int mapId, bool withBoxPlaces = true) {
        EXPECT_TRUE(BuildScene(mapId)) << mapId;
        std::vector<std::string> places = Places(withBoxPlaces);
        LeaveScene();
        return places;
    }

    // Joins the messages of entries above or beside Info, one to a line, so a comparison with an
    // empty result prints the offending messages when it fails.
    static std::string Problems(const LogCapture& log) {
        std::string lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level != LogLevel::Info) lines += entry.message + "\n";
        }
        return lines;
    }

    const std::filesystem::path data = readOnly.Path() / "data";
};

TEST_F(ArchiveSafetyTest, CharactersOfABundleCutInHalfForOneRunComeBackWithTheirLinks) {
    StartRun();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* slices = ItemOfKind("appleslices");
    // The slices must lie loose at first, or the link checked at the end could be one the packed
    // scene already had.
    ASSERT_TRUE(slices && !slices->parentItem);
    // Kept because the item pointers belong to this scene, while the index is still used to find
    // the slices after several restarts.
    const std::uint32_t slicesIndex = slices->GetIndex();
    ASSERT_TRUE(ItemOfKind("character2")
                    ->AttachItem(slices, Game::Component::DepthType::Front, AttachType::LeftHandTake, true));
    LeaveScene();
    Restart();
    // The runs below see the places in another order, so the box may stack its characters otherwise.
    const std::vector<std::string> map1 = Visit(1, false);
    const std::vector<std::string> map2 = Visit(2, false);

    const std::string bundle = (data / "prefabs/model/character/bundle.json").string();
    const std::string intact = *FileSystem::ReadText(bundle);
    // Keeps the first half, so a text of 1001 characters is left with 500. The whole text stays in
    // intact, to be put back for the last run.
    ASSERT_TRUE(FileSystem::WriteAtomic(bundle, intact.substr(0, intact.size() / 2)));
    Restart();
    {
        // This capture ends with the block, which keeps the expected messages of the damaged run
        // apart from the later capture, where no problem may appear.
        LogCapture log;
        ASSERT_TRUE(BuildScene(1));
        EXPECT_EQ(ItemOfKind("character1"), nullptr);
        EXPECT_EQ(ItemOfKind("character2"), nullptr);
        EXPECT_EQ(ItemOfKind("appleslices"), nullptr);
        // A character that does not depend on the damaged bundle must still be built, so the
        // damage may not empty the scene.
        EXPECT_NE(ItemOfKind("character3"), nullptr);
        EXPECT_TRUE(log.Contains("item 1 character1 is not built in this run; its saved record is kept"));
        EXPECT_TRUE(log.Contains("item 2 character2 is not built in this run; its saved record is kept"));
        // Both maps are left while their characters are absent. If leaving dropped the records of
        // items that were not built, the comparisons with map1 and map2 in the last run would
        // fail.
        LeaveScene();
        ASSERT_TRUE(BuildScene(2));
        EXPECT_EQ(ItemOfKind("character2"), nullptr);
        LeaveScene();
    }

    ASSERT_TRUE(FileSystem::WriteAtomic(bundle, intact));
    // The restart comes after the bundle is whole again, so the next run starts with the intact
    // description.
    Restart();
    LogCapture log;
    ASSERT_TRUE(BuildScene(1));
    EXPECT_EQ(Places(false), map1);
    ASSERT_TRUE(ItemOfKind("character1") && ItemOfKind("character1")->parentItem);
    EXPECT_EQ(ItemOfKind("character1")->parentItem->itemData().id, "chair");
    LeaveScene();
    ASSERT_TRUE(BuildScene(2));
    EXPECT_EQ(Places(false), map2);
    // The slices were attached in map 1 but are looked up in map 2, by index, and must still hang
    // on character2 there.
    ASSERT_NE(GetScene()->GetItem(slicesIndex), nullptr);
    EXPECT_EQ(GetScene()->GetItem(slicesIndex)->parentItem.Get(), ItemOfKind("character2"));
    LeaveScene();
    EXPECT_EQ(Problems(log), "");
}

class LostPreferencesTest : public ArchiveSafetyTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LostPreferencesTest, KeepTheArchiveAndTheWorldInIt) {
    const std::vector<std::string> left = PlaceOfAMovedChair();
    // Makes sure the version was stored before the file is damaged; otherwise finding it again
    // below would prove nothing about recovery.
    ASSERT_EQ(Engine::Preferences::GetString(SaveManager::GAME_VERSION), "1.0");

    const std::string preferences = PersistentFile(Engine::Preferences::FILE_NAME);
    // Wrapped in a string because comparing two const char pointers would compare addresses, not
    // characters.
    if (std::string(GetParam()) == "missing") {
        ASSERT_TRUE(FileSystem::Remove(preferences));
    } else {
        const std::string text = *FileSystem::ReadText(preferences);
        ASSERT_TRUE(FileSystem::WriteAtomic(preferences, text.substr(0, text.size() / 2)));
    }
    Restart();

    // The archive must be found although the preferences that held the version are gone or cut,
    // and the version must be stored again.
    EXPECT_TRUE(SaveManager::Instance()->LoadArchive().has_value());
    EXPECT_EQ(Engine::Preferences::GetString(SaveManager::GAME_VERSION), "1.0");
    EXPECT_EQ(Visit(1), left);
}

INSTANTIATE_TEST_SUITE_P(Preferences, LostPreferencesTest, ::testing::Values("missing", "truncated"));

class GarbledArchiveTest : public ArchiveSafetyTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GarbledArchiveTest, IsMovedAsideAndTheWorldComesBackFromTheBackup) {
    const std::vector<std::string> left = PlaceOfAMovedChair();
    ASSERT_TRUE(SaveManager::Instance()->LoadBackup().has_value());
    // Copied before the damage, as the bytes the archive must hold after recovery.
    const std::vector<uint8_t> backup = *SaveManager::Instance()->LoadBackup();

    std::vector<uint8_t> damaged = *SaveManager::Instance()->LoadArchive();
    if (std::string(GetParam()) == "truncated") {
        damaged.resize(damaged.size() / 2);
    } else {
        // Changes bytes 0, 3, 6 and so on and leaves the length alone, so this case differs from
        // the truncated one. XOR with a nonzero value changes each byte it touches: 0x00 becomes
        // 0x5a.
        for (std::size_t at = 0; at < damaged.size(); at += 3) damaged[at] ^= 0x5a;
    }
    ASSERT_TRUE(FileSystem::WriteAtomic(PersistentFile(SaveManager::ARCHIVE_FILE_NAME), damaged));
    // Opened before the restart, because the recovery messages are looked for straight after it.
    LogCapture log;
    Restart();

    EXPECT_TRUE(log.Contains("the unreadable archive is kept as " + PersistentFile("archive_1.0.unreadable")));
    EXPECT_TRUE(log.Contains("the world is loaded from the backup archive_1.0.bak"));
    EXPECT_EQ(FileSystem::ReadAll(PersistentFile("archive_1.0.unreadable")), damaged);
    EXPECT_EQ(SaveManager::Instance()->LoadArchive(), backup);
    EXPECT_EQ(Visit(1), left);
    // Checked a second time because visiting the map also leaves it again, and that must not
    // overwrite the set-aside copy.
    EXPECT_EQ(FileSystem::ReadAll(PersistentFile("archive_1.0.unreadable")), damaged);
}

INSTANTIATE_TEST_SUITE_P(Archives, GarbledArchiveTest, ::testing::Values("truncated", "garbled"));

}  // namespace
}  // namespace ContentTests
