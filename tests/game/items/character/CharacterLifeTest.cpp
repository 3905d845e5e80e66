/*
 * Checks what eating, illness, cures, blinking and wind do to a character's state, face, hair,
 * sounds and effects. Poison makes a character ill at once, while a pill starts a countdown in
 * waitCure that the frames run down, so the tests feed an item and then step time in quarter
 * seconds. Blinks share the face with the happy look of a cure, which is why the helpers push the
 * blink timer far away until a test wants a blink. The last group repeats the cure for three kinds
 * of character to find where its sparkle appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/items/character/BabyItem.h"
#include "game/items/character/CharacterItem.h"
#include "game/managers/AudioManager.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using Character::Face;
using State = Face::State;
using Json = nlohmann::ordered_json;

// Quarter seconds add up without rounding: four make the second of a cure.
constexpr float QUARTER = 0.25f;
// Far longer than a test here runs, so that a blink does not replace the face being checked.
constexpr float NO_BLINK = 1000;
constexpr float FLOOR_Y = 1;

// A seat that notes what its children tell it.
class ListeningSeat : public BaseItem {
public:
    void OnChildDoThing(BaseItem* item, ChildDoThingType type, BaseItem* parms) override {
        heard.push_back({item, type, parms});
    }
    struct Heard {
        BaseItem* item;
        ChildDoThingType type;
        BaseItem* parms;
    };
    std::vector<Heard> heard;
};

// Says whether the sound has an entry at all, not when it was played, so a test can tell a new
// sound from an old one only if the entry was absent before.
bool Played(const char* sound) { return Manager::AudioManager::Instance()->playTimes.contains(sound); }

// Turns a reading from [0, 360) into a signed angle, so that 350 becomes -10 and can be held
// against a limit on either side.
float Degrees(float readBack) { return readBack > 180 ? readBack - 360 : readBack; }

class CharacterLifeTest : public TestSupport::CharacterTestWorld {
protected:
    // Bread, poison and pill can all be eaten; the poison flag and the type 110 set the latter two
    // apart.
    CharacterLifeTest() {
        AddKind("bread", 0, "bread", 0.3f).canEat = true;
        ItemData& poison = AddKind("poison", 0, "poison", 0.3f);
        poison.canEat = poison.isPoison = true;
        ItemData& pill = AddKind("pill", 0, "pill", 0.2f);
        pill.canEat = true;
        pill.type = 110;
        AddKind("baby", 123, "baby", 1);
        AddKind("statue", 1, "statue", 2);
    }

    void SetUp() override {
        BuildCharacters({Placement("adult", 4, FLOOR_Y), Placement("kid", 8, FLOOR_Y), Placement("statue", 12, 1)});
    }

    // Returns its argument so that it can wrap a lookup. A character built anew arms its own blink
    // timer and has to be calmed again.
    CharacterItem* Calm(CharacterItem* character) {
        character->blinkTime = NO_BLINK;
        return character;
    }
    CharacterItem* Adult() { return Calm(Character("adult")); }

    BaseItem* Food(const std::string& kind) { return AddItemAs<BaseItem>(kind, 20, FLOOR_Y, 0.3f); }
    void Eat(CharacterItem* character, const std::string& kind) { character->EatThings(Food(kind)); }
    // The poison has to come first, because it would cancel a cure that is already pending.
    void FallIllAndTakeAPill(CharacterItem* character) {
        Eat(character, "poison");
        Eat(character, "pill");
    }

    static std::string Eyes(const CharacterItem* character) { return SpriteName(character->face->eyeSprite.Get()); }
};

TEST_F(CharacterLifeTest, APoisonousItemMakesTheCharacterIllAndEveryMealIsChewed) {
    CharacterItem* adult = Adult();
    Eat(adult, "bread");
    EXPECT_FALSE(adult->isIll);
    EXPECT_EQ(adult->face->state, State::Eat);
    EXPECT_TRUE(Played("sound_eat"));

    Eat(adult, "poison");
    EXPECT_TRUE(adult->isIll);
    EXPECT_TRUE(adult->face->isIll);
    EXPECT_EQ(adult->face->state, State::Eat);
    EXPECT_EQ(Eyes(adult), "eyeIll_s");
    EXPECT_EQ(SpriteName(adult->face->browSprite.Get()), "browIll_s");
    EXPECT_EQ(SpriteName(adult->face->mouthSprite.Get()), "mouthIll_s");
    // Eating nothing is allowed and leaves the illness as it was.
    adult->EatThings(nullptr);
    EXPECT_TRUE(adult->isIll);
}

TEST_F(CharacterLifeTest, APillCuresAnIllCharacterOneSecondLaterWithAHappyFaceASoundAndASparkle) {
    CharacterItem* adult = Adult();
    FallIllAndTakeAPill(adult);
    EXPECT_FLOAT_EQ(adult->waitCure, CharacterItem::CURE_TIME);
    // Three frames use 0.75 of the second, so the character is still ill and the next frame brings
    // the cure.
    Frames(3, QUARTER);
    EXPECT_TRUE(adult->isIll);
    EXPECT_FALSE(Played("sound_blink"));
    // A blink due in the same frame comes first; the cure's happy face follows it.
    adult->blinkTime = QUARTER / 2;
    Frames(1, QUARTER);
    EXPECT_FALSE(adult->isIll);
    EXPECT_FALSE(adult->face->isIll);
    EXPECT_EQ(adult->waitCure, 0);
    EXPECT_EQ(adult->face->state, State::Happy);
    EXPECT_EQ(Eyes(adult), "eyeHappy_s");
    EXPECT_EQ(SpriteName(adult->face->mouthSprite.Get()), "mouth1_s");
    EXPECT_TRUE(Played("sound_blink"));
    // The face's own step runs after the cure in that frame, so two seconds end seven frames later.
    Frames(6, QUARTER);
    // The cure frame and these six make 1.75 seconds of the happy face; the seventh reaches 2 and
    // ends it.
    EXPECT_EQ(adult->face->state, State::Happy);
    Frames(1, QUARTER);
    EXPECT_EQ(adult->face->state, State::Default);
}

TEST_F(CharacterLifeTest, TheNextBlinkCutsTheHappyFaceOfACureShort) {
    CharacterItem* adult = Adult();
    FallIllAndTakeAPill(adult);
    Frames(4, QUARTER);
    ASSERT_EQ(adult->face->state, State::Happy);
    // An eighth of a second is shorter than one frame, so the blink falls due in the very next
    // one, long before the two happy seconds are over.
    adult->blinkTime = QUARTER / 2;
    Frames(1, QUARTER);
    EXPECT_EQ(adult->face->state, State::Blink);
}

TEST_F(CharacterLifeTest, ASecondPillRestartsThePendingCure) {
    CharacterItem* adult = Adult();
    FallIllAndTakeAPill(adult);
    Frames(3, QUARTER);
    // A quarter second was left of the first cure. The new pill sets the full second again, so
    // three more frames reach 0.75 and the fourth one cures.
    Eat(adult, "pill");
    Frames(3, QUARTER);
    EXPECT_TRUE(adult->isIll);
    Frames(1, QUARTER);
    EXPECT_FALSE(adult->isIll);
}

TEST_F(CharacterLifeTest, PoisonCancelsThePendingCure) {
    CharacterItem* adult = Adult();
    FallIllAndTakeAPill(adult);
    Frames(2, QUARTER);
    Eat(adult, "poison");
    EXPECT_EQ(adult->waitCure, 0);
    // Two seconds pass, twice the cure time, so a countdown that was still running would have
    // ended and played its sound.
    Frames(8, QUARTER);
    EXPECT_TRUE(adult->isIll);
    EXPECT_FALSE(Played("sound_blink"));
}

TEST_F(CharacterLifeTest, APillClearsAHeadTintWithRedOrGreenAndBlueInIt) {
    // A tint counts as curable when it has blue together with red or green. Blue alone, or red and
    // green without blue, does not start a cure.
    struct Case {
        Color32 tint;
        bool cured;
    };
    const Case cases[] = {
        {{200, 0, 180, 255}, true},  {{0, 200, 180, 255}, true}, {{0, 0, 180, 255}, false},
        {{200, 200, 0, 255}, false}, {{0, 0, 0, 255}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.tint.r) << "," << int(c.tint.g) << "," << int(c.tint.b));
        CharacterItem* adult = Calm(AddCharacter("adult", 3, FLOOR_Y, [&](auto& record) { record.color = c.tint; }));
        ASSERT_NE(adult, nullptr);
        Engine::SpriteRenderer* headSprite = RendererAt(adult, "Body/Head");
        Eat(adult, "pill");
        // The character is not ill in this test, so the tint alone decides whether the countdown
        // starts.
        EXPECT_EQ(adult->waitCure > 0, c.cured);
        Frames(4, QUARTER);
        EXPECT_FALSE(adult->isIll);
        EXPECT_EQ(adult->face->state == State::Happy, c.cured);
        // A cure zeroes the alpha too, so the cleared tint is {0, 0, 0, 0} and not black.
        const Color32 tint = c.cured ? Color32{0, 0, 0, 0} : c.tint;
        EXPECT_EQ(adult->headColor, tint);
        // A black tint is drawn as no tint: {0, 0, 0, 255} stays in headColor, but the head shows
        // BODY_COLOR.
        const bool untinted = c.tint.r == 0 && c.tint.g == 0 && c.tint.b == 0;
        const Color32 drawn = c.cured || untinted ? BODY_COLOR : c.tint;
        EXPECT_EQ(headSprite->GetColor(), drawn.ToColor());
        GetScene()->RemoveItem(adult, true);
        Frames(1);
    }
}

TEST_F(CharacterLifeTest, ASleepingCharacterLeavesAPillAtItsMouthUneaten) {
    CharacterItem* adult = Adult();
    // Without an illness the pill would have nothing to cure, and waitCure could not tell a
    // swallowed pill from a refused one.
    Eat(adult, "poison");
    auto* mouth = adult->face->mouth->GetGameObject();
    // Stands for the contact physics would report between pill and mouth, so the pill need not be
    // moved to the face.
    const ColliderData atTheLips(mouth->GetComponent<Engine::BoxCollider2D>(),
                                 mouth->GetComponent<ItemComponentTrigger>());
    // The sleeping pass has to come first: once the waking one has started the countdown, waitCure
    // would no longer show that a pill was refused.
    for (bool asleep : {true, false}) {
        SCOPED_TRACE(asleep ? "asleep" : "awake");
        adult->ChangeFaceAnimation(asleep ? State::Sleep : State::Default);
        BaseItem* pill = Food("pill");
        pill->itemCompColls.push_back(atTheLips);
        pill->CheckColls();
        EXPECT_EQ(adult->face->state, asleep ? State::Sleep : State::Eat);
        EXPECT_EQ(adult->waitCure > 0, !asleep);
    }
}

TEST_F(CharacterLifeTest, TheParentHearsThatTheCharacterAte) {
    CharacterItem* adult = Adult();
    auto* seat = AddItemAs<ListeningSeat>("chair", 14, FLOOR_Y);
    ASSERT_TRUE(seat->AttachItem(adult, DepthType::Front, BaseItem::AttachType::Sit, false));
    BaseItem* bread = Food("bread");
    adult->EatThings(bread);
    // Asserted and not merely expected, because the lines below read the first entry and the list
    // may be empty. A size of one also shows that a meal is not told twice.
    ASSERT_EQ(seat->heard.size(), 1u);
    EXPECT_EQ(seat->heard[0].item, adult);
    EXPECT_EQ(seat->heard[0].type, BaseItem::ChildDoThingType::Eat);
    EXPECT_EQ(seat->heard[0].parms, bread);
}

TEST_F(CharacterLifeTest, TheBlinkTimerIsArmedAtTheStartAndAgainAfterEachBlink) {
    struct Case {
        const char* name;
        // A function and not a ready character, so that each one is built in its own turn and
        // removed before the next.
        std::function<CharacterItem*()> make;
        float least;
        float most;
    };
    const Case cases[] = {
        {"adult", [this] { return AddCharacter("adult", 3, FLOOR_Y); }, 7, 12},
        {"child", [this] { return AddCharacter("kid", 3, FLOOR_Y); }, 7, 12},
        {"baby", [this] { return AddItemAs<BabyItem>("baby", 3, FLOOR_Y); }, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterItem* character = c.make();
        ASSERT_NE(character, nullptr);
        // The character is not calmed here, because the timer it starts with is the first sample.
        std::vector<float> armed = {character->blinkTime};
        for (int blink = 0; blink < 20; ++blink) {
            // Makes the blink due within the next frame; the value read after that frame is the
            // newly armed one, with no time taken off yet.
            character->blinkTime = QUARTER / 2;
            Frames(1, QUARTER);
            // The timer also runs for a character without a face object, so just the look of the
            // blink is skipped for it.
            if (character->face) {
                EXPECT_EQ(character->face->state, State::Blink);
            }
            armed.push_back(character->blinkTime);
        }
        for (float time : armed) {
            EXPECT_GE(time, c.least);
            EXPECT_LE(time, c.most);
        }
        // The 21 samples must spread over more than half the range, which is 2.5 seconds for 7 to
        // 12 and 1.5 for 3 to 6. A timer that always took the same length would pass the limits
        // above but fail here.
        EXPECT_GT(*std::ranges::max_element(armed) - *std::ranges::min_element(armed), (c.most - c.least) / 2);
        GetScene()->RemoveItem(character, true);
        Frames(1);
    }
}

TEST_F(CharacterLifeTest, BlownHairTrembleAroundItsOwnScaleEvenUnderAHat) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        CharacterItem* adult = Adult();
        adult->SetHairVisible(!hidden);
        const Engine::Vector3 original = adult->frontHair->originalScale;
        adult->PlayBlowHairAnim();
        std::vector<float> factors;
        for (int frame = 0; frame < 10; ++frame) {
            Frames(1);
            const Engine::Vector3 front = adult->frontHair->transform->GetLocalScale();
            // One factor serves both axes and both pieces of hair, so the hair keeps its
            // proportions and front and back move as one.
            const float factor = front.x / original.x;
            EXPECT_GE(factor, CharacterItem::HAIR_BLOW_MIN_SCALE - 1e-6f);
            EXPECT_LE(factor, CharacterItem::HAIR_BLOW_MAX_SCALE + 1e-6f);
            EXPECT_FLOAT_EQ(front.y / original.y, factor);
            EXPECT_FLOAT_EQ(adult->backHair->transform->GetLocalScale().x / adult->backHair->originalScale.x, factor);
            const float angle = Degrees(adult->frontHair->transform->GetLocalRotationZ());
            EXPECT_LE(std::fabs(angle), CharacterItem::HAIR_BLOW_MAX_ANGLE + 1e-4f);
            EXPECT_FLOAT_EQ(adult->backHair->transform->GetLocalRotationZ(),
                            adult->frontHair->transform->GetLocalRotationZ());
            factors.push_back(factor);
        }
        // Staying within the limits is not enough, as hair that never moved would do that too.
        EXPECT_NE(*std::ranges::max_element(factors), *std::ranges::min_element(factors));
        adult->StopBlowHairAnim();
        // The frame after the stop must leave the exact original scale and no rotation. The second
        // pass uses the same adult and starts from there.
        Frames(1);
        for (const Character::Hair* hair : {adult->frontHair.get(), adult->backHair.get()}) {
            EXPECT_EQ(hair->transform->GetLocalScale(), hair->originalScale);
            EXPECT_EQ(hair->transform->GetLocalRotationZ(), 0);
        }
    }
}

TEST_F(CharacterLifeTest, IllnessSurvivesASaveAndAPendingCureDoesNot) {
    CharacterItem* adult = Adult();
    FallIllAndTakeAPill(adult);
    Json record = Json::object();
    adult->PackData(record);
    // Illness is written under the key "59" as the number 1.
    EXPECT_EQ(record["59"], 1);
    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    // The scene was rebuilt, so the character is looked up again and its new blink timer is
    // calmed.
    adult = Adult();
    ASSERT_NE(adult, nullptr);
    EXPECT_TRUE(adult->isIll);
    EXPECT_EQ(adult->waitCure, 0);
    EXPECT_EQ(Eyes(adult), "eyeIll_s");
    // Twice the cure time passes without a cure, which shows that the countdown was dropped and
    // not just hidden.
    Frames(8, QUARTER);
    EXPECT_TRUE(adult->isIll);

    Eat(adult, "pill");
    // The cure has to be complete before the scene is left, since a pending one would be lost and
    // the character would come back ill.
    Frames(4, QUARTER);
    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    EXPECT_FALSE(Character("adult")->isIll);
    EXPECT_EQ(Eyes(Character("adult")), "eye1_s");
}

TEST_F(CharacterLifeTest, ACharacterWithoutAFaceFallsIllAndIsCuredAllTheSame) {
    CharacterItem* statue = Calm(Character("statue"));
    ASSERT_NE(statue, nullptr);
    // The test means nothing if this kind has a face, so that is settled first.
    ASSERT_FALSE(statue->face);
    Eat(statue, "poison");
    EXPECT_TRUE(statue->isIll);
    EXPECT_TRUE(statue->CanEatThings());
    Eat(statue, "pill");
    // Blowing the hair runs during the countdown here and has no result to check; it just has to
    // come through for this kind as well.
    statue->PlayBlowHairAnim();
    Frames(4, QUARTER);
    EXPECT_FALSE(statue->isIll);
    EXPECT_TRUE(Played("sound_blink"));
    statue->StopBlowHairAnim();
}

struct SparkleCase {
    // Becomes the end of the test's name, where gtest accepts letters, digits and underscores.
    std::string name;
    std::string kind;
    // Height of the sparkle over the character's position, in world units.
    float above;
};

class CureSparkleTest : public CharacterLifeTest, public ::testing::WithParamInterface<SparkleCase> {};

TEST_P(CureSparkleTest, TheSparkleOfACureShowsAboveTheCharacter) {
    const SparkleCase& c = GetParam();
    CharacterItem* character =
        Calm(c.kind == "baby" ? AddItemAs<BabyItem>("baby", 16, FLOOR_Y) : AddCharacter(c.kind, 16, FLOOR_Y));
    ASSERT_NE(character, nullptr);
    FallIllAndTakeAPill(character);
    Frames(3, QUARTER);
    // No sparkle may exist yet, so the one found after the next frame must come from the cure.
    ASSERT_EQ(Engine::World::Current().Find("efc_blink_1"), nullptr);
    const Engine::Vector3 position = character->GetPosition();
    Frames(1, QUARTER);
    Engine::GameObject* sparkle = Engine::World::Current().Find("efc_blink_1");
    ASSERT_NE(sparkle, nullptr);
    const Engine::Vector3 shown = sparkle->GetTransform()->GetPosition();
    EXPECT_NEAR(shown.x, position.x, 1e-4f);
    EXPECT_NEAR(shown.y, position.y + c.above, 1e-4f);
    // The sparkle lies a thousandth lower in z than the character, hence the finer tolerance here.
    EXPECT_NEAR(shown.z, position.z - 0.001f, 1e-5f);
}

// Adult and child share one height although the child is smaller; the baby's sparkle sits much
// lower.
INSTANTIATE_TEST_SUITE_P(Kinds, CureSparkleTest,
                         ::testing::Values(SparkleCase{"Adult", "adult", 2.0f}, SparkleCase{"Child", "kid", 2.0f},
                                           SparkleCase{"Baby", "baby", 0.5f}),
                         [](const ::testing::TestParamInfo<SparkleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Game::Component
