/*
 * Tests an item whose tap shows or hides one part of its model, the flag's cloth, and flips its
 * state with it. The part is found by a path of child names below the model.
 */
#include "game/items/base/kinds/ClickShowItem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

using State = ClickShowItem::State;

class ClickShowItemTest : public TestSupport::TapChangerWorld {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildPlace()); }

    static bool ClothShown(const BaseItem* flag) {
        // The path goes through the Pole child; the test looks the part up itself instead of
        // trusting the item's reference.
        return flag->model->Find("Pole/Cloth")->GetGameObject()->IsActiveSelf();
    }
};

TEST_F(ClickShowItemTest, ATapShowsOrHidesThePartItsParameterNamesWithTheButtonSound) {
    auto* flag = Item<ClickShowItem>("flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->state, State::Hide);
    EXPECT_FALSE(ClothShown(flag));

    TapOn(flag);
    EXPECT_EQ(flag->state, State::Show);
    EXPECT_TRUE(ClothShown(flag));
    EXPECT_TRUE(Played("sound_btn_1"));

    TapOn(flag);
    EXPECT_EQ(flag->state, State::Hide);
    EXPECT_FALSE(ClothShown(flag));
}

TEST_F(ClickShowItemTest, WithoutThePartItLogsOnceAndStillChangesAndKeepsItsState) {
    // Set up before the flag is added, because the missing part is reported when the item is made.
    Engine::LogCapture log;
    auto* flag = AddItemAs<ClickShowItem>("flag", 20, FLOOR_TOP);
    EXPECT_TRUE(log.Contains("item kind flag has no child \"Pole/Cloth\" to show on its model"));
    TapOn(flag);
    EXPECT_EQ(flag->state, State::Show);
    // With no part to switch, the model as a whole must stay visible.
    EXPECT_TRUE(flag->model->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace Game::Component
