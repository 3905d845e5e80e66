/*
 * Covers Line, which keeps a LineRenderer stretched between two transforms, and the LineRenderer's
 * own handling of widths and points. The cord tests build two end objects and a cord, run a frame
 * and read the points back from the renderer, since Line writes them during the frame. Another
 * test follows the references to the two ends through template creation and copying. The renderer
 * tests need no Line and work on the component directly.
 */
#include "game/components/Line.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameComponents.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::Line;

namespace {

class LineTest : public TestSupport::GameTest {
protected:
    void SetUp() override { Game::Core::RegisterGameComponents(); }

    // A cord from a hand to a kite: the ends sit under offset parents so world and local differ.
    void MakeCord() {
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->GetTransform()->SetLocalPosition({10, 0, 0});
        hand = Engine::GameObject::Create("Hand", body->GetTransform());
        // Added to the body's offset this puts the hand at (11, 2, 0) in the world, a value that
        // cannot be confused with its local (1, 2, 0).
        hand->GetTransform()->SetLocalPosition({1, 2, 0});
        kite = Engine::GameObject::Create("Kite");
        kite->GetTransform()->SetLocalPosition({-3, 8, 0});
        Engine::GameObject* cord = Engine::GameObject::Create("Cord");
        renderer = cord->AddComponent<Engine::LineRenderer>();
        line = cord->AddComponent<Line>();
        line->point1 = hand->GetTransform();
        line->point2 = kite->GetTransform();
    }

    Engine::GameObject* hand = nullptr;
    Engine::GameObject* kite = nullptr;
    Engine::LineRenderer* renderer = nullptr;
    Line* line = nullptr;
};

TEST_F(LineTest, AtItsFirstFrameItSetsThinWidthsAndJoinsTheWorldPositionsOfItsPoints) {
    MakeCord();
    Runner().Frame(1.0f / 60);
    // The test never assigns this reference; Line finds the renderer on its own object.
    EXPECT_EQ(line->line.Get(), renderer);
    EXPECT_FLOAT_EQ(renderer->GetStartWidth(), 0.04f);
    EXPECT_FLOAT_EQ(renderer->GetEndWidth(), 0.04f);
    ASSERT_EQ(renderer->GetPositionCount(), 2);
    EXPECT_EQ(renderer->GetPosition(0), (Engine::Vector3{11, 2, 0}));
    EXPECT_EQ(renderer->GetPosition(1), (Engine::Vector3{-3, 8, 0}));

    // Moving an end after the first frame shows that the points are written again on later frames,
    // not just at the start.
    kite->GetTransform()->SetLocalPosition({0, 9, 0});
    Runner().Frame(1.0f / 60);
    EXPECT_EQ(renderer->GetPosition(1), (Engine::Vector3{0, 9, 0}));
}

TEST_F(LineTest, WithOnePointMissingItKeepsItsLastPositions) {
    struct Case {
        const char* name;
        bool destroyHand;
    };
    const Case cases[] = {{"first point gone", true}, {"second point gone", false}};
    for (const Case& c : cases) {
        // Each pass builds a new cord and points the members at it; the objects of the pass before
        // are no longer looked at.
        MakeCord();
        Runner().Frame(1.0f / 60);
        Engine::Destroy(c.destroyHand ? hand : kite);
        // Destroy takes effect at the end of a frame, so this frame completes it. The surviving
        // end is moved only afterwards, when the other is certainly gone.
        Runner().Frame(1.0f / 60);
        Engine::GameObject* remaining = c.destroyHand ? kite : hand;
        remaining->GetTransform()->SetPosition({50, 50, 0});
        Runner().Frame(1.0f / 60);
        // Both points must stay, also the one whose transform still exists: with one end gone the
        // line is not updated by half.
        EXPECT_EQ(renderer->GetPosition(0), (Engine::Vector3{11, 2, 0})) << c.name;
        EXPECT_EQ(renderer->GetPosition(1), (Engine::Vector3{-3, 8, 0})) << c.name;
    }
}

TEST_F(LineTest, WithoutALineRendererItDoesNothing) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    auto* bare = Engine::GameObject::Create("Cord")->AddComponent<Line>();
    // Both points are set, so the absent renderer is the one thing that can hold the component
    // back.
    bare->point1 = a->GetTransform();
    bare->point2 = a->GetTransform();
    Runner().Frame(1.0f / 60);
    EXPECT_FALSE(bare->line);
}

TEST_F(LineTest, ACopiedCordJoinsTheCopiesOfItsEndsAndKeepsAnEndOutsideTheCopy) {
    nlohmann::ordered_json root = {
        {"name", "Swing"},
        {"children",
         {{{"name", "Seat"}, {"transform", {{"position", {0, -2, 0}}}}},
          {{"name", "Cord"},
           {"components",
            {{{"type", "LineRenderer"}},
             {{"type", "Line"}, {"fields", {{"point1", {{"object", ""}}}, {"point2", {{"object", "Seat"}}}}}}}}}}}};
    Engine::Template source("swing.prefab", root, {});
    Engine::GameObject* swing = Engine::Instantiate(source);
    Engine::GameObject* seat = swing->GetTransform()->Find("Seat")->GetGameObject();
    Line* original = swing->GetTransform()->Find("Cord")->GetGameObject()->GetComponent<Line>();
    // In the template the cord refers to the root for one end and to the root's child Seat for the
    // other.
    EXPECT_EQ(original->point1.Get(), swing->GetTransform());
    EXPECT_EQ(original->point2.Get(), seat->GetTransform());

    // The whole swing is copied, so both ends lie inside the copied tree and the references must
    // move to the new objects. Otherwise the copied cord would follow the original swing.
    Engine::GameObject* copy = Engine::Instantiate(*swing);
    Line* copied = copy->GetTransform()->Find("Cord")->GetGameObject()->GetComponent<Line>();
    EXPECT_EQ(copied->point1.Get(), copy->GetTransform());
    EXPECT_EQ(copied->point2.Get(), copy->GetTransform()->Find("Seat"));

    // Only the cord is copied here. Both ends lie outside the copy and have no new counterpart, so
    // the references stay on the original swing and seat.
    Engine::GameObject* cordOnly = Engine::Instantiate(*original->GetGameObject());
    Line* loose = cordOnly->GetComponent<Line>();
    EXPECT_EQ(loose->point1.Get(), swing->GetTransform());
    EXPECT_EQ(loose->point2.Get(), seat->GetTransform());
}

TEST(LineRendererTest, ReadsWidthsAndPositionTriplesFromItsTemplate) {
    Engine::Runner runner;
    // Positions are a flat list read three numbers at a time. Seven numbers give (1, 2, 3) and (4,
    // 5, 6), and the 7 left over makes no point.
    nlohmann::ordered_json root = {
        {"name", "Rope"},
        {"components",
         {{{"type", "LineRenderer"},
           {"fields", {{"startWidth", 0.1}, {"endWidth", 0.3}, {"positions", {1, 2, 3, 4, 5, 6, 7}}}}}}}};
    Engine::Template source("rope.prefab", root, {});
    auto* renderer = Engine::Instantiate(source)->GetComponent<Engine::LineRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FLOAT_EQ(renderer->GetStartWidth(), 0.1f);
    EXPECT_FLOAT_EQ(renderer->GetEndWidth(), 0.3f);
    ASSERT_EQ(renderer->GetPositionCount(), 2);
    EXPECT_EQ(renderer->GetPosition(1), (Engine::Vector3{4, 5, 6}));
}

TEST(LineRendererTest, IndexesOutOfRangeAreRefused) {
    Engine::Runner runner;
    auto* renderer = Engine::GameObject::Create("Rope")->AddComponent<Engine::LineRenderer>();
    renderer->SetPositionCount(1);
    renderer->SetPosition(0, {1, 1, 1});
    Engine::LogCapture log;
    // With one point, index 1 is just past the end and -1 just before the start. Both writes are
    // logged and dropped, and neither makes the list longer.
    renderer->SetPosition(1, {2, 2, 2});
    renderer->SetPosition(-1, {2, 2, 2});
    EXPECT_TRUE(log.Contains("out of"));
    EXPECT_EQ(renderer->GetPositionCount(), 1);
    // Reading out of range yields the zero vector instead of failing.
    EXPECT_EQ(renderer->GetPosition(5), (Engine::Vector3{}));
    // Growing the list keeps the points already set and fills the new ones with zero.
    renderer->SetPositionCount(3);
    EXPECT_EQ(renderer->GetPosition(0), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(renderer->GetPosition(2), (Engine::Vector3{}));
}

}  // namespace
