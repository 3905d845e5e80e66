/*
 * Drops an adult and a child character on seats, beds, the storage box and the bare floor, then
 * checks what holds them, where they come to rest and how they return after a save. The fixture's
 * constructor describes the kinds and their model children, SetUp places them in a scene, and Drop
 * fills the contact lists by hand before it runs the check that picks a holder. Tests that loop
 * over cases keep using the same characters, so each pass has to release its character and undo
 * what it left behind before the next one starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/items/character/CharacterItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"
#include "tests/support/WorldBox.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;
using SitType = Main::Model::ItemData::SIT_TYPE;
using Json = nlohmann::ordered_json;

constexpr float BED_HEIGHT = 0.6f;
// Off the bed's middle on both axes, so a character that stays at the bed's own position cannot
// pass for one laid on the point.
constexpr Engine::Vector2 LIE_POINT{0.8f, 0.1f};
constexpr Engine::Vector2 SIT_POINT{0, 0.2f};
// Differs from SIT_POINT's 0.2 by 0.05, far more than the 1e-4 tolerance, so a bench that seated
// by its point instead of its surface would fail.
constexpr float BENCH_SURFACE_Y = 0.25f;

// The JSON library turns a braced list into an object when each element is a pair led by a string,
// and into an array otherwise. The outer lists therefore become objects, while {width, height}
// becomes a two-number array.
Json Collider(float width, float height, bool trigger) {
    return {{"type", "BoxCollider2D"}, {"fields", {{"size", {width, height}}, {"isTrigger", trigger}}}};
}

// The result is a plain object, so a caller can add further keys such as "layer" or "components"
// to the child afterwards.
Json At(const std::string& name, Engine::Vector2 point) {
    return {{"name", name}, {"transform", {{"position", {point.x, point.y, 0}}}}};
}

// Seats of each sit type and one of no known type, beds of each lie type, one of no known type and a platform
// that is no bed. A bed's "Platform" area is at its model's centre, 0.3 above its origin.
class CharacterDropTest : public TestSupport::CharacterTestWorld {
protected:
    // Runs before SetUp, so the kinds and their model children are in place by the time the scene
    // is built from them.
    CharacterDropTest() {
        const std::pair<const char*, std::uint8_t> seats[] = {{"seat", static_cast<std::uint8_t>(SitType::Point)},
                                                              {"stool", static_cast<std::uint8_t>(SitType::PointLocal)},
                                                              {"bench", static_cast<std::uint8_t>(SitType::Platform)},
                                                              {"oddseat", 7}};
        for (const auto& [id, sitType] : seats) {
            ItemData& seat = AddKind(id, 0, id, 0.8f);
            // Set for "oddseat" too, so it is its sit type, not a missing permission to sit, that
            // sets it apart from the others.
            seat.canSit = true;
            seat.sitType = sitType;
            // Json::array keeps a single child a list; the bench relies on this when its surface
            // is appended below. The bench has a sit point as well, which shows that a platform
            // seat ignores it.
            modelChildren[id] = Json::array({At("SitPoint", SIT_POINT)});
        }
        // The node is the collider's centre: 0.25 - 0.05 = 0.2, and half of the 0.1 height above
        // that puts the top edge at 0.25, which is BENCH_SURFACE_Y.
        Json surface = At("Seat", {0, BENCH_SURFACE_Y - 0.05f});
        surface["layer"] = BaseItem::PHYSICS_LAYER_PLATFORM_SURFACE;
        surface["components"] = Json::array({Collider(2, 0.1f, false)});
        modelChildren["bench"].push_back(surface);
        const std::pair<const char*, std::uint8_t> beds[] = {{"bedleft", 1},    {"bedright", 2}, {"bedcentre", 3},
                                                             {"bedcentreb", 4}, {"oddbed", 9},   {"flatbed", 0}};
        for (const auto& [id, lieType] : beds) {
            AddKind(id, 0, id, BED_HEIGHT).lieType = lieType;
            Json area = At("Platform", {0, 0});
            area["components"] = Json::array({Collider(2, 0.4f, true)});
            modelChildren[id] = Json::array({area, At("LiePoint", LIE_POINT)});
        }
    }

    void SetUp() override {
        Json placements = {Placement("adult", 0, FLOOR_TOP), Placement("kid", 3, FLOOR_TOP)};
        // Holders stand 5 apart from x = 10 (the seat at 10, the stool at 15, the left bed at 30),
        // well beyond the 2 wide bench surface and bed areas, so neighbours do not overlap.
        float x = 10;
        for (const char* id : {"seat", "stool", "bench", "oddseat", "bedleft", "bedright", "bedcentre", "bedcentreb",
                               "oddbed", "flatbed"}) {
            placements.push_back(Placement(id, x, FLOOR_TOP));
            x += 5;
        }
        BuildCharacters(placements);
    }

    // Released at the point with these seats under its legs and these platforms under it, then left to settle.
    void Drop(CharacterItem* character, Engine::Vector2 at, const std::vector<const char*>& leftSeats,
              const std::vector<const char*>& rightSeats, const std::vector<const char*>& beds) {
        character->SetPosition(at.x, at.y);
        // The order of the ids is the order in which the leg offers its seats, and the tests
        // depend on it. Entries are appended, so whatever an earlier drop left in a list comes
        // first.
        for (const char* id : leftSeats) character->leftLeg->AddTargetItem(ItemOfKind(id));
        for (const char* id : rightSeats) character->rightLeg->AddTargetItem(ItemOfKind(id));
        for (const char* id : beds) character->platformColls.push_back(AreaContact(ItemOfKind(id)));
        // Called only once the position and all the lists are set, since the choice of a holder
        // depends on both. The frames after it let the fall or the landing finish before a test
        // reads the position.
        character->CheckColls();
        Frames(90);
    }

    // The child must exist in the model, as the result of Find is used unchecked. The depth is
    // dropped because the tests compare only x and y.
    static Engine::Vector2 WorldOf(BaseItem* item, const char* child) {
        return item->model->Find(child)->GetPosition().XY();
    }
};

// Each row offers more holders than it needs, so a wrong order of choice shows up as a wrong
// parent. In the third row "oddseat" refuses, and neither "seat" behind it nor "stool" under the
// right leg is tried, so the bed gets the character.
TEST_F(CharacterDropTest, OnlyTheFirstSeatOfTheLeftLegIsTriedThenTheBedsAndTheGround) {
    struct Case {
        const char* name;
        std::vector<const char*> left;
        std::vector<const char*> right;
        std::vector<const char*> beds;
        // Null stands for the ground: no parent item, and a y equal to the floor's top.
        const char* landsOn;
        AttachType type;
    };
    const Case cases[] = {
        {"the left leg's first seat", {"seat", "stool"}, {"bench"}, {"bedleft"}, "seat", AttachType::Sit},
        {"the right leg's when the left has none", {}, {"stool", "seat"}, {"bedleft"}, "stool", AttachType::Sit},
        {"no other seat after a refusal", {"oddseat", "seat"}, {"stool"}, {"bedleft"}, "bedleft", AttachType::LieLeft},
        {"a bed of no lie type, then one of no known lie type, is passed over",
         {},
         {},
         {"flatbed", "oddbed", "bedright"},
         "bedright",
         AttachType::LieRight},
        {"the ground", {"oddseat"}, {}, {"oddbed"}, nullptr, AttachType::None},
    };
    CharacterItem* adult = Character("adult");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The x stays where the previous case ended, because the lists and not the nearness of an
        // item name the candidates. Only the height is set anew.
        Drop(adult, {adult->GetPosition().x, 3}, c.left, c.right, c.beds);
        BaseItem* expected = c.landsOn ? ItemOfKind(c.landsOn) : nullptr;
        EXPECT_EQ(adult->parentItem.Get(), expected);
        EXPECT_EQ(adult->attachType, c.type);
        if (!expected) {
            EXPECT_NEAR(adult->GetPosition().y, FLOOR_TOP, 1e-4f);
        }
        if (BaseItem* parent = adult->parentItem.Get()) parent->ReleaseAttachItem(adult);
        // Without this the old candidates would still lead the lists: after the first row the left
        // leg would go on offering "seat", and the second row could never reach the right leg's
        // "stool".
        adult->leftLeg->targetList.clear();
        adult->rightLeg->targetList.clear();
        adult->platformColls.clear();
        adult->ChangeAnimation(Character::CharacterAnimator::AnimName::Idle);
    }
}

// The height of the bed's area is the limit, and it is inclusive: 0.05 below it the character
// falls to the floor, exactly at it the bed takes the character.
TEST_F(CharacterDropTest, ABedAboveTheCharacterIsPassedOver) {
    CharacterItem* adult = Character("adult");
    BaseItem* bed = ItemOfKind("bedleft");
    const float areaY = bed->model->Find("Platform")->GetPosition().y;
    Drop(adult, {bed->GetPosition().x, areaY - 0.05f}, {}, {}, {"bedleft"});
    EXPECT_EQ(adult->parentItem.Get(), nullptr);
    EXPECT_NEAR(adult->GetPosition().y, FLOOR_TOP, 1e-4f);

    Drop(adult, {bed->GetPosition().x, areaY}, {}, {}, {"bedleft"});
    EXPECT_EQ(adult->parentItem.Get(), bed);
}

// An adult lands on the lie point itself. A child is shifted by the bed's lie type: 0.305 to the
// left or right on the side beds, 0.742 up on both centre beds. With a lie point at x = 30.8, the
// child on the left bed ends at 30.495.
TEST_F(CharacterDropTest, ALaidDownCharacterLandsOnTheLiePointAndAChildBesideItByItsPose) {
    struct Case {
        const char* who;
        const char* bed;
        Engine::Vector2 offset;
    };
    const Case cases[] = {
        {"adult", "bedleft", {0, 0}},     {"adult", "bedcentre", {0, 0}},    {"kid", "bedleft", {-0.305f, 0}},
        {"kid", "bedright", {0.305f, 0}}, {"kid", "bedcentre", {0, 0.742f}}, {"kid", "bedcentreb", {0, 0.742f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " on " + c.bed);
        CharacterItem* character = Character(c.who);
        BaseItem* bed = ItemOfKind(c.bed);
        // Let go 0.5 left of the bed while the lie point is 0.8 right of it, so the character has
        // to be moved 1.3 sideways and cannot be right by staying at its release x.
        Drop(character, {bed->GetPosition().x - 0.5f, 2}, {}, {}, {c.bed});
        // Ends the test on a wrong holder, since the position checks and the release below make
        // sense only for a character that this bed holds.
        ASSERT_EQ(character->parentItem.Get(), bed);
        const Engine::Vector2 expected = WorldOf(bed, "LiePoint") + c.offset;
        EXPECT_NEAR(character->GetPosition().x, expected.x, 1e-4f);
        EXPECT_NEAR(character->GetPosition().y, expected.y, 1e-4f);
        EXPECT_EQ(character->face->state, Character::Face::State::Sleep);
        bed->ReleaseAttachItem(character);
        character->platformColls.clear();
        character->ChangeAnimation(Character::CharacterAnimator::AnimName::Idle);
    }
}

// Turned onto its side, the figure lies centred over the lie point (a child beside it), on the line through it,
// whichever way it faced when it was let go.
TEST_F(CharacterDropTest, AFigureLaidOnItsSideRestsOnTheLineThroughTheLiePointWhicheverWayItFaces) {
    struct Case {
        const char* who;
        const char* bed;
        bool facesFront;
        float offsetX;
    };
    const Case cases[] = {
        {"adult", "bedleft", true, 0},      {"adult", "bedleft", false, 0},    {"adult", "bedright", false, 0},
        {"kid", "bedleft", false, -0.305f}, {"kid", "bedright", true, 0.305f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " on " + c.bed + (c.facesFront ? "" : " facing back"));
        CharacterItem* character = Character(c.who);
        BaseItem* bed = ItemOfKind(c.bed);
        character->FlipHorizontal(c.facesFront);
        Drop(character, {bed->GetPosition().x, 2}, {}, {}, {c.bed});
        ASSERT_EQ(character->parentItem.Get(), bed);
        // As the release does after the drop.
        character->PlayDragRotateAnim(true);
        // The turn is animated, so the box is measured only after it has had time to end.
        Frames(90);
        const TestSupport::WorldBox figure = TestSupport::WorldBoxOf(*character->coll);
        const Engine::Vector2 liePoint = WorldOf(bed, "LiePoint");
        // It is the figure's lower edge, not its centre, that lies on the line. Sideways it is the
        // centre that counts, plus the child's offset.
        EXPECT_NEAR(figure.min.y, liePoint.y, 1e-3f);
        EXPECT_NEAR(figure.CentreX(), liePoint.x + c.offsetX, 1e-3f);
        // On its side the figure is as wide as its collider is tall; an upright one would show the
        // collider's width here instead.
        EXPECT_NEAR(figure.max.x - figure.min.x, character->coll->GetSize().y, 1e-3f);
        bed->ReleaseAttachItem(character);
        character->platformColls.clear();
        character->ChangeAnimation(Character::CharacterAnimator::AnimName::Idle);
        // Played once more now that no bed holds the character, and run to its end, so the next
        // case does not start in the middle of a turn.
        character->PlayDragRotateAnim(true);
        Frames(90);
    }
}

TEST_F(CharacterDropTest, EachKindOfSeatSeatsTheCharacterItsWay) {
    struct Case {
        const char* who;
        const char* seat;
        float sitY;
    };
    const Case cases[] = {{"adult", "seat", CharacterItem::ADULT_SIT_Y},
                          {"kid", "seat", CharacterItem::CHILD_SIT_Y},
                          {"adult", "stool", CharacterItem::ADULT_SIT_Y},
                          {"kid", "bench", CharacterItem::CHILD_SIT_Y}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " on " + c.seat);
        CharacterItem* character = Character(c.who);
        BaseItem* seat = ItemOfKind(c.seat);
        // The 0.3 tells the two ways of seating apart: a point seat must pull the character back
        // to its point, while the bench must keep this x, which is still over its surface of 1 to
        // either side.
        const Engine::Vector2 start{seat->GetPosition().x + 0.3f, 3};
        Drop(character, start, {c.seat}, {}, {});
        ASSERT_EQ(character->parentItem.Get(), seat);
        EXPECT_EQ(character->animator->animName, Character::CharacterAnimator::AnimName::Sit);
        const Engine::Vector2 at = character->GetPosition().XY();
        if (seat->itemData().sitType == static_cast<std::uint8_t>(SitType::Platform)) {
            // Onto the seat's surface below the point it was let go, its sit height lower.
            EXPECT_NEAR(at.x, start.x, 1e-4f);
            EXPECT_NEAR(at.y, seat->GetPosition().y + seat->originalModelOffsetY + BENCH_SURFACE_Y - c.sitY, 1e-4f);
        } else {
            const Engine::Vector2 point = WorldOf(seat, "SitPoint");
            EXPECT_NEAR(at.x, point.x, 1e-4f);
            EXPECT_NEAR(at.y, point.y - c.sitY, 1e-4f);
        }
        // For this sit type the saved record is checked too: it must hold the position in the
        // scene, not an offset from the seat.
        if (seat->itemData().sitType == static_cast<std::uint8_t>(SitType::PointLocal)) {
            EXPECT_NEAR(character->archiveData->x, at.x, 1e-4f);
            EXPECT_NEAR(character->archiveData->y, at.y, 1e-4f);
        }
        seat->ReleaseAttachItem(character);
        character->leftLeg->targetList.clear();
        character->ChangeAnimation(Character::CharacterAnimator::AnimName::Idle);
    }
}

// The box wins over a seat and a bed offered in the same drop. It holds the character through its
// item transform and the archived layer, not as a parent item, hence the null parent.
TEST_F(CharacterDropTest, TouchingTheStorageBoxPutsTheCharacterInIt) {
    CharacterItem* adult = Character("adult");
    Engine::Transform* area = GetScene()->storageBox->floor->Find("Area");
    adult->storageBoxColls.emplace_back(area->GetGameObject()->GetComponent<Engine::BoxCollider2D>());
    Drop(adult, {1, 3}, {"seat"}, {}, {"bedleft"});
    EXPECT_EQ(adult->parentItem.Get(), nullptr);
    EXPECT_EQ(adult->archiveData->layer, Scene::LAYER_STORAGE_BOX);
    EXPECT_EQ(adult->GetTransform()->GetParent(), GetScene()->storageBox->itemTrans.Get());
}

// Restored from the save, a seated or lying character hangs where its seat or bed and its kind put it.
TEST_F(CharacterDropTest, ASeatedOrLyingCharacterComesBackOnItsSeatOrBedAfterASave) {
    struct Case {
        const char* who;
        const char* holder;
        AttachType type;
        const char* point;
        Engine::Vector2 local;
        // In degrees: a quarter turn for the left bed, three quarters for the right one, none for
        // seats and the centre bed.
        int angle;
    };
    const Case cases[] = {
        {"adult", "seat", AttachType::Sit, "SitPoint", {0, -CharacterItem::ADULT_SIT_Y}, 0},
        {"kid", "stool", AttachType::Sit, "SitPoint", {0, -CharacterItem::CHILD_SIT_Y}, 0},
        {"adult", "bedleft", AttachType::LieLeft, "LiePoint", {0, 0}, 90},
        {"kid", "bedleft", AttachType::LieLeft, "LiePoint", {-0.305f, 0}, 90},
        {"kid", "bedright", AttachType::LieRight, "LiePoint", {0.305f, 0}, 270},
        {"kid", "bedcentreb", AttachType::LieCenterB, "LiePoint", {0, 0.742f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " on " + c.holder);
        // Seated where a drop puts it; the lying ones are left where they stand, as the restore places them itself.
        CharacterItem* before = Character(c.who);
        ASSERT_TRUE(ItemOfKind(c.holder)->AttachItem(before, DepthType::Front, c.type, c.type == AttachType::Sit));
        LeaveScene();
        ASSERT_TRUE(BuildScene(1));
        // Both are looked up again, as the pointers taken earlier belong to the scene that was
        // left.
        CharacterItem* character = Character(c.who);
        BaseItem* holder = ItemOfKind(c.holder);
        ASSERT_EQ(character->parentItem.Get(), holder);
        EXPECT_EQ(character->attachType, c.type);
        EXPECT_EQ(character->GetTransform()->GetParent(), holder->model->Find(c.point));
        EXPECT_NEAR(character->GetTransform()->GetLocalPosition().x, c.local.x, 1e-4f);
        EXPECT_NEAR(character->GetTransform()->GetLocalPosition().y, c.local.y, 1e-4f);
        EXPECT_NEAR(character->GetTransform()->GetLocalRotationZ(), static_cast<float>(c.angle), 1e-3f);
        holder->ReleaseAttachItem(character);
        character->ChangeAnimation(Character::CharacterAnimator::AnimName::Idle);
        // A side bed leaves the character at 90 or 270 degrees, and the next case goes on in this
        // same scene.
        character->ResetAngle();
    }
}

}  // namespace
}  // namespace Game::Component
