/*
 * Covers an item that opens and closes in two ways. The gate has no frame animation, so a tap
 * swaps its Open and Close children and the collider box at once. The parasol has one, so a tap
 * sets anim and starts the play, and state and box follow when the play has ended. A tap in
 * between is ignored. The same scene is built for each test by SetUp, and the last tests cover a
 * saved open state and an item without its shapes.
 */
#include "game/items/base/kinds/ClickChangerItem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

using State = ClickChangerItem::State;
using Anim = ClickChangerItem::Anim;
using TestSupport::Shown;

class ClickChangerItemTest : public TestSupport::TapChangerWorld {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildPlace()); }

    static bool IsShown(const Engine::Ref<Engine::Transform>& part) { return part->GetGameObject()->IsActiveSelf(); }
    // Compares with a small tolerance, because the box is worked out from the shape's own box and
    // its place on the model.
    static void ExpectBox(const BaseItem* item, Engine::Vector2 offset, Engine::Vector2 size) {
        EXPECT_NEAR(item->coll->GetOffset().x, offset.x, 1e-5f);
        EXPECT_NEAR(item->coll->GetOffset().y, offset.y, 1e-5f);
        EXPECT_NEAR(item->coll->GetSize().x, size.x, 1e-5f);
        EXPECT_NEAR(item->coll->GetSize().y, size.y, 1e-5f);
    }
};

TEST_F(ClickChangerItemTest, WithoutAnAnimationATapSwapsTheOpenAndCloseChildrenAtOnceWithTheirBoxes) {
    auto* gate = Item<ClickChangerItem>("gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->state, State::Close);
    EXPECT_FALSE(IsShown(gate->open));
    EXPECT_TRUE(IsShown(gate->close));
    ExpectBox(gate, {0, 0}, {0.8f, 1});

    TapOn(gate);
    EXPECT_EQ(gate->state, State::Open);
    EXPECT_TRUE(IsShown(gate->open));
    // One of the two must be hidden, as here the children themselves are the looks.
    EXPECT_FALSE(IsShown(gate->close));
    // The open shape's box, moved by where the shape sits on the model.
    ExpectBox(gate, {0.2f, 0.1f}, {1.2f, 1.4f});

    TapOn(gate);
    EXPECT_EQ(gate->state, State::Close);
    EXPECT_TRUE(IsShown(gate->close));
    ExpectBox(gate, {0, 0}, {0.8f, 1});
}

TEST_F(ClickChangerItemTest, WithAnAnimationTheTapPlaysItAndTheStateFlipsOnlyOnceItHasEnded) {
    auto* parasol = Item<ClickChangerItem>("parasol");
    // Having this animation is what sets the parasol apart from the gate; the checks below rest on
    // it.
    ASSERT_TRUE(parasol->frameAnim);
    EXPECT_EQ(Shown(parasol->frameAnim.Get()), "f0");

    TapOn(parasol);
    // anim tells what is moving and state what has been reached, so they differ while the
    // animation runs.
    EXPECT_EQ(parasol->anim, Anim::Open);
    EXPECT_TRUE(parasol->frameAnim->isPlaying);
    Frames(13);
    EXPECT_EQ(Shown(parasol->frameAnim.Get()), "f1");
    // The first step has been made, yet the state is still Close, and so is the box checked below.
    EXPECT_EQ(parasol->state, State::Close);
    // Taps while it runs change nothing.
    TapOn(parasol);
    EXPECT_EQ(parasol->anim, Anim::Open);
    ExpectBox(parasol, {0, 0}, {0.8f, 1});

    Frames(30);
    EXPECT_EQ(Shown(parasol->frameAnim.Get()), "f3");
    // Static again means that the play is over and the next tap will be taken.
    EXPECT_EQ(parasol->anim, Anim::Static);
    EXPECT_EQ(parasol->state, State::Open);
    ExpectBox(parasol, {0.2f, 0.1f}, {1.2f, 1.4f});
    // The shapes only give their boxes; the animation draws the looks.
    EXPECT_TRUE(IsShown(parasol->open));
    EXPECT_TRUE(IsShown(parasol->close));

    TapOn(parasol);
    EXPECT_EQ(parasol->anim, Anim::Close);
    Frames(13);
    // Closing plays backward from f3, so the first step shows f2.
    EXPECT_EQ(Shown(parasol->frameAnim.Get()), "f2");
    // Still Open on the way back, just as it was still Close on the way up.
    EXPECT_EQ(parasol->state, State::Open);
    Frames(30);
    EXPECT_EQ(Shown(parasol->frameAnim.Get()), "f0");
    EXPECT_EQ(parasol->state, State::Close);
    ExpectBox(parasol, {0, 0}, {0.8f, 1});
}

TEST_F(ClickChangerItemTest, ASavedOpenStateShowsTheLastFrameAtOnce) {
    auto* parasol = Item<ClickChangerItem>("parasol");
    TapOn(parasol);
    // Long enough for the opening to end; leaving earlier would leave the state at Close.
    Frames(60);
    ASSERT_NO_FATAL_FAILURE(Revisit());
    parasol = Item<ClickChangerItem>("parasol");
    EXPECT_EQ(parasol->state, State::Open);
    EXPECT_EQ(Shown(parasol->frameAnim.Get()), "f3");
    // The last frame is set directly, without playing the opening again on return.
    EXPECT_FALSE(parasol->frameAnim->isPlaying);
}

TEST_F(ClickChangerItemTest, WithoutItsShapesItLogsOnceAndATapLeavesItAsItWas) {
    // Must exist before the gate is added, since the message comes while the item is made.
    Engine::LogCapture log;
    auto* gate = AddItemAs<ClickChangerItem>("gate", 20, FLOOR_TOP);
    EXPECT_TRUE(log.Contains("item kind gate has no \"Open\" and \"Close\" child with a box collider on its model"));
    TapOn(gate);
    EXPECT_EQ(gate->state, State::Close);
    // The tap starts no animation either, so the item does not get stuck between two states.
    EXPECT_EQ(gate->anim, Anim::Static);
}

}  // namespace
}  // namespace Game::Component
