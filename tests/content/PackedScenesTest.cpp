/*
 * Builds places of the packed game through the scene fixture and checks what comes out: that a
 * place returns as it was left, that characters and placed items are where they belong, and that
 * destinations find their anchors and take the right things. Each test starts the game from the
 * packed data folder, then alternates BuildScene and LeaveScene, reading the live items in
 * between. The game keeps its state from one build to the next within a test, so the order of
 * visits matters. Helpers turn colliders into world extents and items into strings, so a failed
 * comparison shows what differs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Game::Const::GameConst;
using Game::Const::ItemScriptTypeConst;
using Game::Const::ItemTypeConst;
using Game::Main::Model::SceneModel;
using BaseItem = Game::Component::BaseItem;
using AttachType = BaseItem::AttachType;

constexpr float FLOOR_Y = 1.5f;
constexpr float NEAR = 1e-4f;

// A null node gives "none", so a lookup that found nothing fails the name comparison with readable
// text instead of being dereferenced.
std::string NameOf(const Engine::Transform* node) { return node ? node->GetGameObject()->GetName() : "none"; }

// A box collider's world extent along one axis.
struct Span {
    float low;
    float high;
};

// The offset takes the signed scale, because a mirrored item has its box on the other side, while
// the width takes the absolute scale to keep low below high. At x 2 with offset 0.5, size 1 and
// scale -1, the centre is 1.5 and the span 1 to 2. Rotation is not taken into account.
Span SpanX(const Engine::BoxCollider2D& box) {
    const Engine::Transform* at = box.GetGameObject()->GetTransform();
    const float centre = at->GetPosition().x + box.GetOffset().x * at->GetLossyScale().x;
    const float half = box.GetSize().x * std::abs(at->GetLossyScale().x) / 2;
    return {centre - half, centre + half};
}

// Expects an unrotated box with a positive vertical scale. At y 1 with offset 0.25, size 0.5 and
// scale 2, the top is 1 + (0.25 + 0.25) * 2 = 2.
float TopOf(const Engine::BoxCollider2D& box) {
    const Engine::Transform* at = box.GetGameObject()->GetTransform();
    return at->GetPosition().y + (box.GetOffset().y + box.GetSize().y / 2) * at->GetLossyScale().y;
}

class PackedScenesTest : public TestSupport::SceneTestWorld {
protected:
    // Every item of the running scene by index: kind, world position and layer. The storage box stacks its
    // characters in the order of the heights they were at in the place shown before, so without box places
    // an item in the box is only said to be there.
    std::map<std::uint32_t, std::string> Snapshot(bool withBoxPlaces) const {
        // Keyed by item index, so two snapshots compare equal whatever order the live items come
        // in.
        std::map<std::uint32_t, std::string> items;
        for (BaseItem* item : LiveItems()) {
            const auto position = item->GetPosition();
            const int layer = item->archiveData->layer;
            // The condition groups as (withBoxPlaces || layer is not the box), so only box items
            // lose their position, and only when asked. std::to_string writes six decimals, which
            // sets the precision of the comparison.
            const std::string at = withBoxPlaces || layer != Scene::LAYER_STORAGE_BOX
                                       ? " at " + std::to_string(position.x) + "," + std::to_string(position.y)
                                       : " in the box";
            items[item->GetIndex()] = item->itemData().id + at + " layer " + std::to_string(layer);
        }
        return items;
    }

    // Everything above or beside Info counts as a problem. Returning the joined text rather than a
    // flag makes a failed comparison with "" print the messages.
    static std::string Problems(const LogCapture& log) {
        std::string lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level != LogLevel::Info) lines += entry.message + "\n";
        }
        return lines;
    }
};

TEST_F(PackedScenesTest, EveryPlaceBuildsWithoutAComplaintAndComesBackAsItWasLeft) {
    StartPackedGame(PLAY_PACKED_DATA_DIR);
    std::map<int, std::map<std::uint32_t, std::string>> firstVisit;
    LogCapture log;
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        // A nearly empty place would pass the snapshot comparisons below without proving anything.
        EXPECT_GT(LiveItems().size(), 5u) << mapId;
        firstVisit[mapId] = Snapshot(false);
        LeaveScene();
    }
    EXPECT_EQ(Problems(log), "");
    // The second pass starts only when all places have been visited. Place 1 is now entered from
    // the last place instead of from a fresh game, which may restack the box, so this comparison
    // leaves box places out.
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        EXPECT_EQ(Snapshot(false), firstVisit[mapId]) << mapId;
        // Leaving and building the same place again keeps the place shown before the same, so here
        // the box positions must match too.
        const std::map<std::uint32_t, std::string> left = Snapshot(true);
        LeaveScene();
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        EXPECT_EQ(Snapshot(true), left) << mapId;
        LeaveScene();
    }
    EXPECT_EQ(Problems(log), "");
}

bool IsLying(AttachType type) {
    return type == AttachType::LieLeft || type == AttachType::LieRight || type == AttachType::LieCenter ||
           type == AttachType::LieCenterB;
}

// Strict comparisons let spans that only touch pass as clear: 0 to 1 and 1 to 2 do not overlap, as
// 1 < 1 is false.
bool Overlap(Span a, Span b) { return a.low < b.high && b.low < a.high; }

// The other items of the scene standing on the floor whose colliders reach over the character's.
std::string ItemsUnder(const BaseItem& character, const std::vector<BaseItem*>& items) {
    std::string names;
    for (const BaseItem* item : items) {
        // Items held by another item do not stand on the floor themselves, and those without a
        // collider have no extent. The character's own collider is dereferenced below, so the
        // caller must have checked it.
        if (item == &character || item->parentItem || !item->coll) continue;
        const bool onTheFloor = std::abs(item->GetPosition().y - FLOOR_Y) < NEAR;
        if (onTheFloor && Overlap(SpanX(*item->coll), SpanX(*character.coll))) names += item->itemData().id + " ";
    }
    return names;
}

// Each character is at home in one place, standing on the floor clear of other things, seated or in bed, where
// the storage box keeps its home, and waits in the box elsewhere.
TEST_F(PackedScenesTest, CharactersStandSitAndLieInTheirHomePlacesAndWaitInTheBoxElsewhere) {
    StartPackedGame(PLAY_PACKED_DATA_DIR);
    // Counts the places where a kind is outside the box, while seen counts its appearances in the
    // box or out of it.
    std::map<std::string, int> homes;
    std::map<std::string, int> seen;
    int adults = 0;
    int children = 0;
    int seated = 0;
    int lying = 0;
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        for (BaseItem* item : LiveItems()) {
            if (!item->IsCharacter()) continue;
            const std::string& kind = item->itemData().id;
            ++seen[kind];
            // The record of a boxed character names its home, which therefore has to be some other
            // place than this one.
            if (item->archiveData->layer == Scene::LAYER_STORAGE_BOX) {
                EXPECT_NE(item->archiveData->mapId, mapId) << kind;
                continue;
            }
            EXPECT_EQ(item->archiveData->layer, Scene::LAYER_SCENE) << kind;
            EXPECT_EQ(item->archiveData->mapId, mapId) << kind;
            ++homes[kind];
            // The conditional yields one of the two counters itself, so the increment lands on
            // children or on adults.
            ++(item->itemData().scriptParams.find("Child") != std::string::npos ? children : adults);
            // The record comes from the box's list; the character itself is where its seat or bed puts it.
            EXPECT_NEAR(item->GetPosition().x, item->archiveData->x, NEAR) << kind;
            EXPECT_NEAR(item->GetPosition().y, item->archiveData->y, NEAR) << kind;
            const BaseItem* parent = item->parentItem.Get();
            if (item->attachType == AttachType::Sit) {
                ++seated;
                EXPECT_TRUE(parent && parent->itemData().canSit) << kind;
            } else if (IsLying(item->attachType)) {
                ++lying;
                EXPECT_TRUE(parent && parent->itemData().lieType != 0) << kind;
            } else {
                EXPECT_EQ(parent, nullptr) << kind;
                EXPECT_FLOAT_EQ(item->GetPosition().y, FLOOR_Y) << kind;
                // Has to stop the test on failure, because ItemsUnder reads this collider.
                ASSERT_TRUE(item->coll) << kind;
                EXPECT_EQ(ItemsUnder(*item, LiveItems()), "") << kind;
            }
        }
        LeaveScene();
    }
    // One appearance per place adds up to MAP_COUNT. A kind that never left the box has no entry
    // in homes; the lookup creates one with 0, and the check for 1 fails as it should.
    for (const auto& [kind, count] : seen) {
        EXPECT_EQ(count, SceneModel::MAP_COUNT) << kind;
        EXPECT_EQ(homes[kind], 1) << kind;
    }
    // These minimums keep the branches above from passing simply because no character ever reached
    // them.
    EXPECT_GE(adults, 2);
    EXPECT_GE(children, 2);
    EXPECT_GE(seated, 2);
    EXPECT_GE(lying, 1);
}

// Items on a surface at the first visit stand on the top of one of their holder's surfaces, wholly on it; items on
// a point stand at the point, a hanger's 0.68 below it.
TEST_F(PackedScenesTest, EveryItemPlacedOnAnotherRestsWhereItsHolderPutsIt) {
    StartPackedGame(PLAY_PACKED_DATA_DIR);
    int onSurfaces = 0;
    int onPoints = 0;
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        for (BaseItem* item : LiveItems()) {
            BaseItem* holder = item->parentItem.Get();
            if (!holder) continue;
            const std::string where =
                std::to_string(mapId) + " " + item->itemData().id + " on " + holder->itemData().id;
            const Engine::Vector3 at = item->GetPosition();
            // Sitting and lying items also have a holder but match neither branch, so they are not
            // counted here.
            if (item->attachType == AttachType::PlacePoint) {
                const Engine::Transform* point = holder->GetPlacePoint();
                EXPECT_EQ(NameOf(point), "Point") << where;
                EXPECT_EQ(item->GetTransform()->GetParent(), point) << where;
                const bool hangs = holder->itemData().type == ItemTypeConst::HANGER;
                EXPECT_NEAR(at.x, point->GetPosition().x, NEAR) << where;
                EXPECT_NEAR(at.y, point->GetPosition().y + (hangs ? BaseItem::COAT_HANGER_Y : 0), NEAR) << where;
                ++onPoints;
            } else if (item->attachType == AttachType::Place) {
                ASSERT_TRUE(item->coll) << where;
                const Span width = SpanX(*item->coll);
                // Height and width must fit the same surface. With a top at 2 reaching from -1 to
                // 1, an item at y 2 spanning -0.4 to 0.4 fits, while one spanning 0.8 to 1.2 does
                // not.
                bool standsOnASurface = false;
                for (const auto& area : holder->platforms) {
                    for (const Engine::Transform* surface : area->Children()) {
                        const auto* box = surface->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
                        // Children of a platform without a box collider are no surface to stand
                        // on.
                        if (!box) continue;
                        const Span extent = SpanX(*box);
                        standsOnASurface = standsOnASurface || (std::abs(TopOf(*box) - at.y) < NEAR &&
                                                                width.low >= extent.low && width.high <= extent.high);
                    }
                }
                EXPECT_TRUE(standsOnASurface) << where << " at " << at.x << "," << at.y;
                ++onSurfaces;
            }
        }
        LeaveScene();
    }
    EXPECT_GE(onSurfaces, 10);
    EXPECT_GE(onPoints, 2);
}

// The children the platforms, hangers and bins look up are found in every place, without a warning.
TEST_F(PackedScenesTest, EveryDestinationFindsItsAreasAndAnchorsWithoutAComplaint) {
    StartPackedGame(PLAY_PACKED_DATA_DIR);
    std::map<std::string, int> destinations;
    LogCapture log;
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        for (BaseItem* item : LiveItems()) {
            const auto& kind = item->itemData();
            const std::string where = std::to_string(mapId) + " " + kind.id;
            if (kind.canPlaceTypes) {
                EXPECT_FALSE(item->platforms.empty()) << where;
                if (kind.placeAttachType != GameConst::ATTACH_TYPE_NORMAL) {
                    EXPECT_EQ(NameOf(item->GetPlacePoint()), "Point") << where;
                }
                ++destinations[kind.id];
            }
            if (kind.scriptType == ItemScriptTypeConst::TRASHCAN) {
                EXPECT_EQ(NameOf(item->GetDestroyPoint()), "DestroyPoint") << where;
                ++destinations[kind.id];
            }
        }
        LeaveScene();
    }
    EXPECT_EQ(Problems(log), "");
    // The lookup gives 0 for a kind that was never met, so a destination missing from all places
    // fails here.
    for (const char* id : {"trashcan", "coathook", "sidetable", "shelf", "pond"}) {
        EXPECT_GE(destinations[id], 1) << id;
    }
}

// Each destination in a place takes the loose things meant for it and refuses the others.
TEST_F(PackedScenesTest, TheDestinationsTakeTheThingsMeantForThem) {
    struct Offer {
        int mapId;
        const char* destination;
        const char* thing;
        bool taken;
    };
    // Rows of one place stand together, because the loop builds a scene whenever the place changes
    // from the row before.
    const Offer offers[] = {
        {1, "coathook", "bag", true},   {1, "coathook", "duck", false}, {1, "sidetable", "ball", true},
        {1, "sidetable", "bag", false}, {1, "shelf", "duck", true},     {1, "shelf", "bag", false},
        {5, "pond", "duck", true},      {5, "pond", "ball", true},      {5, "pond", "stone", true},
    };
    StartPackedGame(PLAY_PACKED_DATA_DIR);
    // Place ids start at 1, so 0 stands for no scene built yet and nothing to leave.
    int builtMap = 0;
    for (const Offer& offer : offers) {
        if (offer.mapId != builtMap) {
            if (builtMap != 0) LeaveScene();
            ASSERT_TRUE(BuildScene(offer.mapId)) << offer.mapId;
            builtMap = offer.mapId;
        }
        // Looked up anew for each offer, after the right scene is up, so no pointer is carried
        // from one scene into the next.
        const BaseItem* destination = ItemOfKind(offer.destination);
        const BaseItem* thing = ItemOfKind(offer.thing);
        ASSERT_TRUE(destination && thing) << offer.mapId << " " << offer.destination << " " << offer.thing;
        EXPECT_EQ(destination->CanPlaceItem(thing), offer.taken) << offer.destination << " " << offer.thing;
    }
    LeaveScene();
}

}  // namespace
}  // namespace ContentTests
