/*
 * Checks which eye, brow and mouth sprites a character's face shows and how long its states last.
 * Tests set a state through the character, advance the scene by exact frame steps and compare the
 * state, the sprite names and the mouth's scale. The blink timer runs on the character and can cut
 * a state short, so the timed tests push it far away, or set it just short of a frame when they
 * want a blink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/items/character/CharacterItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using Character::Face;
using State = Face::State;
using MouthState = Face::MouthState;

// A sixteenth of a second adds up without rounding: a pulse of 0.2 s ends in its fourth frame, and four frames
// make exactly the quarter second of a blink.
constexpr float STEP = 0.0625f;
// Also exact in binary, so eight of these make two seconds with no rounding error.
constexpr float QUARTER = 0.25f;
// Far beyond any test: no blink of the timer gets in the way.
constexpr float NO_BLINK = 1000;

class CharacterFaceTest : public TestSupport::CharacterTestWorld {
protected:
    void SetUp() override { BuildCharacters({Placement("adult", 4, 1), Placement("kid", 8, 1)}); }

    // Puts the blink off again at each call, but hands out the same adult, so changes made to its
    // face earlier in a test remain.
    CharacterItem* Adult() {
        CharacterItem* adult = Character("adult");
        adult->blinkTime = NO_BLINK;
        return adult;
    }

    // The three slots are compared as one value, so a case also fails when a slot it did not mean
    // to change shows another sprite.
    struct Shown {
        std::string eye;
        std::string brow;
        std::string mouth;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    static Shown ShownOn(const Face& face) {
        return {SpriteName(face.eyeSprite.Get()), SpriteName(face.browSprite.Get()),
                SpriteName(face.mouthSprite.Get())};
    }
    static float MouthScale(const Face& face) { return face.mouth->GetLocalScale().x; }
};

TEST_F(CharacterFaceTest, ASleepingFaceRefusesEveryStateButDefault) {
    CharacterItem* adult = Adult();
    Face& face = *adult->face;
    adult->ChangeFaceAnimation(State::Sleep);
    EXPECT_FALSE(adult->CanEatThings());
    // Each refused state must leave both the state and the closed eyes as they are; checking the
    // state alone would miss a sprite that was swapped anyway.
    for (State refused : {State::Blink, State::Eat, State::Happy}) {
        SCOPED_TRACE(static_cast<int>(refused));
        adult->ChangeFaceAnimation(refused);
        EXPECT_EQ(face.state, State::Sleep);
        EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eyeClose_s");
    }
    // Nor does the blink timer wake it; it is armed again all the same.
    adult->blinkTime = STEP / 2;
    Frames(1, STEP);
    EXPECT_EQ(face.state, State::Sleep);
    // The timer was almost at zero, so a value of at least the minimum proves that it was set anew
    // although the blink was refused.
    EXPECT_GE(adult->blinkTime, CharacterItem::BLINK_MIN_TIME);

    adult->ChangeFaceAnimation(State::Default);
    EXPECT_EQ(face.state, State::Default);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eye1_s");
    EXPECT_TRUE(adult->CanEatThings());
}

TEST_F(CharacterFaceTest, AHappyFaceLastsTwoSecondsAndRestartsWhenSetAgain) {
    CharacterItem* adult = Adult();
    Face& face = *adult->face;
    adult->ChangeFaceAnimation(State::Happy);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eyeHappy_s");
    // One second passes before the state is set again. Without a restart the face would end after
    // four more frames; here it is still happy after seven (1.75 s) and ends with the eighth, at
    // exactly two seconds.
    Frames(4, QUARTER);
    adult->ChangeFaceAnimation(State::Happy);
    Frames(7, QUARTER);
    EXPECT_EQ(face.state, State::Happy);
    Frames(1, QUARTER);
    EXPECT_EQ(face.state, State::Default);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eye1_s");
}

TEST_F(CharacterFaceTest, ABlinkKeepsTheEyesClosedForAQuarterSecond) {
    CharacterItem* adult = Adult();
    Face& face = *adult->face;
    adult->ChangeFaceAnimation(State::Blink);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eyeClose_s");
    // Four frames add up to exactly 0.25 s and the eyes are still closed; it is the fifth frame
    // that opens them.
    Frames(4, STEP);
    EXPECT_EQ(face.state, State::Blink);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eyeClose_s");
    Frames(1, STEP);
    EXPECT_EQ(face.state, State::Default);
    EXPECT_FALSE(face.isClosing);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eye1_s");
}

TEST_F(CharacterFaceTest, ABlinkCutsEatingAndTheHappyFaceShort) {
    CharacterItem* adult = Adult();
    Face& face = *adult->face;
    for (State cut : {State::Eat, State::Happy}) {
        SCOPED_TRACE(static_cast<int>(cut));
        adult->ChangeFaceAnimation(cut);
        // Two frames into eating the mouth is at 1 - 2 * 0.125 = 0.75, so the later check for a
        // scale of 1 shows that the blink resets it.
        Frames(2, STEP);
        adult->blinkTime = STEP / 2;
        Frames(1, STEP);
        EXPECT_EQ(face.state, State::Blink);
        EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eyeClose_s");
        EXPECT_FLOAT_EQ(MouthScale(face), 1);
        // Four are enough here, against five in the test above, because the frame in which the
        // timer ran out already counts towards the blink.
        Frames(4, STEP);
        EXPECT_EQ(face.state, State::Default);
        // The timer armed itself again when it ran out, and a new blink could otherwise fall into
        // the next case.
        adult->blinkTime = NO_BLINK;
    }
}

TEST_F(CharacterFaceTest, EatingIsNinePulsesOfTheMouthThatShrinkAndGrowInTurn) {
    CharacterItem* adult = Adult();
    Face& face = *adult->face;
    // Opened first, so that the closed mouth checked below is the work of eating and not the state
    // it started in.
    adult->SetMouthState(MouthState::Open);
    adult->ChangeFaceAnimation(State::Eat);
    // Eating closes the mouth and smiles with the eyes.
    EXPECT_EQ(face.mouthState, MouthState::Normal);
    EXPECT_EQ(ShownOn(face), (Shown{"eyeHappy_s", "brow1_s", "mouth1_s"}));
    // Even pulses 1 - 2t, odd ones 0.8 + 2t; the frame that ends a pulse keeps the last scale.
    const float scales[] = {0.875f, 0.75f, 0.625f, 0.625f, 0.925f, 1.05f, 1.175f, 1.175f, 0.875f};
    for (float scale : scales) {
        Frames(1, STEP);
        EXPECT_FLOAT_EQ(face.mouth->GetLocalScale().x, scale);
        EXPECT_FLOAT_EQ(face.mouth->GetLocalScale().y, scale);
    }
    // Nine pulses of four frames are 36. Nine frames have run, so 26 more stop one short of the
    // end, with eight pulses counted; the last frame completes the ninth.
    Frames(36 - 1 - static_cast<int>(std::size(scales)), STEP);
    EXPECT_EQ(face.state, State::Eat);
    EXPECT_EQ(face.eatTimer, 8);
    Frames(1, STEP);
    EXPECT_EQ(face.state, State::Default);
    EXPECT_FLOAT_EQ(MouthScale(face), 1);
    EXPECT_EQ(SpriteName(face.eyeSprite.Get()), "eye1_s");
}

// Illness fixes the eyes and brow whatever the state, so an ill face neither blinks nor smiles
// visibly. Only an open mouth goes before the ill one.
TEST_F(CharacterFaceTest, TheStateAndTheIllnessChooseTheSprites) {
    struct Case {
        const char* name;
        bool ill;
        State state;
        MouthState mouth;
        Shown shown;
    };
    const Case cases[] = {
        {"healthy", false, State::Default, MouthState::Normal, {"eye1_s", "brow1_s", "mouth1_s"}},
        {"healthy blinking", false, State::Blink, MouthState::Normal, {"eyeClose_s", "brow1_s", "mouth1_s"}},
        {"healthy and happy", false, State::Happy, MouthState::Normal, {"eyeHappy_s", "brow1_s", "mouth1_s"}},
        {"healthy with an open mouth", false, State::Default, MouthState::Open, {"eye1_s", "brow1_s", "mouthOpen_s"}},
        {"ill", true, State::Default, MouthState::Normal, {"eyeIll_s", "browIll_s", "mouthIll_s"}},
        {"ill blinking", true, State::Blink, MouthState::Normal, {"eyeIll_s", "browIll_s", "mouthIll_s"}},
        {"ill and happy", true, State::Happy, MouthState::Normal, {"eyeIll_s", "browIll_s", "mouthIll_s"}},
        {"ill with an open mouth", true, State::Default, MouthState::Open, {"eyeIll_s", "browIll_s", "mouthOpen_s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new character for each row keeps illness and mouth state from carrying over. No frame
        // runs between setting and checking, so no timer can interfere.
        CharacterItem* adult = AddCharacter("adult", 3, 1);
        ASSERT_NE(adult, nullptr);
        adult->face->IsIll(c.ill);
        adult->ChangeFaceAnimation(c.state);
        adult->SetMouthState(c.mouth);
        EXPECT_EQ(ShownOn(*adult->face), c.shown);
        GetScene()->RemoveItem(adult, true);
        Frames(1);
    }
}

TEST_F(CharacterFaceTest, IdZeroTakesTheNormalSpriteOffTheFaceAtOnce) {
    struct Case {
        const char* name;
        // Eyes and brow are set on the face with the character's resource prefix, the mouth
        // through the character itself; the shared signature lets one loop test all three.
        std::function<void(CharacterItem&, int)> set;
        std::function<std::string(const Shown&)> part;
        std::string normal;
        std::string ill;
    };
    const Case cases[] = {
        {"eyes", [](CharacterItem& c, int id) { c.face->SetEye(id, c.resPrefix); },
         [](const Shown& s) { return s.eye; }, "eye1_s", "eyeIll_s"},
        {"brow", [](CharacterItem& c, int id) { c.face->SetBrow(id, c.resPrefix); },
         [](const Shown& s) { return s.brow; }, "brow1_s", "browIll_s"},
        {"mouth", [](CharacterItem& c, int id) { c.ChangeMouth(id); }, [](const Shown& s) { return s.mouth; },
         "mouth1_s", "mouthIll_s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterItem* adult = Adult();
        c.set(*adult, 0);
        EXPECT_EQ(c.part(ShownOn(*adult->face)), "");
        // The state sprites stay: an ill face still shows its part.
        adult->face->IsIll(true);
        EXPECT_EQ(c.part(ShownOn(*adult->face)), c.ill);
        // Getting well does not bring the normal sprite back: the slot stays bare until an id
        // other than zero is set, as the next step does.
        adult->face->IsIll(false);
        EXPECT_EQ(c.part(ShownOn(*adult->face)), "");
        c.set(*adult, 1);
        EXPECT_EQ(c.part(ShownOn(*adult->face)), c.normal);
    }
}

// A face whose state sprites the body table lacks.
class CharacterFaceWithoutStateRowsTest : public CharacterFaceTest {
protected:
    CharacterFaceWithoutStateRowsTest() {
        // The rows go before SetUp builds the scene, so the characters are created without them.
        std::erase_if(bodies, [](const auto& row) { return row.id == "eyeHappy" || row.id == "mouthOpen"; });
    }
};

TEST_F(CharacterFaceWithoutStateRowsTest, AMissingStateRowLeavesItsSlotEmptyWithoutALine) {
    // Opened before the character is added, so a line logged while its sprites are looked up would
    // be caught.
    Engine::LogCapture log;
    CharacterItem* adult = AddCharacter("adult", 3, 1);
    ASSERT_NE(adult, nullptr);
    adult->blinkTime = NO_BLINK;
    EXPECT_TRUE(log.Entries().empty());
    adult->ChangeFaceAnimation(State::Happy);
    EXPECT_EQ(ShownOn(*adult->face), (Shown{"", "brow1_s", "mouth1_s"}));
    adult->SetMouthState(MouthState::Open);
    EXPECT_EQ(ShownOn(*adult->face), (Shown{"", "brow1_s", ""}));
    // The face goes on with the slots it has.
    adult->ChangeFaceAnimation(State::Blink);
    // The eyes recover because the blink has its own row, while the mouth is still in the open
    // state and so stays without a sprite.
    EXPECT_EQ(ShownOn(*adult->face), (Shown{"eyeClose_s", "brow1_s", ""}));
    Frames(5, STEP);
    EXPECT_EQ(ShownOn(*adult->face), (Shown{"eye1_s", "brow1_s", ""}));
}

}  // namespace
}  // namespace Game::Component
