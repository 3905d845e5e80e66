/*
 * Checks that the state a tap leaves on an item survives saving, leaving and rebuilding the place.
 * Look turns what is visible of an item into a text, which is taken before any tap, after the taps
 * and once more from the rebuilt item. Comparing these texts lets one test serve kinds that change
 * in quite different ways, and the archived state value is checked beside them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

using BasicScript::Component::FrameAnimation;
using Json = nlohmann::ordered_json;

// std::to_string writes six decimals, so two boxes count as equal when they agree to that
// precision.
std::string Text(Engine::Vector2 value) { return std::to_string(value.x) + "," + std::to_string(value.y); }

// A node without an animation adds nothing to the text.
std::string AnimationLook(const FrameAnimation* animation) {
    if (!animation) return "";
    // A looping animation runs on from wherever it was, so only whether it runs.
    if (animation->isLoop) return animation->isPlaying ? " running" : " still";
    return " on " + TestSupport::Shown(animation);
}

// Walks the children depth first in their own order. It notes each node's own active flag, so a
// part below a hidden parent can still read "shown".
void AddPartLooks(Engine::Transform* node, std::string& look) {
    for (Engine::Transform* part : node->Children()) {
        look += " " + part->GetGameObject()->GetName() + (part->GetGameObject()->IsActiveSelf() ? " shown" : " hidden");
        look += AnimationLook(part->GetGameObject()->GetComponent<FrameAnimation>());
        AddPartLooks(part, look);
    }
}

// What a player sees of an item: its box, which parts of its model show and where its animations are.
std::string Look(const BaseItem* item) {
    std::string look = "box " + Text(item->coll->GetOffset()) + " " + Text(item->coll->GetSize());
    // The root's own animation is added here, because the walk below starts at its children.
    look += AnimationLook(item->model->GetGameObject()->GetComponent<FrameAnimation>());
    AddPartLooks(item->model.Get(), look);
    return look;
}

struct StateCase {
    const char* id;
    int taps;
    // The "33" written; null when it is not.
    Json saved;
    // Whether the taps leave the item looking otherwise than at first.
    bool changed;
};

class TapChangerStateTest : public TestSupport::TapChangerWorld, public testing::WithParamInterface<StateCase> {};

TEST_P(TapChangerStateTest, TheStateATapLeftIsSavedAndShownAgainAfterAVisit) {
    const StateCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BuildPlace());
    BaseItem* item = ItemOfKind(c.id);
    ASSERT_NE(item, nullptr);
    const std::string untouched = Look(item);
    for (int tap = 0; tap < c.taps; ++tap) {
        TapOn(item);
        // Gives a one-shot animation time to finish before the next tap or look: four frames of
        // 0.2 seconds take 0.8, and sixty frames at sixty a second last one.
        Frames(60);
    }
    const std::string left = Look(item);
    // The index outlives the scene while the item pointer does not, so the rebuilt item is found
    // by it.
    const std::uint32_t index = item->GetIndex();

    ASSERT_NO_FATAL_FAILURE(Revisit());
    EXPECT_EQ(SavedState(GetScene()->GetItem(index)), c.saved);
    BaseItem* restored = GetScene()->GetItem(index);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(Look(restored), left);
    // Guards against a tap that does nothing, which would pass the comparison above without
    // proving anything.
    EXPECT_EQ(left != untouched, c.changed) << left;
}

// Back in the first state, "gate" and "parasol" have no value written while the others write 0.
// "flowerbed" has three states, so it takes three taps to come round.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TapChangerStateTest,
    testing::Values(StateCase{"gate", 1, 1, true}, StateCase{"gate", 2, Json(), false}, StateCase{"parasol", 1, 1, true},
                    StateCase{"parasol", 2, Json(), false}, StateCase{"flag", 1, 1, true}, StateCase{"flag", 2, 0, false},
                    StateCase{"tulip", 1, 1, true}, StateCase{"tulip", 2, 0, false}, StateCase{"windmill", 1, 1, true},
                    StateCase{"windmill", 2, 0, false}, StateCase{"fountain", 1, 1, true}, StateCase{"fountain", 2, 0, false},
                    StateCase{"flowerbed", 2, 2, true}, StateCase{"flowerbed", 3, 0, false}),
    [](const testing::TestParamInfo<StateCase>& info) {
        return std::string(info.param.id) + std::to_string(info.param.taps) + "Taps";
    });

}  // namespace
}  // namespace Game::Component
