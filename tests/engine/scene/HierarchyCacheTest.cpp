#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr double TOLERANCE = 1e-3;

// A world placement worked out from the local values up the chain, keeping nothing.
struct FromScratch {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
    double rotation = 0;
    Vector3 lossyScale{1, 1, 1};
    bool active = true;
};

FromScratch Recompute(const Transform& transform) {
    double radians = transform.GetLocalRotationZ() * std::numbers::pi / 180;
    Vector3 scale = transform.GetLocalScale();
    Vector3 position = transform.GetLocalPosition();
    FromScratch local{std::cos(radians) * scale.x,
                      std::sin(radians) * scale.x,
                      -std::sin(radians) * scale.y,
                      std::cos(radians) * scale.y,
                      position.x,
                      position.y,
                      position.z,
                      transform.GetLocalRotationZ(),
                      scale,
                      transform.GetGameObject()->IsActiveSelf()};
    if (!transform.GetParent()) return local;
    FromScratch p = Recompute(*transform.GetParent());
    return {p.a * local.a + p.c * local.b,
            p.b * local.a + p.d * local.b,
            p.a * local.c + p.c * local.d,
            p.b * local.c + p.d * local.d,
            p.a * local.tx + p.c * local.ty + p.tx,
            p.b * local.tx + p.d * local.ty + p.ty,
            p.z + local.z,
            p.rotation + local.rotation,
            {p.lossyScale.x * scale.x, p.lossyScale.y * scale.y, p.lossyScale.z * scale.z},
            p.active && local.active};
}

double AngleApart(double first, double second) {
    double difference = std::fmod(std::fabs(first - second), 360.0);
    return std::min(difference, 360.0 - difference);
}

void ExpectKeptEqualsFresh(const Transform& transform, const std::string& where) {
    FromScratch fresh = Recompute(transform);
    Vector3 position = transform.GetPosition();
    EXPECT_NEAR(position.x, fresh.tx, TOLERANCE) << where;
    EXPECT_NEAR(position.y, fresh.ty, TOLERANCE) << where;
    EXPECT_NEAR(position.z, fresh.z, TOLERANCE) << where;
    EXPECT_LT(AngleApart(transform.GetRotationZ(), fresh.rotation), TOLERANCE) << where;
    Vector3 scale = transform.GetLossyScale();
    EXPECT_NEAR(scale.x, fresh.lossyScale.x, TOLERANCE) << where;
    EXPECT_NEAR(scale.y, fresh.lossyScale.y, TOLERANCE) << where;
    Vector3 point = transform.TransformPoint({1, 2, 3});
    EXPECT_NEAR(point.x, fresh.a + 2 * fresh.c + fresh.tx, TOLERANCE) << where;
    EXPECT_NEAR(point.y, fresh.b + 2 * fresh.d + fresh.ty, TOLERANCE) << where;
    EXPECT_NEAR(point.z, fresh.z + 3, TOLERANCE) << where;
    EXPECT_EQ(transform.GetGameObject()->IsActiveInHierarchy(), fresh.active) << where;
}

// Root > Middle > Leaf, and Root > Other, each moved, turned and scaled so every change shows below.
class HierarchyCacheTest : public ::testing::Test {
protected:
    struct Tree {
        Transform* root;
        Transform* middle;
        Transform* leaf;
        Transform* other;
        std::vector<Transform*> All() const { return {root, middle, leaf, other}; }
    };

    static Transform* Make(const std::string& name, Transform* parent, Vector3 position, float rotation,
                           Vector3 scale) {
        Transform* transform = GameObject::Create(name, parent)->GetTransform();
        transform->SetLocalPosition(position);
        transform->SetLocalRotationZ(rotation);
        transform->SetLocalScale(scale);
        return transform;
    }

    static Tree MakeTree() {
        Tree tree;
        tree.root = Make("Root", nullptr, {10, 5, 1}, 30, {2, 1, 1});
        tree.middle = Make("Middle", tree.root, {1, 2, 0.5f}, 45, {1, -1, 1});
        tree.leaf = Make("Leaf", tree.middle, {3, 0, 0.25f}, 10, {1, 1, 1});
        tree.other = Make("Other", tree.root, {-4, 1, 0}, 90, {0.5f, 0.5f, 1});
        return tree;
    }

    // Asks every kept value once, so a stale cache would show after the change.
    static void ReadAll(const Tree& tree) {
        for (Transform* transform : tree.All()) {
            transform->GetPosition();
            transform->GetRotationZ();
            transform->GetLossyScale();
            transform->GetGameObject()->IsActiveInHierarchy();
        }
    }
};

TEST_F(HierarchyCacheTest, KeptPlacementsAndFlagsFollowEveryChange) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    } cases[] = {
        {"root moved",
         [](Tree& t) {
             t.root->SetLocalPosition({-3, 7, 2});
         }},
        {"root turned", [](Tree& t) { t.root->SetLocalRotationZ(200); }},
        {"root scaled",
         [](Tree& t) {
             t.root->SetLocalScale({0.5f, 3, 1});
         }},
        {"middle mirrored",
         [](Tree& t) {
             t.middle->SetLocalScale({-2, 1, 1});
         }},
        {"leaf placed in the world",
         [](Tree& t) {
             t.leaf->SetPosition({0, 0, 0});
         }},
        {"middle turned in the world", [](Tree& t) { t.middle->SetRotationZ(0); }},
        {"leaf moved to other keeping its world placement", [](Tree& t) { t.leaf->SetParent(t.other, true); }},
        {"leaf moved to other keeping its local placement", [](Tree& t) { t.leaf->SetParent(t.other, false); }},
        {"middle taken to the top keeping its world placement", [](Tree& t) { t.middle->SetParent(nullptr); }},
        {"middle moved under other, then root moved",
         [](Tree& t) {
             t.middle->SetParent(t.other, true);
             t.root->SetLocalPosition({1, 1, 1});
         }},
        {"root deactivated", [](Tree& t) { t.root->GetGameObject()->SetActive(false); }},
        {"middle deactivated, root deactivated, middle activated",
         [](Tree& t) {
             t.middle->GetGameObject()->SetActive(false);
             ReadAll(t);
             t.root->GetGameObject()->SetActive(false);
             ReadAll(t);
             t.middle->GetGameObject()->SetActive(true);
         }},
        {"leaf moved under an inactive object",
         [](Tree& t) {
             t.other->GetGameObject()->SetActive(false);
             ReadAll(t);
             t.leaf->SetParent(t.other, false);
         }},
        {"leaf moved out of an inactive object",
         [](Tree& t) {
             t.middle->GetGameObject()->SetActive(false);
             ReadAll(t);
             t.leaf->SetParent(t.other, true);
         }},
        {"sibling order changed, then root turned",
         [](Tree& t) {
             t.other->SetAsFirstSibling();
             t.root->SetLocalRotationZ(-45);
         }},
        {"middle's old parent destroyed after middle left it",
         [](Tree& t) {
             t.middle->SetParent(t.other, true);
             t.other->SetParent(nullptr, true);
             DestroyImmediate(t.root->GetGameObject());
             t.root = Make("NewRoot", nullptr, {0, 0, 0}, 0, {1, 1, 1});
             t.other->SetLocalPosition({2, 2, 2});
         }},
        {"other taken to the top, then put under middle keeping its local placement",
         [](Tree& t) {
             t.other->SetParent(nullptr, true);
             ReadAll(t);
             t.other->SetParent(t.middle, false);
         }},
        {"an object put under a root marked for destroy is left at the top",
         [](Tree& t) {
             Destroy(t.root->GetGameObject());
             Transform* late = Make("Late", nullptr, {1, 1, 0}, 20, {1, 1, 1});
             late->SetParent(t.root, false);
             late->GetPosition();
             World::Current().FlushDestroys();
             t = {late, late, late, late};
         }},
    };
    for (const Case& c : cases) {
        Runner fresh;
        Tree tree = MakeTree();
        ReadAll(tree);
        c.change(tree);
        for (Transform* transform : tree.All())
            ExpectKeptEqualsFresh(*transform, std::string(c.name) + ": " + transform->GetGameObject()->GetName());
    }
}

// Parent 200 x 100 at the top; Child stretched inside with a 10 and 5 margin; Grandchild over Child's left half.
class RectCacheTest : public ::testing::Test {
protected:
    struct RectTree {
        RectTransform* parent;
        RectTransform* child;
        RectTransform* grandchild;
        RectTransform* spare;
        std::vector<RectTransform*> All() const { return {parent, child, grandchild, spare}; }
    };

    static RectTransform* MakeRect(const std::string& name, RectTransform* parent) {
        return RectTransform::Of(*GameObject::Create(name, parent, TransformKind::Rect));
    }

    static RectTree MakeTree() {
        RectTree tree;
        tree.parent = MakeRect("Parent", nullptr);
        tree.parent->SetSizeDelta({200, 100});
        tree.child = MakeRect("Child", tree.parent);
        tree.child->SetAnchorMin({0, 0});
        tree.child->SetAnchorMax({1, 1});
        tree.child->SetSizeDelta({-20, -10});
        tree.grandchild = MakeRect("Grandchild", tree.child);
        tree.grandchild->SetAnchorMin({0, 0});
        tree.grandchild->SetAnchorMax({0.5f, 1});
        tree.grandchild->SetSizeDelta({0, 0});
        tree.spare = MakeRect("Spare", nullptr);
        tree.spare->SetSizeDelta({60, 40});
        return tree;
    }

    // The rectangle worked out from the anchors and sizes up the chain, keeping nothing.
    static RectTransform::Rect FreshRect(const RectTransform& rect) {
        const RectTransform* parent =
            rect.GetParent() ? RectTransform::Of(*rect.GetParent()->GetGameObject()) : nullptr;
        RectTransform::Rect above = parent ? FreshRect(*parent) : RectTransform::Rect{};
        float width = above.width * (rect.GetAnchorMax().x - rect.GetAnchorMin().x) + rect.GetSizeDelta().x;
        float height = above.height * (rect.GetAnchorMax().y - rect.GetAnchorMin().y) + rect.GetSizeDelta().y;
        return {-rect.GetPivot().x * width, -rect.GetPivot().y * height, width, height};
    }
};

TEST_F(RectCacheTest, KeptRectanglesFollowLayoutAndParentChanges) {
    struct Case {
        const char* name;
        std::function<void(RectTree&)> change;
    } cases[] = {
        {"parent resized",
         [](RectTree& t) {
             t.parent->SetSizeDelta({400, 300});
         }},
        {"child anchors moved",
         [](RectTree& t) {
             t.child->SetAnchorMin({0.5f, 0});
         }},
        {"child pivot moved",
         [](RectTree& t) {
             t.child->SetPivot({0, 1});
         }},
        {"grandchild moved to the spare rectangle", [](RectTree& t) { t.grandchild->SetParent(t.spare, false); }},
        {"child moved to the spare rectangle keeping its world placement",
         [](RectTree& t) { t.child->SetParent(t.spare, true); }},
        {"child taken out of every rectangle", [](RectTree& t) { t.child->SetParent(nullptr, false); }},
        {"parent takes the spare's layout", [](RectTree& t) { t.parent->CopyLayoutFrom(*t.spare); }},
        {"parent moved under the spare, then the spare resized",
         [](RectTree& t) {
             t.parent->SetParent(t.spare, false);
             t.spare->SetSizeDelta({10, 10});
         }},
    };
    for (const Case& c : cases) {
        Runner fresh;
        RectTree tree = MakeTree();
        for (RectTransform* rect : tree.All()) {
            rect->GetRect();
            rect->GetPosition();
        }
        c.change(tree);
        for (RectTransform* rect : tree.All()) {
            std::string where = std::string(c.name) + ": " + rect->GetGameObject()->GetName();
            RectTransform::Rect kept = rect->GetRect();
            RectTransform::Rect fresh = FreshRect(*rect);
            EXPECT_FLOAT_EQ(kept.x, fresh.x) << where;
            EXPECT_FLOAT_EQ(kept.y, fresh.y) << where;
            EXPECT_FLOAT_EQ(kept.width, fresh.width) << where;
            EXPECT_FLOAT_EQ(kept.height, fresh.height) << where;
            ExpectKeptEqualsFresh(*rect, where);
        }
    }
}

}  // namespace
}  // namespace Engine
