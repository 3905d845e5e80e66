/*
 * Gives a kind a list of tap sounds, builds the place, taps the item and compares the sounds that
 * each tap plays with an expected set. The list goes onto the kind before BuildPlace, so the item
 * is built from the changed kind. What played is read from playTimes of the shared AudioManager,
 * which is emptied before each tap so that one tap's sounds are not counted for the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/managers/AudioManager.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

using Names = std::vector<std::string>;

struct SoundCase {
    const char* id;
    // The kind's tap sounds; none when empty.
    Names list;
    // What each tap in turn plays.
    std::vector<std::set<std::string>> heard;
};

class TapSoundTest : public TestSupport::TapChangerWorld, public testing::WithParamInterface<SoundCase> {};

TEST_P(TapSoundTest, EachTapPlaysTheSoundsOfItsKind) {
    const SoundCase& c = GetParam();
    if (c.list.empty()) {
        // The field is reset to hold no list, rather than being given an empty one.
        Kind(c.id).quicklyClickSound.reset();
    } else {
        Kind(c.id).quicklyClickSound = c.list;
    }
    ASSERT_NO_FATAL_FAILURE(BuildPlace());
    BaseItem* item = ItemOfKind(c.id);
    auto& played = Manager::AudioManager::Instance()->playTimes;
    for (size_t tap = 0; tap < c.heard.size(); ++tap) {
        played.clear();
        TapOn(item);
        // Sets compare the names alone, so the order of two sounds or a repeat of one makes no
        // difference.
        std::set<std::string> heard;
        for (const auto& [name, time] : played) heard.insert(name);
        EXPECT_EQ(heard, c.heard[tap]) << "tap " << tap + 1;
        Frames(60);
    }
}

const char* BUTTON = "sound_btn_1";

// The changer chooses by the state before the tap, the part shower by the state after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TapSoundTest,
    testing::Values(SoundCase{"gate", {"sound_open", "sound_shut"}, {{"sound_open"}, {"sound_shut"}}},
                    SoundCase{"gate", {"sound_a", "sound_b", "sound_c"}, {{}, {}}},
                    SoundCase{"flag", {"sound_down", "sound_up"}, {{BUTTON, "sound_up"}, {BUTTON, "sound_down"}}},
                    SoundCase{"flag", {}, {{BUTTON}, {BUTTON}}},
                    SoundCase{"flowerbed", {}, {{BUTTON}, {BUTTON}}},
                    SoundCase{"flowerbed", {"sound_rustle"}, {{"sound_rustle"}}},
                    SoundCase{"swing", {}, {{BUTTON}}}, SoundCase{"swing", {"sound_creak"}, {{"sound_creak"}}},
                    SoundCase{"windmill", {"sound_click"}, {{BUTTON}, {BUTTON}}},
                    SoundCase{"fountain", {"sound_click"}, {{"sound_click", BUTTON}, {"sound_click", BUTTON}}},
                    SoundCase{"balloon", {"sound_pop"}, {{"sound_pop", BUTTON}}}),
    [](const testing::TestParamInfo<SoundCase>& info) {
        // The gate with two sounds becomes gate2Names. Cases of one kind need lists of different
        // lengths, because test names must be unique.
        return std::string(info.param.id) + std::to_string(info.param.list.size()) + "Names";
    });

}  // namespace
}  // namespace Game::Component
