/*
 * Compares the constants of several headers with literal values, so that a swapped, repeated or
 * mistyped entry turns up as a failing test. The two big tables, clip names and attribute keys,
 * are checked for count, distinctness and form, followed by exact values for a few entries; the
 * smaller ones are compared value by value. The tests share no state and can run in any order. A
 * deliberate change to a constant checked here has to be made in both places.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "game/core/const/AttributeName.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/PathConst.h"
#include "game/core/const/PlaceTypeConst.h"
#include "game/core/const/ShaderConst.h"
#include "game/core/const/ZAxisConst.h"

namespace Game::Const {
namespace {

// Accepts a non-empty run of digits and nothing else: "54" passes, while "-1", "5.4" and " 7"
// fail. Length and leading zeros are not looked at.
bool IsDecimal(const std::string& text) {
    // An empty key would skip the loop and be taken for a number without this test.
    if (text.empty()) return false;
    for (char c : text) {
        // std::isdigit is only defined for EOF and values an unsigned char can hold, so a negative
        // char has to be converted first.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

TEST(AudioConstTest, AllListsOneHundredSixteenDistinctClipNames) {
    // The set holds std::string, so names are compared by their text, and equal ones collapse into
    // a single element: overwriting one name with a copy of another leaves 115.
    std::set<std::string> names(AudioConst::ALL.begin(), AudioConst::ALL.end());

    EXPECT_EQ(names.size(), 116u);
    EXPECT_EQ(std::string(AudioConst::ALL.front()), "music_main_view");
    EXPECT_EQ(std::string(AudioConst::ALL[1]), "music_main_scene");
    // The two music clips hold the first two places, which is why the prefix check starts at index
    // 2. A music clip added further down would fail it.
    for (size_t i = 2; i < AudioConst::ALL.size(); ++i) {
        // With position 0, rfind can match only at the very start, which makes it a prefix test:
        // "sound_fan_1" gives 0, "my_sound_1" gives npos.
        EXPECT_EQ(std::string(AudioConst::ALL[i]).rfind("sound_", 0), 0u) << AudioConst::ALL[i];
    }
}

TEST(AudioConstTest, SoundsWithTheirOwnWordAndPrefixesKeepThatValue) {
    struct Case {
        const char* value;
        const char* expected;
    };
    // These values can't be worked out from the constant's name: RESET has an extra "btn", FAN a
    // trailing number, and CAR_EXTINGUISHER loses its "car". CAT_ and SHIT end in an underscore,
    // being prefixes rather than whole clip names.
    const Case cases[] = {
        {AudioConst::RESET, "sound_btn_reset"},   {AudioConst::RESET_2, "sound_btn_reset_2"},   {AudioConst::CAR_EXTINGUISHER, "sound_extinguisher"},
        {AudioConst::FAN, "sound_fan_1"},         {AudioConst::CAT_, "sound_cat_"},
        {AudioConst::SHIT, "sound_shit_"},        {AudioConst::BTN_1, "sound_btn_1"},
        {AudioConst::UMBERLLA, "sound_umberlla"},
    };
    // The std::string makes EXPECT_EQ compare characters; two plain char pointers would be
    // compared by address.
    for (const Case& c : cases) EXPECT_EQ(std::string(c.value), c.expected);
}

TEST(AttributeNameTest, SixtyOneDistinctNumericKeys) {
    // Written out by hand, so a new key is covered only once it is added here, and both counts
    // below then rise with it.
    const std::vector<std::string> keys = {
        AttributeName::INDEX,
        AttributeName::MAP_ID,
        AttributeName::ID,
        AttributeName::X,
        AttributeName::Y,
        AttributeName::LAYER,
        AttributeName::DIR_X,
        AttributeName::FLOAT_VALUE,
        AttributeName::FLOAT_Y,
        AttributeName::FLOAT_RANGE,
        AttributeName::WATER_HEIGHT,
        AttributeName::CREATE_PARENT_INDEX,
        AttributeName::CREATE_INDEXS,
        AttributeName::FORCE_STAND,
        AttributeName::FRONT_NODES,
        AttributeName::AHEAD_NODES,
        AttributeName::BEHIND_NODES,
        AttributeName::BACK_NODES,
        AttributeName::LOCAL_X,
        AttributeName::LOCAL_Y,
        AttributeName::HEAD_ID,
        AttributeName::HAIR_ID,
        AttributeName::BODY_ID,
        AttributeName::TOPS_ID,
        AttributeName::TOPS_ICON_ID,
        AttributeName::PANTS_ID,
        AttributeName::SHOES_ID,
        AttributeName::BROW_ID,
        AttributeName::EYE_ID,
        AttributeName::NOSE_ID,
        AttributeName::MOUTH_ID,
        AttributeName::FEATURE_ID,
        AttributeName::HAIR_COLOR_R,
        AttributeName::HAIR_COLOR_G,
        AttributeName::HAIR_COLOR_B,
        AttributeName::BODY_COLOR_R,
        AttributeName::BODY_COLOR_G,
        AttributeName::BODY_COLOR_B,
        AttributeName::COLOR_R,
        AttributeName::COLOR_G,
        AttributeName::COLOR_B,
        AttributeName::STATE,
        AttributeName::INT_PARAM_1,
        AttributeName::INT_PARAM_2,
        AttributeName::FLOAT_PARAM_1,
        AttributeName::FLOAT_PARAM_2,
        AttributeName::STRING_PARAM,
        AttributeName::MODEL_X,
        AttributeName::MODEL_Y,
        AttributeName::MAP_X,
        AttributeName::MAP_Y,
        AttributeName::RESET_PLACE,
        AttributeName::PLACE_X,
        AttributeName::PLACE_Y,
        AttributeName::PUT_PARENT_ITEM_INDEX,
        AttributeName::PUT_PARENT_ITEM_ATTACH_TYPE,
        AttributeName::PUT_PARENT_ITEM_DEPTH_TYPE,
        AttributeName::INT_LIST,
        AttributeName::STRING_LIST,
        AttributeName::PIXELS,
        AttributeName::IN_WATER,
    };

    std::set<std::string> distinct(keys.begin(), keys.end());

    // The first count guards the list above, the second the values: if two constants both held
    // "48", there would still be 61 keys but only 60 distinct ones.
    EXPECT_EQ(keys.size(), 61u);
    EXPECT_EQ(distinct.size(), 61u);
    for (const std::string& key : keys) EXPECT_TRUE(IsDecimal(key)) << key;
}

// The numbers follow neither the order of the list nor its length: MAP_ID comes second but is
// "54", and STRING_PARAM is "73" among 61 keys. With such gaps a key can't be derived from its
// position.
TEST(AttributeNameTest, KeysOutOfNumericOrderKeepTheirNumbers) {
    EXPECT_STREQ(AttributeName::INDEX, "0");
    EXPECT_STREQ(AttributeName::MAP_ID, "54");
    EXPECT_STREQ(AttributeName::FEATURE_ID, "55");
    EXPECT_STREQ(AttributeName::MODEL_Y, "39");
    EXPECT_STREQ(AttributeName::INT_LIST, "48");
    EXPECT_STREQ(AttributeName::PIXELS, "61");
    EXPECT_STREQ(AttributeName::STRING_PARAM, "73");
}

TEST(ZAxisConstTest, DepthSpacingValues) {
    // EXPECT_FLOAT_EQ allows a margin of four units in the last place, which scales with the
    // value, so even 0.00001f is checked tightly. One item gap has room for about a hundred inside
    // gaps (0.001 / 0.00001).
    EXPECT_FLOAT_EQ(ZAxisConst::ITEM_GAP, 0.001f);
    EXPECT_FLOAT_EQ(ZAxisConst::ITEM_INSIDE_GAP, 0.00001f);
    EXPECT_FLOAT_EQ(ZAxisConst::ITEM_INSIDE_EFC, 0.0004f);
    EXPECT_FLOAT_EQ(ZAxisConst::ITEM_WATER_GAP, 0.0007f);
    EXPECT_FLOAT_EQ(ZAxisConst::DRAG_ITEM, -5.0f);
    EXPECT_FLOAT_EQ(ZAxisConst::STORAGE_BOX_Z, -1.0f);
    // The scene layer's texture lies behind its items and in front of the distant layer.
    EXPECT_LT(ZAxisConst::SCENE_LAYER_Z, ZAxisConst::SCENE_LAYER_TEXTURE_Z);
    // Larger z lies further back. The two strict comparisons fix only the order of the three
    // depths, so the values may move as long as none become equal.
    EXPECT_LT(ZAxisConst::SCENE_LAYER_TEXTURE_Z, ZAxisConst::DIST_LAYER_Z);
}

TEST(PathConstTest, EffectPoolPathIsThePrefixFollowedByTheName) {
    // Two char pointers can't be added, hence the std::string. Checking the joined text shows that
    // exactly one slash separates folder and name.
    EXPECT_EQ(std::string(PathConst::EFFECT) + EffectConst::EXPLODE_1, "assets/effect/efc_explode_1");
    // These prefixes end in a slash, so a name can be appended directly.
    EXPECT_STREQ(PathConst::UI, "assets/ui/");
    EXPECT_STREQ(PathConst::CONFIG, "prefabs/config/");
    EXPECT_STREQ(PathConst::ORIGAMI, "prefabs/origami/");
}

TEST(ShaderConstTest, ShaderNames) {
    EXPECT_STREQ(ShaderConst::Lit, "Sprites/Lit");
    EXPECT_STREQ(ShaderConst::WATER_FILL, "Sprites/WaterFillLit");
    EXPECT_STREQ(ShaderConst::UI_GREY, "Custom/UIGrey");
}

TEST(GameConstTest, ClothingLists) {
    // The braces don't shield the comma from the preprocessor, so the vector needs its own
    // parentheses to be one macro argument. Order counts too: {55, 54} would fail.
    EXPECT_EQ(GameConst::NULL_PANTS_SHOES_TOPS, (std::vector<int>{54, 55}));
    EXPECT_TRUE(GameConst::NULL_PANTS_TOPS.empty());
    EXPECT_TRUE(GameConst::NULL_SHOES_PANTS.empty());
    EXPECT_TRUE(GameConst::HIDE_RIGHT_LEG_PANTS.empty());
}

TEST(ScriptAndPlaceTypeConstTest, NamesThatAreEasyToMisspell) {
    EXPECT_EQ(ItemScriptTypeConst::DEAULT, 0);
    EXPECT_EQ(ItemScriptTypeConst::SUN, 5);
    EXPECT_EQ(ItemScriptTypeConst::ITEM_CREATOR_C, 250);
    EXPECT_EQ(ItemScriptTypeConst::LAMP_BULB_ROPE, 355);
    // NULL is a standard macro and can't be an identifier, hence the trailing underscore.
    EXPECT_EQ(PlaceTypeConst::NULL_, 0);
    EXPECT_EQ(PlaceTypeConst::KICHEN_WARE_A, 15);
    EXPECT_EQ(PlaceTypeConst::ALL, 6666);
}

}  // namespace
}  // namespace Game::Const
