#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"
#include "game/main/view/StorageBox.h"
#include "game/managers/AudioManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UIManager.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Game::Component::BaseItem;
using Game::Main::Model::SceneModel;
using Game::Main::View::Scene;
using Game::Main::View::StorageBox;
using TestSupport::ItemOn;
using TestSupport::PlaceOf;
using TestSupport::Problems;

// Per map: every live item by index, its kind and position.
using Snapshots = std::map<int, std::map<std::uint32_t, std::string>>;

// The storage box stacks its characters in the order of the heights they were at in the place shown
// before, so of an item in the box only that it is there.
std::map<std::uint32_t, std::string> LiveItems() {
    std::map<std::uint32_t, std::string> items;
    for (const auto& item : Scene::Instance()->items) {
        if (!item) continue;
        const auto position = item->GetPosition();
        items[item->GetIndex()] =
            item->itemData().id + (item->archiveData->layer == Scene::LAYER_STORAGE_BOX
                                       ? std::string(" in the storage box")
                                       : " at " + std::to_string(position.x) + "," + std::to_string(position.y));
    }
    return items;
}

// The packed game started up on the headless runner and driven by the tour's touches.
class EndToEndTest : public TestSupport::PackedGameTest {
protected:
    // From the map view into every place and back; the place is saved when it is left.
    void VisitEveryPlace(Snapshots& seen) {
        for (const Tour::Place& place : Tour::PLACES) {
            SCOPED_TRACE(place.button);
            ASSERT_NO_FATAL_FAILURE(Enter(place));
            seen[place.mapId] = LiveItems();
            EXPECT_FALSE(seen[place.mapId].empty());
            ASSERT_NO_FATAL_FAILURE(Leave());
            ExpectSavedInTheArchiveFile(place.mapId);
        }
    }

    // Memory read back from the file, as the next start-up would read it.
    static void ExpectSavedInTheArchiveFile(int mapId) {
        ASSERT_TRUE(Game::Manager::SaveManager::Instance()->LoadArchive().has_value()) << "no archive file";
        SceneModel::Instance()->LoadArchiveData();
        EXPECT_NE(SceneModel::Instance()->FindMapArchive(mapId), nullptr) << "map " << mapId << " is not in the file";
    }
};

TEST_F(EndToEndTest, EveryPlaceIsReachedFromTheTitleSavedOnLeavingAndFoundAsItWasLeft) {
    LogCapture log;
    ASSERT_TRUE(tour.WaitForTitle()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapStart()) << tour.GetFailure();
    ASSERT_TRUE(tour.WaitForMap()) << tour.GetFailure();

    Snapshots firstPass;
    ASSERT_NO_FATAL_FAILURE(VisitEveryPlace(firstPass));
    Snapshots secondPass;
    ASSERT_NO_FATAL_FAILURE(VisitEveryPlace(secondPass));

    EXPECT_EQ(secondPass, firstPass);
    EXPECT_EQ(Problems(log), "");
}

// The sample icons are pictures of the game's own data, served from 127.0.0.1.
TEST_F(EndToEndTest, TheToursRecommendationsPageShowsItsSampleIcons) {
    ASSERT_TRUE(tour.WaitForTitle()) << tour.GetFailure();
    ASSERT_TRUE(tour.VisitRecommendations()) << tour.GetFailure();

    Engine::Transform* rows =
        Game::Manager::UIManager::Instance()->uiLayer->Find("PromoView/Content/ScrollView/Viewport/Content");
    ASSERT_NE(rows, nullptr);
    for (const char* row : {"0", "1", "2"}) {
        Engine::Transform* icon = rows->Find(std::string(row) + "/Icon");
        ASSERT_NE(icon, nullptr) << row;
        const auto sprite = icon->GetGameObject()->GetComponent<Engine::Image>()->GetSprite();
        ASSERT_NE(sprite, nullptr) << row;
        EXPECT_GT(sprite->texture->width, 16) << row;
        EXPECT_GT(sprite->texture->height, 16) << row;
    }
}

const Tour::Place& Home() { return PlaceOf(Tour::DRAG_MAP_ID); }

Game::Component::BaseItem* HeldItem() {
    for (const auto& item : Scene::Instance()->items) {
        if (item && item->isDrag) return item.Get();
    }
    return nullptr;
}

bool IsPlaying(const std::string& sound) {
    for (const auto& player : Game::Manager::AudioManager::Instance()->soundsPlayers) {
        const auto& clip = player.source ? player.source->GetClip() : nullptr;
        if (clip && clip->GetName() == sound && player.source->IsPlaying()) return true;
    }
    return false;
}

TEST_F(EndToEndTest, AtHomeADragMovesAnItemATapReachesAFixedOneAndTheDropOutlivesAVisit) {
    LogCapture log;
    ASSERT_TRUE(tour.WaitForTitle()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapStart()) << tour.GetFailure();
    ASSERT_TRUE(tour.WaitForMap()) << tour.GetFailure();
    // Only the first place opens until it has been visited.
    ASSERT_TRUE(tour.TapPlace(Tour::PLACES.front()) && tour.WaitForScene()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapPlace(Home()) && tour.WaitForScene()) << tour.GetFailure();

    ASSERT_TRUE(tour.TakeAnItem()) << tour.GetFailure();
    Game::Component::BaseItem* item = HeldItem();
    ASSERT_NE(item, nullptr);
    const std::uint32_t index = item->GetIndex();
    const Engine::Vector3 from = item->GetPosition();
    ASSERT_TRUE(tour.PullTheItemAcross() && tour.LetTheItemGo()) << tour.GetFailure();
    const Engine::Vector3 to = item->GetPosition();
    EXPECT_GT(std::fabs(to.x - from.x), 3);
    EXPECT_NEAR(to.y, from.y, 1e-3f);

    ASSERT_TRUE(tour.TapItem("toybox")) << tour.GetFailure();
    EXPECT_TRUE(IsPlaying("sound_popper"));
    EXPECT_FALSE(Scene::Instance()->GetItemById("toybox")->isDrag);

    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapPlace(Home()) && tour.WaitForScene()) << tour.GetFailure();
    EXPECT_TRUE(tour.CheckDroppedItem()) << tour.GetFailure();
    ASSERT_NE(Scene::Instance()->GetItem(index), nullptr);
    EXPECT_NEAR(Scene::Instance()->GetItem(index)->GetPosition().x, to.x, 1e-3f);
    EXPECT_EQ(Problems(log), "");
}

const Tour::Place& Park() { return PlaceOf(Tour::PARK_MAP_ID); }

struct Left {
    std::uint32_t index;
    Engine::Vector3 at;
};

Left Record(const Game::Component::BaseItem& item) { return {item.GetIndex(), item.GetPosition()}; }

// In the packed places a duck is put into the park's pond, apple slices onto a cup (which becomes apple juice), an
// apple into the bin and a potted flower onto the shelf; after leaving and coming back each is as it was left.
TEST_F(EndToEndTest, WaterACombinationABinAndAShelfKeepWhatWasDroppedThereOverAVisit) {
    LogCapture log;
    ASSERT_TRUE(tour.WaitForTitle() && tour.TapStart() && tour.WaitForMap()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapPlace(Tour::PLACES.front()) && tour.WaitForScene()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();

    ASSERT_TRUE(tour.TapPlace(Park()) && tour.WaitForScene()) << tour.GetFailure();
    ASSERT_TRUE(tour.PutIntoThePond()) << tour.GetFailure();
    const auto* duck = ItemOn("duck", "pond");
    ASSERT_NE(duck, nullptr);
    const Left floating = Record(*duck);
    const float bob = duck->floatRange;
    EXPECT_GT(bob, 0);
    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();

    ASSERT_TRUE(tour.TapPlace(Home()) && tour.WaitForScene()) << tour.GetFailure();
    const auto* apple = ItemOn("apple", "table");
    ASSERT_NE(apple, nullptr);
    const std::uint32_t appleIndex = apple->GetIndex();
    ASSERT_TRUE(tour.CombineAtHome() && tour.ThrowAwayAtHome() && tour.PutOnTheShelfAtHome()) << tour.GetFailure();
    const auto* juice = ItemOn("applejuice", "");
    const auto* flower = ItemOn("pottedflower", "shelf");
    ASSERT_TRUE(juice && flower);
    const Left combined = Record(*juice);
    const Left shelved = Record(*flower);
    EXPECT_EQ(ItemOn("appleslices", ""), nullptr);
    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();

    ASSERT_TRUE(tour.TapPlace(Park()) && tour.WaitForScene()) << tour.GetFailure();
    const auto* duckAgain = Scene::Instance()->GetItem(floating.index);
    ASSERT_NE(duckAgain, nullptr);
    EXPECT_EQ(duckAgain, ItemOn("duck", "pond"));
    EXPECT_TRUE(duckAgain->inWater);
    EXPECT_NEAR(duckAgain->GetPosition().x, floating.at.x, 1e-3f);
    EXPECT_NEAR(duckAgain->GetPosition().y, floating.at.y, 2 * bob + 1e-3f);
    EXPECT_NEAR(duckAgain->floatRange, bob, 1e-4f);
    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();

    ASSERT_TRUE(tour.TapPlace(Home()) && tour.WaitForScene()) << tour.GetFailure();
    EXPECT_EQ(Scene::Instance()->GetItem(appleIndex), nullptr);
    for (const Left& left : {combined, shelved}) {
        const auto* item = Scene::Instance()->GetItem(left.index);
        ASSERT_NE(item, nullptr) << left.index;
        EXPECT_NEAR((item->GetPosition() - left.at).XY().Length(), 0, 1e-3f) << item->itemData().id;
    }
    EXPECT_EQ(Scene::Instance()->GetItem(combined.index)->itemData().id, "applejuice");
    EXPECT_EQ(Scene::Instance()->GetItem(shelved.index), ItemOn("pottedflower", "shelf"));
    EXPECT_EQ(Problems(log), "");
}

// Every live character of the scene by index, with its kind.
std::map<std::uint32_t, std::string> CharacterKinds() {
    std::map<std::uint32_t, std::string> kinds;
    for (const auto& item : Scene::Instance()->items) {
        if (item && item->IsCharacter()) kinds[item->GetIndex()] = item->itemData().id;
    }
    return kinds;
}

bool IsStacked(const BaseItem& character) {
    const auto& stack = Scene::Instance()->storageBox->items;
    return std::count(stack.begin(), stack.end(), &character) == 1;
}

// Each character lives once: in the room when the place is its home (its record's map), else stacked in the box.
void ExpectEveryCharacterOnce(const std::map<std::uint32_t, std::string>& kinds) {
    std::map<std::uint32_t, int> counts;
    for (const auto& item : Scene::Instance()->items) {
        if (!item || !item->IsCharacter()) continue;
        SCOPED_TRACE(item->itemData().id);
        ++counts[item->GetIndex()];
        EXPECT_EQ(kinds.count(item->GetIndex()) ? kinds.at(item->GetIndex()) : "", item->itemData().id);
        const bool atHome = item->archiveData->mapId == Scene::Instance()->GetMapId();
        EXPECT_EQ(item->archiveData->layer, atHome ? Scene::LAYER_SCENE : Scene::LAYER_STORAGE_BOX);
        EXPECT_EQ(IsStacked(*item), !atHome);
    }
    EXPECT_EQ(counts.size(), kinds.size());
    for (const auto& [index, count] : counts) EXPECT_EQ(count, 1) << kinds.at(index);
}

// Bottom first, each character a gap above the top of the one below, the whole stack centred on the shelf.
void ExpectTheBoxStacksByHeight() {
    const StorageBox& box = *Scene::Instance()->storageBox;
    float y = -box.boxHeight / 2;
    for (const auto& character : box.items) {
        ASSERT_TRUE(character);
        SCOPED_TRACE(character->itemData().id);
        EXPECT_EQ(character->GetTransform()->GetParent(), box.itemTrans.Get());
        EXPECT_NEAR(character->GetTransform()->GetLocalPosition().y, y, 1e-3f);
        y += character->GetHeight() + StorageBox::CHARACTER_GAP;
    }
    EXPECT_NEAR(y, box.boxHeight / 2, 1e-3f);
}

// The file holds the character once, in the storage-box list, with its home and where it was left there.
void ExpectArchivedOnce(std::uint32_t index, int homeMapId, Engine::Vector3 leftAt) {
    ASSERT_TRUE(Game::Manager::SaveManager::Instance()->LoadArchive().has_value()) << "no archive file";
    SceneModel* model = SceneModel::Instance();
    model->LoadArchiveData();
    for (const auto& map : model->mapsData) {
        for (const auto& record : *map.records) EXPECT_NE(record->index, index) << "in the list of map " << map.mapId;
    }
    const auto isIt = [index](const auto& record) { return record->index == index; };
    ASSERT_EQ(std::count_if(model->storageboxData.begin(), model->storageboxData.end(), isIt), 1);
    const auto& record = *std::find_if(model->storageboxData.begin(), model->storageboxData.end(), isIt);
    EXPECT_EQ(record->mapId, homeMapId);
    EXPECT_NEAR(record->mapX, leftAt.x, 1e-3f);
    EXPECT_NEAR(record->mapY, leftAt.y, 1e-3f);
}

// Out of the box in the first place and dragged across its room, a character belongs to that place from then on:
// the other places show it stacked in their box, the first one where it was left, and every character exactly once.
TEST_F(EndToEndTest, ACharacterTakenOutOfTheBoxLivesInThatPlaceAndWaitsInTheBoxOfEveryOther) {
    LogCapture log;
    ASSERT_TRUE(tour.WaitForTitle() && tour.TapStart() && tour.WaitForMap()) << tour.GetFailure();
    const Tour::Place& first = PlaceOf(Tour::BOX_MAP_ID);
    ASSERT_EQ(&first, &Tour::PLACES.front());
    ASSERT_TRUE(tour.TapPlace(first) && tour.WaitForScene()) << tour.GetFailure();
    const std::map<std::uint32_t, std::string> kinds = CharacterKinds();
    ASSERT_GE(kinds.size(), 3U);
    ASSERT_TRUE(tour.OpenTheStorageBox() && tour.TakeACharacterOut() && tour.SwingTheCharacter() &&
                tour.LetTheCharacterLand())
        << tour.GetFailure();
    BaseItem* character = Scene::Instance()->GetItem(tour.GetTakenIndex());
    ASSERT_NE(character, nullptr);
    const std::uint32_t index = character->GetIndex();
    const std::string kind = character->itemData().id;
    const Engine::Vector3 landed = character->GetPosition();
    ASSERT_TRUE(tour.Take(*character) && tour.PullTheItemAcross() && tour.LetTheItemGo()) << tour.GetFailure();
    const Engine::Vector3 left = character->GetPosition();
    EXPECT_GT(std::fabs(left.x - landed.x), 3);
    ASSERT_NO_FATAL_FAILURE(ExpectEveryCharacterOnce(kinds));
    ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();
    ASSERT_NO_FATAL_FAILURE(ExpectArchivedOnce(index, first.mapId, left));

    std::vector<Tour::Place> visits(Tour::PLACES.begin() + 1, Tour::PLACES.end());
    visits.push_back(first);
    for (const Tour::Place& place : visits) {
        SCOPED_TRACE(place.button);
        ASSERT_TRUE(tour.TapPlace(place) && tour.WaitForScene()) << tour.GetFailure();
        ExpectEveryCharacterOnce(kinds);
        ExpectTheBoxStacksByHeight();
        const BaseItem* seen = Scene::Instance()->GetItem(index);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->itemData().id, kind);
        if (place.mapId == first.mapId) {
            EXPECT_NEAR((seen->GetPosition() - left).XY().Length(), 0, 1e-3f);
        } else {
            EXPECT_TRUE(IsStacked(*seen));
        }
        ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure();
        ASSERT_NO_FATAL_FAILURE(ExpectArchivedOnce(index, first.mapId, left));
    }
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
