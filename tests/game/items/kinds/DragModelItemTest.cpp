/*
 * Checks that an item swaps its sprite and place while held and gets both back when let go. The
 * fixture builds mirrors by hand, with or without a held look under "Model", and the tests send
 * them touches and then read the sprite and local position of "Model" itself. Further cases cover
 * mirrors that must keep their own look, the log line for a model without a held look, and a
 * touch-up with no touch-down before it.
 */
#include "game/items/base/kinds/DragModelItem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;
// "Model" rests half the model's height above the origin; the held look sits this far off it.
constexpr Engine::Vector3 OWN_PLACE{0, 0.5f, 0};
constexpr Engine::Vector3 HELD_OFFSET{0.1f, 0.3f, 0};

std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
    // No texture is needed, because the tests tell sprites apart by pointer and not by picture.
    return std::make_shared<Engine::Sprite>(name, nullptr, Engine::PixelRect{0, 0, 100, 100},
                                            Engine::Vector2{0.5f, 0.5f});
}

// Hand mirrors that show their glass while held; one cannot be dragged, only tapped.
class DragModelItemTest : public TestSupport::SceneTouchWorld {
protected:
    DragModelItemTest() {
        // Both mirror kinds have the same script type; they differ in that one may be dragged and
        // the other only touched.
        AddKind("mirror", 51, "mirror", 1).canDrag = true;
        AddKind("fixedmirror", 51, "fixedmirror", 1).canTouch = true;
        AddKind("toy", 0, "toy", 0.3f);
    }

    // These stand at 12 and 16, away from the mirrors the tests add at 4 and 6, so a touch on an
    // added mirror does not land on them.
    void SetUp() override { BuildTouchScene({Placement("toy", 16, FLOOR_TOP), Placement("mirror", 12, FLOOR_TOP)}); }

    DragModelItem* AddMirror(const std::string& kindId, float x, bool withHeldLook) {
        Engine::GameObject* root = NewItemObject(kindId, 1);
        Engine::Transform* model = root->GetTransform()->Find("Model");
        model->GetGameObject()->AddComponent<Engine::SpriteRenderer>()->SetSprite(ownLook);
        if (withHeldLook) {
            // The held look is a child of "Model", so its local position is an offset from the
            // model's own place. It starts inactive: the item takes the sprite and offset from it.
            Engine::GameObject* held = Engine::GameObject::Create(DragModelItem::DRAG_MODEL, model);
            held->AddComponent<Engine::SpriteRenderer>()->SetSprite(heldLook);
            held->GetTransform()->SetLocalPosition(HELD_OFFSET);
            held->SetActive(false);
        }
        // The item is added last, when its sprite and held look are already in place for it to
        // find.
        return AddItemOn<DragModelItem>(root, kindId, x, FLOOR_TOP);
    }

    static const Engine::Sprite* Look(const DragModelItem* item) {
        return item->model->GetGameObject()->GetComponent<Engine::SpriteRenderer>()->GetSprite().get();
    }
    static Engine::Vector3 ModelPlace(const DragModelItem* item) { return item->model->GetLocalPosition(); }

    std::shared_ptr<Engine::Sprite> ownLook = MakeSprite("mirror_back");
    std::shared_ptr<Engine::Sprite> heldLook = MakeSprite("mirror_glass");
};

TEST_F(DragModelItemTest, TheFactoryMakesHeldLookItems) {
    EXPECT_NE(dynamic_cast<DragModelItem*>(ItemOfKind("mirror")), nullptr);
}

TEST_F(DragModelItemTest, HeldItShowsTheHeldLookAtItsOffsetAndLetGoItsOwnLookAgain) {
    DragModelItem* mirror = AddMirror("mirror", 4, true);
    EXPECT_EQ(mirror->originalSprite, ownLook);
    // Taken before the press, because the model shifts by HELD_OFFSET once held and its middle
    // would then give another point.
    const Engine::Vector2 on = ScreenOf(mirror);
    Press(0, on);
    ASSERT_TRUE(mirror->isDrag);
    EXPECT_EQ(Look(mirror), heldLook.get());
    // The offset is added to the model's place: (0, 0.5, 0) plus (0.1, 0.3, 0) gives (0.1, 0.8,
    // 0).
    EXPECT_EQ(ModelPlace(mirror), OWN_PLACE + HELD_OFFSET);
    MoveTo(0, on + Engine::Vector2{40, 0});
    EXPECT_EQ(Look(mirror), heldLook.get());

    Release(0, on + Engine::Vector2{40, 0});
    EXPECT_FALSE(mirror->isDrag);
    EXPECT_EQ(Look(mirror), ownLook.get());
    EXPECT_EQ(ModelPlace(mirror), OWN_PLACE);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct KeepCase {
    std::string name;
    std::string kind;
    bool withHeldLook;
    bool holdsToy;
};

class DragModelKeepTest : public DragModelItemTest, public testing::WithParamInterface<KeepCase> {};

TEST_P(DragModelKeepTest, ItKeepsItsOwnLookWhenItHasNoHeldLookHoldsAnItemOrCannotBeDragged) {
    const KeepCase& c = GetParam();
    DragModelItem* mirror = AddMirror(c.kind, 4, c.withHeldLook);
    if (c.holdsToy) {
        ASSERT_TRUE(mirror->AttachItem(ItemOfKind("toy"), DepthType::Front, BaseItem::AttachType::Place, true));
    }
    const Engine::Vector2 on = ScreenOf(mirror);
    Press(0, on);
    // This check while the finger is down is the one that matters; the checks after the release
    // make sure that letting go changes nothing either.
    EXPECT_EQ(Look(mirror), ownLook.get());
    EXPECT_EQ(ModelPlace(mirror), OWN_PLACE);
    Release(0, on);
    EXPECT_EQ(Look(mirror), ownLook.get());
    EXPECT_EQ(ModelPlace(mirror), OWN_PLACE);
}

// Each row breaks just one condition for the swap, so a failure points to that condition.
INSTANTIATE_TEST_SUITE_P(Cases, DragModelKeepTest,
                         testing::Values(KeepCase{"NoHeldLook", "mirror", false, false},
                                         KeepCase{"HoldingAnItem", "mirror", true, true},
                                         KeepCase{"NotDraggable", "fixedmirror", true, false}),
                         [](const testing::TestParamInfo<KeepCase>& info) { return info.param.name; });

TEST_F(DragModelItemTest, AModelWithoutAHeldLookIsLoggedOnce) {
    // Capture starts after SetUp, so the mirror placed by the map adds nothing to the lines
    // compared below.
    Engine::LogCapture log;
    const Engine::Vector2 on = ScreenOf(AddMirror("mirror", 4, false));
    // A second mirror of the same kind that does have a held look must not add a line, nor must
    // the second touch of the first one.
    AddMirror("mirror", 6, true);
    for (int touch = 0; touch < 2; ++touch) {
        Press(0, on);
        Release(0, on);
    }
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        if (entry.message.starts_with("item kind")) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, std::vector<std::string>{"item kind mirror: no DragModel under its Model, it keeps its look"});
}

// A touch-up without the touch-down that set the held look still gives the own look back.
TEST_F(DragModelItemTest, EveryTouchUpGivesTheOwnLookBack) {
    DragModelItem* mirror = AddMirror("mirror", 4, true);
    auto* renderer = mirror->model->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(heldLook);
    // A place that is neither the own nor the held one. Taking the offset off again would give
    // (0.9, 0.7, 0), so the check passes only if the remembered place is put back.
    mirror->model->SetLocalPosition({1, 1, 0});
    Main::Model::TouchEventData finger(0);
    mirror->TouchUp(finger);
    EXPECT_EQ(Look(mirror), ownLook.get());
    EXPECT_EQ(ModelPlace(mirror), OWN_PLACE);
}

}  // namespace
}  // namespace Game::Component
