/*
 * Checks how a character's record becomes sprites, positions and colours on its tree of renderers,
 * and how later calls change them. LimbRows and DressedRows build the expected rows for a fully
 * dressed adult or child, and ExpectShown compares such rows with the renderers found by path. The
 * fixture builds one adult, one child, a hat and glasses, and the tests then call the dressing,
 * height and face methods on those characters directly. Where a test loops over cases on the same
 * character, each case has to set or undo what the one before it left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/items/character/CharacterItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using Engine::LogCapture;
using Main::Model::Color32;

// One renderer, below "Model", and what the record put there.
struct Shown {
    std::string path;
    std::string sprite;
    float x;
    float y;
};

// An empty sprite name in a row means that the renderer must show nothing. A path without a
// renderer ends the helper at that row, so later rows go unchecked, and the trace tells which path
// it was.
void ExpectShown(CharacterItem* character, const std::vector<Shown>& rows) {
    for (const Shown& row : rows) {
        SCOPED_TRACE(row.path);
        Engine::SpriteRenderer* renderer = TestSupport::CharacterTestWorld::RendererAt(character, row.path);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(TestSupport::CharacterTestWorld::SpriteName(renderer), row.sprite);
        EXPECT_FLOAT_EQ(renderer->GetTransform()->GetLocalPosition().x, row.x);
        EXPECT_FLOAT_EQ(renderer->GetTransform()->GetLocalPosition().y, row.y);
    }
}

// Builds the names from prefix and side. For "child_" and "Left" the sleeve is "child_tops1_l",
// giving "child_tops1_lu" at 0.1, 0.1 on the upper arm and "child_tops1_ll" at 0.2, 0.2 on the
// lower.
std::vector<Shown> LimbRows(const std::string& prefix, const std::string& side, bool adult) {
    const std::string arm = "Body/" + side + "Hand/UpperArm";
    const std::string leg = "Body/" + side + "Leg/UpperLeg";
    const std::string limb = prefix + (side == "Left" ? "left" : "right");
    const std::string sleeve = prefix + "tops1_" + (side == "Left" ? "l" : "r");
    const std::string trouser = prefix + "pants1_" + (side == "Left" ? "l" : "r");
    // The offsets differ by side and by upper or lower part, so a mix-up of either shows as a
    // wrong position.
    const float near = side == "Left" ? 0.1f : 0.3f;
    const float far = side == "Left" ? 0.2f : 0.4f;
    std::vector<Shown> rows = {
        {arm, limb + "UpperArm1_s", 0.1f, 0.2f},       {arm + "/LowerArm", limb + "LowerArm1_s", 0.1f, 0.2f},
        {arm + "/Clothing", sleeve + "u", near, near}, {arm + "/LowerArm/Clothing", sleeve + "l", far, far},
        {leg, limb + "UpperLeg1_s", 0.1f, 0.2f},       {leg + "/Clothing", trouser + "u", near, near}};
    // A child's leg is a single piece, so the rows for the lower leg, its trouser and the shoe are
    // for adults alone.
    if (!adult) return rows;
    const bool left = side == "Left";
    // The shoe names carry no prefix, and a shoe takes its x from near and its y from far: 0.1,
    // 0.2 on the left and 0.3, 0.4 on the right.
    for (const Shown& row : std::vector<Shown>{{leg + "/LowerLeg", limb + "LowerLeg1_s", 0.1f, 0.2f},
                                               {leg + "/LowerLeg/Clothing", trouser + "l", far, far},
                                               {leg + "/LowerLeg/Shoe", left ? "shoe1_l" : "shoe1_r", near, far}}) {
        rows.push_back(row);
    }
    return rows;
}

// Lists the parts both kinds share, then what adults have besides, then the limbs of both sides.
// The prefix is empty for an adult and "child_" for a child.
std::vector<Shown> DressedRows(const std::string& prefix, bool adult) {
    std::vector<Shown> rows = {{"Body", prefix + "body1_s", 0.1f, 0.2f},
                               {"Body/Head", prefix + "head1_s", 0.1f, 0.2f},
                               {"Body/Tops", prefix + "tops1", 0.1f, 0.2f},
                               {"Body/Tops/Back", prefix + "tops1_back", 0.3f, 0.4f},
                               {"Body/Head/FrontHair", prefix + "frontHair1_s", 0, 0.1f},
                               {"Body/Head/BackHair", prefix + "backHair1_s", 0, 0.1f},
                               {"Body/Head/Face/Brow", prefix + "brow1_s", 0.1f, 0.2f},
                               {"Body/Head/Face/Eye", prefix + "eye1_s", 0.1f, 0.2f},
                               {"Body/Head/Face/Nose", prefix + "nose1_s", 0.1f, 0.2f},
                               {"Body/Head/Face/Mouth", prefix + "mouth1_s", 0.1f, 0.2f},
                               {"Body/Head/Face/Feature", prefix + "feature1_s", 0.1f, 0.2f}};
    // The child has no rows here because pants of the body and the logo are checked on adults
    // only.
    if (adult) {
        rows.push_back({"Body/Pants", "pants1", 0.1f, 0.2f});
        rows.push_back({"Body/Pants/Back", "pants1_back", 0.3f, 0.4f});
        // There are no logo sprites.
        rows.push_back({"Body/Tops/Icon", "", 0, 0});
    }
    for (const char* side : {"Left", "Right"}) {
        for (const Shown& row : LimbRows(prefix, side, adult)) rows.push_back(row);
    }
    return rows;
}

class CharacterDressTest : public TestSupport::CharacterTestWorld {
protected:
    // The two offsets feed the height test: the hat's top comes to 0.2 + 0.5 = 0.7 and that of the
    // glasses to 1.0 + 0.5 = 1.5.
    CharacterDressTest() {
        AddKind("hat", 0, "hat", 0.5f).putHeadY = 0.2f;
        AddKind("glasses", 0, "glasses", 0.5f).putFaceY = 1.0f;
    }

    void SetUp() override {
        BuildCharacters(
            {Placement("adult", 4, 1), Placement("kid", 8, 1), Placement("hat", 12, 1), Placement("glasses", 14, 1)});
    }
};

TEST_F(CharacterDressTest, TheRecordDressesEveryPartFromItsRows) {
    ExpectShown(Character("adult"), DressedRows("", true));
    ExpectShown(Character("kid"), DressedRows("child_", false));
}

// Both characters have the same colours in their records, so one loop serves for both, with a
// sample of upper and lower limbs from either side.
TEST_F(CharacterDressTest, TheBodyColourTintsTheSkinAndTheHairColourTheHair) {
    for (const char* id : {"adult", "kid"}) {
        SCOPED_TRACE(id);
        CharacterItem* character = Character(id);
        for (const char* skin : {"Body", "Body/Head", "Body/LeftHand/UpperArm", "Body/RightHand/UpperArm/LowerArm",
                                 "Body/LeftLeg/UpperLeg"}) {
            EXPECT_EQ(RendererAt(character, skin)->GetColor(), BODY_COLOR.ToColor()) << skin;
        }
        for (const char* hair : {"Body/Head/FrontHair", "Body/Head/BackHair"}) {
            EXPECT_EQ(RendererAt(character, hair)->GetColor(), HAIR_COLOR.ToColor()) << hair;
        }
        EXPECT_EQ(character->GetBodyColor(), BODY_COLOR);
    }
}

// The colour channels alone decide: black counts as no tint whatever its alpha, while a red of 1
// is already a tint and is shown as it is.
TEST_F(CharacterDressTest, AnUntintedHeadFollowsTheBodyColour) {
    struct Case {
        const char* name;
        Color32 tint;
        Color32 shown;
    };
    const Case cases[] = {
        {"no tint", {0, 0, 0, 255}, BODY_COLOR},
        {"black with any alpha is no tint", {0, 0, 0, 17}, BODY_COLOR},
        {"a tint", {10, 20, 30, 255}, {10, 20, 30, 255}},
        {"a red tint", {1, 0, 0, 255}, {1, 0, 0, 255}},
    };
    CharacterItem* adult = Character("adult");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InitHeadColor works from the field, so the field has to be set first.
        adult->headColor = c.tint;
        adult->InitHeadColor();
        EXPECT_EQ(RendererAt(adult, "Body/Head")->GetColor(), c.shown.ToColor());
    }
}

// The height is the greatest of the candidates, not their sum. With hair shown, the hat at HEAD_Y
// + 0.7 stays below the hair and changes nothing; with the hair hidden, the same hat decides the
// height.
TEST_F(CharacterDressTest, TheHeightIsTheTallestOfBodyHairAndWornItems) {
    struct Case {
        const char* name;
        const char* character;
        bool hairShown;
        int hairId;
        const char* worn;
        BaseItem::AttachType wearing;
        float height;
    };
    using AttachType = BaseItem::AttachType;
    // Hair tops lie 0.6 above their node, 1.1 for back hair 2; the hat reaches 0.2 + 0.5 above the
    // head node and the glasses 1.0 + 0.5, scaled by the child's head attach point.
    const Case cases[] = {
        {"adult without hair", "adult", false, 1, nullptr, AttachType::None, 2.9f},
        {"child without hair", "kid", false, 1, nullptr, AttachType::None, 1.86f},
        {"adult hair", "adult", true, 1, nullptr, AttachType::None, HEAD_Y + FRONT_HAIR_Y + 0.6f},
        {"the taller back hair", "adult", true, 2, nullptr, AttachType::None, HEAD_Y + FRONT_HAIR_Y + 1.1f},
        {"a hat below the hair", "adult", true, 1, "hat", AttachType::PutHead, HEAD_Y + FRONT_HAIR_Y + 0.6f},
        {"a hat on hidden hair", "adult", false, 1, "hat", AttachType::PutHead, HEAD_Y + 0.7f},
        {"glasses", "adult", false, 1, "glasses", AttachType::PutFace, HEAD_Y + 1.5f},
        {"a child's hat", "kid", false, 1, "hat", AttachType::PutHead, HEAD_Y + 0.7f * CHILD_HEAD_ATTACH_SCALE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterItem* character = Character(c.character);
        // Hair is set anew in every case because the characters are reused; otherwise back hair 2
        // from one row would still count in the next.
        character->SetHairVisible(c.hairShown);
        character->SetHair(c.hairId);
        BaseItem* worn = c.worn ? ItemOfKind(c.worn) : nullptr;
        if (worn) {
            ASSERT_TRUE(character->AttachItem(worn, DepthType::Front, c.wearing, false));
        }
        // Called after both hair and worn item are in place, since the result depends on both.
        character->CalculateHeight();
        EXPECT_NEAR(character->characterHeight, c.height, 1e-5f);
        // Taken off again so that it does not add to the height in the next case.
        if (worn) character->ReleaseAttachItem(worn);
    }
}

// Slot 0 of the eyes holds the normal sprite and the later slots hold the states. The slots are
// filled before any state is shown, which is why they can be checked first.
TEST_F(CharacterDressTest, TheFaceLoadsItsStateSpritesOnceAndShowsThemWhenIll) {
    CharacterItem* adult = Character("adult");
    Character::Face& face = *adult->face;
    EXPECT_EQ(face.eyeSprites[1].sprite->GetName(), "eyeClose_s");
    EXPECT_EQ(face.eyeSprites[2].sprite->GetName(), "eyeHappy_s");
    EXPECT_EQ(face.mouthSprites[1].sprite->GetName(), "mouthOpen_s");
    EXPECT_EQ(face.browSprites[1].sprite->GetName(), "browIll_s");

    // Despite its name this call sets the state, and it redraws eyes, brow and mouth at once.
    face.IsIll(true);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eyeIll_s");
    EXPECT_EQ(SpriteName(face.browSprite.Get()), "browIll_s");
    EXPECT_EQ(SpriteName(face.mouthSprite.Get()), "mouthIll_s");
    // An ill character still opens its mouth.
    face.mouthState = Character::Face::MouthState::Open;
    // Redraws the mouth from mouthState; here the open mouth wins over the ill one.
    face.ResetMouth();
    EXPECT_EQ(SpriteName(face.mouthSprite.Get()), "mouthOpen_s");
    face.IsIll(false);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eye1_s");

    // Id 0 empties the normal eyes and draws none at once; the state sprites stay.
    face.SetEye(0, "");
    EXPECT_FALSE(face.eyeSprites[0].sprite);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "");
    EXPECT_EQ(face.eyeSprites[1].sprite->GetName(), "eyeClose_s");
    // Redrawing must not bring the old eyes back, because the normal slot is now empty.
    face.ResetEye();
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "");
}

TEST_F(CharacterDressTest, AnIllRecordStartsWithTheIllFace) {
    // A 1 in intParam1 marks the record as ill, and the face shows it without a further call.
    CharacterItem* ill = AddCharacter("adult", 6, 1, [](auto& record) { record.intParam1 = 1; });
    ASSERT_NE(ill, nullptr);
    EXPECT_TRUE(ill->isIll);
    EXPECT_EQ(SpriteName(ill->face->eyeSprite.Get()), "eyeIll_s");
    EXPECT_FALSE(Character("kid")->isIll);
}

// Three kinds of gap behave differently. A missing back or sleeve clears the sprite but leaves the
// position of tops 1, a missing right shoe keeps the old shoe, and id 0 clears sprite and position
// alike.
TEST_F(CharacterDressTest, ATopsWithoutBackBaresTheBackAndAOneSidedPairKeepsTheOtherShoe) {
    CharacterItem* adult = Character("adult");
    adult->InitTops(2);
    adult->InitShoes(2);
    // The back stays at 0.3, 0.4 and the lower right sleeve at 0.4, 0.4, both left over from tops
    // 1, while the parts that tops 2 does have move to its own offsets.
    ExpectShown(adult, {{"Body/Tops", "tops2", 0.5f, 0.5f},
                        {"Body/Tops/Back", "", 0.3f, 0.4f},
                        {"Body/RightHand/UpperArm/Clothing", "tops2_ru", 0.3f, 0.3f},
                        // An empty sleeve shows nothing and stays where it was.
                        {"Body/RightHand/UpperArm/LowerArm/Clothing", "", 0.4f, 0.4f},
                        {"Body/LeftLeg/UpperLeg/LowerLeg/Shoe", "shoe2_l", 0.5f, 0.6f},
                        {"Body/RightLeg/UpperLeg/LowerLeg/Shoe", "shoe1_r", 0.3f, 0.4f}});
    // Taking the clothes off with id 0 also moves the renderers back to 0, 0, unlike the empty
    // parts above.
    adult->InitTops(0);
    adult->InitPants(0);
    ExpectShown(adult, {{"Body/Tops", "", 0, 0},
                        {"Body/Tops/Back", "", 0, 0},
                        {"Body/Pants", "", 0, 0},
                        {"Body/LeftHand/UpperArm/Clothing", "", 0, 0},
                        {"Body/LeftLeg/UpperLeg/LowerLeg/Clothing", "", 0, 0}});
}

// Body 7 has no record, so the first call clears the sprite but still keeps the id. The second
// call sees the same id and does nothing.
TEST_F(CharacterDressTest, TheIdAlreadySetChangesNothingEvenAfterAMissingRecord) {
    CharacterItem* adult = Character("adult");
    Engine::SpriteRenderer* bodySprite = RendererAt(adult, "Body");
    {
        // Confined to this block, so that whatever the first call logs stays out of the second
        // capture.
        LogCapture log;
        adult->InitBody(7, BODY_COLOR);
        EXPECT_EQ(SpriteName(bodySprite), "");
    }
    // A marker sprite: had the second call done its work again, this would have been cleared like
    // the sprite before it.
    bodySprite->SetSprite(MakeSprite("painted"));
    LogCapture log;
    adult->InitBody(7, BODY_COLOR);
    EXPECT_EQ(SpriteName(bodySprite), "painted");
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Game::Component
