/*
 * Checks an item whose model has three children, Red, Yellow and Blue, of which one shows at a
 * time. A tap moves the index to the next child and wraps after the last. An index may also come
 * from a saved record, and one outside the children falls back to the first; this is tried by
 * calling SetIndex and by building the scene from a changed record.
 */
#include "game/items/base/kinds/ClickChangerHItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

class ClickChangerHItemTest : public TestSupport::TapChangerWorld {
protected:
    // Returns a value, so it can't use ASSERT itself; a test that needs the flowerbed checks the
    // pointer.
    ClickChangerHItem* Build() {
        BuildPlace();
        return Item<ClickChangerHItem>("flowerbed");
    }

    // The names of the model's children that show.
    static std::vector<std::string> ShownChildren(const BaseItem* item) {
        std::vector<std::string> shown;
        for (Engine::Transform* child : item->model->Children()) {
            // Asks for the child's own active flag, which its parents do not influence.
            if (child->GetGameObject()->IsActiveSelf()) shown.push_back(child->GetGameObject()->GetName());
        }
        return shown;
    }
};

TEST_F(ClickChangerHItemTest, SuccessiveTapsShowEachChildInTurnAndThenTheFirstAgain) {
    auto* bed = Build();
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(ShownChildren(bed), std::vector<std::string>{"Red"});
    // From Red at index 0 the four taps go to 1, 2, 0 and 1, which is why the index ends at 1.
    for (const char* expected : {"Yellow", "Blue", "Red", "Yellow"}) {
        TapOn(bed);
        EXPECT_EQ(ShownChildren(bed), std::vector<std::string>{expected});
    }
    EXPECT_EQ(bed->index, 1);
    EXPECT_TRUE(Played("sound_btn_1"));
}

struct IndexCase {
    int saved;
    int shown;
};

class ClickChangerHIndexTest : public ClickChangerHItemTest, public testing::WithParamInterface<IndexCase> {};

TEST_P(ClickChangerHIndexTest, ASavedIndexOutsideTheChildrenShowsTheFirst) {
    auto* bed = Build();
    bed->SetIndex(GetParam().saved);
    EXPECT_EQ(bed->index, GetParam().shown);
    // Exactly one child may show; the old one has to be hidden when the index jumps.
    EXPECT_EQ(ShownChildren(bed).size(), 1u);
    EXPECT_TRUE(bed->model->GetChild(GetParam().shown)->GetGameObject()->IsActiveSelf());
}

// Index 2 is the last child, 3 the first value past the end, and -1 lies below the range.
INSTANTIATE_TEST_SUITE_P(Indexes, ClickChangerHIndexTest,
                         testing::Values(IndexCase{2, 2}, IndexCase{3, 0}, IndexCase{7, 0}, IndexCase{-1, 0}));

TEST_F(ClickChangerHItemTest, AnArchiveIndexBeyondTheChildrenIsBuiltShowingTheFirst) {
    auto* bed = Build();
    const std::uint32_t index = bed->GetIndex();
    LeaveScene();
    // The record is changed after leaving and before building again, so that the new flowerbed
    // starts from state 5.
    for (const auto& record : *Main::Model::SceneModel::Instance()->FindMapArchive(1)) {
        if (record->index == index) record->state = 5;
    }
    ASSERT_TRUE(BuildScene(1));
    bed = dynamic_cast<ClickChangerHItem*>(GetScene()->GetItem(index));
    ASSERT_NE(bed, nullptr);
    // The record still holds 5 although the item shows index 0: falling back does not rewrite the
    // saved value.
    ASSERT_EQ(bed->archiveData->state, 5);
    EXPECT_EQ(bed->index, 0);
    EXPECT_EQ(ShownChildren(bed), std::vector<std::string>{"Red"});
}

}  // namespace
}  // namespace Game::Component
