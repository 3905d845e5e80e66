/*
 * Checks the ZentTransform helpers, which change single components of a transform or sprite and
 * leave the rest alone. The fixture puts a child under a parent that is moved, rotated and scaled,
 * so that local and world coordinates differ and a setter that confuses them is caught.
 */
#include "game/core/ZentTransform.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Game::Zent::ZentTransform;

namespace {

class ZentTransformTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        parent = GameObject::Create("Parent")->GetTransform();
        // With this parent, the child's world z is 1 + 3 * 1 = 4, while its local z is 3.
        parent->SetLocalPosition({10, 20, 1});
        parent->SetLocalRotationZ(90);
        parent->SetLocalScale({2, 2, 1});
        child = GameObject::Create("Child", parent)->GetTransform();
        child->SetLocalPosition({1, 2, 3});
    }

    Transform* parent = nullptr;
    Transform* child = nullptr;
};

// Rotation and scaling go through float arithmetic, so positions are compared with a tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ZentTransformTest, EveryFunctionIgnoresAnAbsentObject) {
    // A null dereference in one of these calls would crash the test program, so reaching the end
    // of the loop is the main result.
    const std::function<void()> calls[] = {
        [] { ZentTransform::SetObjectActive(nullptr, false); },
        [] { ZentTransform::SetY(nullptr, 1); },
        [] { ZentTransform::SetZ(nullptr, 1); },
        [] { ZentTransform::SetLocalX(nullptr, 1); },
        [] { ZentTransform::SetLocalY(nullptr, 1); },
        [] { ZentTransform::SetLocalZ(nullptr, 1); },
        [] { ZentTransform::SetLocalXY(nullptr, 1, 2); },
        [] {
            ZentTransform::SetLocalXY(nullptr, Engine::Vector2{1, 2});
        },
        [] { ZentTransform::SetLocalXYZ(nullptr, 1, 2, 3); },
        [] { ZentTransform::SetLocalScaleX(nullptr, 1); },
        [] { ZentTransform::SetLocalScaleXY(nullptr, 1, 2); },
        [] { ZentTransform::SetLocalRotationZ(nullptr, 1); },
        [] { ZentTransform::SetSpriteAlpha(nullptr, 0); },
    };
    for (const auto& call : calls) EXPECT_NO_FATAL_FAILURE(call());
}

TEST_F(ZentTransformTest, LocalSettersReplaceOnlyTheNamedComponents) {
    struct Case {
        const char* name;
        std::function<void(Transform*)> set;
        Vector3 expected;
    };
    const Case cases[] = {
        {"SetLocalX", [](Transform* t) { ZentTransform::SetLocalX(t, 7); }, {7, 2, 3}},
        {"SetLocalY", [](Transform* t) { ZentTransform::SetLocalY(t, 7); }, {1, 7, 3}},
        {"SetLocalZ", [](Transform* t) { ZentTransform::SetLocalZ(t, 0.5f); }, {1, 2, 0.5f}},
        {"SetLocalXY", [](Transform* t) { ZentTransform::SetLocalXY(t, 7, 8); }, {7, 8, 3}},
        {"SetLocalXY point",
         [](Transform* t) {
             ZentTransform::SetLocalXY(t, Engine::Vector2{7, 8});
         },
         {7, 8, 3}},
        {"SetLocalXYZ", [](Transform* t) { ZentTransform::SetLocalXYZ(t, 7, 8, 9); }, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        // Starting each case from the same position keeps one setter's change out of the next
        // expected value.
        child->SetLocalPosition({1, 2, 3});
        c.set(child);
        ExpectNear(child->GetLocalPosition(), c.expected);
        SCOPED_TRACE(c.name);
    }
}

TEST_F(ZentTransformTest, WorldSettersKeepTheOtherWorldComponentsUnderAMovedRotatedScaledParent) {
    Vector3 before = child->GetPosition();
    ZentTransform::SetZ(child, -2);
    ExpectNear(child->GetPosition(), {before.x, before.y, -2});
    // Local z becomes (-2 - 1) / 1 = -3: the parent's z offset is taken off and its z scale
    // divided out.
    EXPECT_NEAR(child->GetLocalPosition().z, -3, 1e-5f);

    // Under the 90 degree turn, world y runs along the child's local x axis. Writing local y
    // instead would move world x and leave world y as it was.
    ZentTransform::SetY(child, 5);
    ExpectNear(child->GetPosition(), {before.x, 5, -2});
}

TEST_F(ZentTransformTest, ScaleRotationAndActiveSetters) {
    child->SetLocalScale({1, 2, 3});
    // A negative scale, which mirrors the object, is passed through with its sign.
    ZentTransform::SetLocalScaleX(child, -1);
    ExpectNear(child->GetLocalScale(), {-1, 2, 3});
    ZentTransform::SetLocalScaleXY(child, 4, 5);
    ExpectNear(child->GetLocalScale(), {4, 5, 3});

    ZentTransform::SetLocalRotationZ(child, -30);
    // The angle is read back in the 0 to 360 range: -30 + 360 = 330.
    EXPECT_NEAR(child->GetLocalRotationZ(), 330, 1e-4f);

    ZentTransform::SetObjectActive(child, false);
    EXPECT_FALSE(child->GetGameObject()->IsActiveSelf());
    ZentTransform::SetObjectActive(child, true);
    EXPECT_TRUE(child->GetGameObject()->IsActiveSelf());
}

TEST_F(ZentTransformTest, SpriteAlphaKeepsTheColour) {
    auto* renderer = child->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
    renderer->SetColor({1, 0, 0, 1});
    // Only the fourth component goes from 1 to 0; red stays at 1.
    ZentTransform::SetSpriteAlpha(renderer, 0);
    EXPECT_EQ(renderer->GetColor(), (Engine::Color{1, 0, 0, 0}));
}

}  // namespace
