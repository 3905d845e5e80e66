/*
 * Compares the engine's ray cast with a slow, direct search over a large random scene.
 * PerRectangleSearch works out clip and groups anew for the graphics it examines, so it shares no
 * state from one to the next and serves as the expected answer. The fixture builds two canvases of
 * nested rectangles, then alternates between casting at many points and changing the tree. Results
 * must agree in object, graphic, sorting order, depth and sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

// The ray cast worked out rectangle by rectangle, each walking up to the root for its clip, its groups
// and its canvas, as the walk down from the canvas must reproduce.
class PerRectangleSearch {
public:
    static std::vector<RaycastResult> RaycastAll(const World& world, Vector2 point) {
        std::vector<RaycastResult> results;
        std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases(world);
        // Canvases are taken from the back of the list and each canvas's hits are reversed too:
        // Collect gathers them in drawing order, while the result starts with the topmost. The
        // depth count starts again at 0 for each canvas.
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
            const GameObject& object = *(*canvas)->GetGameObject();
            const GraphicRaycaster* raycaster = object.GetComponent<GraphicRaycaster>();
            if (!raycaster || !raycaster->IsEnabled() || !(*canvas)->IsRoot()) continue;
            std::vector<RaycastResult> hits;
            int depth = 0;
            Collect(object, point, (*canvas)->GetSortingOrder(), depth, hits);
            results.insert(results.end(), hits.rbegin(), hits.rend());
        }
        return results;
    }

private:
    // Intersects the viewports that apply to the object, walking from it to the root. An empty
    // optional means that nothing clips, which differs from a clip with no area. Viewports of
    // 0..100 and 50..150 across, for example, leave 50..100.
    static std::optional<ScreenRect> Clip(const GameObject& object) {
        std::optional<ScreenRect> clip;
        for (const Transform* node = object.GetTransform(); node; node = node->GetParent()) {
            for (const ScrollView* scroll : node->GetGameObject()->GetComponents<ScrollView>()) {
                const RectTransform* view = scroll->GetViewport();
                // A viewport can lie anywhere in the tree, even outside the branch of its scroll
                // view. It clips the object only when the object is below the viewport as well as
                // on the scroll view's branch.
                if (!view || !object.GetTransform()->IsChildOf(view)) continue;
                clip = clip ? clip->Intersect(ScrollView::ViewportBounds(*view)) : ScrollView::ViewportBounds(*view);
            }
        }
        return clip;
    }

    // A template because the same test serves Image and Text. The clip is tested in screen space,
    // but the rectangle in its own local space, so turned and mirrored rectangles are tested by
    // their true outline and not by a bounding box.
    template <typename Graphic>
    static bool Hits(const Graphic& graphic, Vector2 point) {
        if (!graphic.IsEnabled() || !graphic.IsRaycastTarget()) return false;
        const RectTransform* rect = RectTransform::Of(*graphic.GetGameObject());
        if (!rect) return false;
        std::optional<ScreenRect> clip = Clip(*graphic.GetGameObject());
        if (clip && !clip->Contains(point)) return false;
        std::optional<Vector2> local = rect->ScreenPointToLocalPointInRectangle(point);
        return local && rect->GetRect().Contains(*local);
    }

    // Visits the tree in drawing order: the object's own graphics first, then its children one
    // after the other. The depth is passed by reference so that the count runs on through the
    // whole canvas.
    static void Collect(const GameObject& object, Vector2 point, int sortingOrder, int& depth,
                        std::vector<RaycastResult>& hits) {
        // Leaving here skips the whole subtree, and its graphics take no depth numbers.
        if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
        for (const auto& component : object.Components()) {
            bool hit = false;
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                hit = Hits(*image, point);
            } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
                hit = Hits(*text, point);
            } else {
                continue;
            }
            // A graphic takes its number whether it is hit or not. If the first graphic is missed
            // and the second is hit, the hit has depth 1, not 0. Counting hits alone would give
            // other depths than the ray cast under test.
            int drawn = depth++;
            if (hit && CanvasGroup::BlocksRaycastsOf(object))
                hits.push_back({component->GetGameObject(), component.get(), sortingOrder, drawn});
        }
        for (const Transform* child : object.GetTransform()->Children())
            Collect(*child->GetGameObject(), point, sortingOrder, depth, hits);
    }
};

bool Same(const std::vector<RaycastResult>& found, const std::vector<RaycastResult>& expected) {
    // With both end iterators given, std::equal also compares the lengths, so a missing or extra
    // hit at the end counts as a difference.
    return std::equal(found.begin(), found.end(), expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return a.gameObject == b.gameObject && a.graphic == b.graphic && a.sortingOrder == b.sortingOrder &&
               a.depth == b.depth;
    });
}

// Writes each hit as name@order/depth, such as "Rect3@1/12 ", for the failure message.
std::string Describe(const std::vector<RaycastResult>& results) {
    std::string text;
    for (const RaycastResult& hit : results)
        text +=
            hit.gameObject->GetName() + "@" + std::to_string(hit.sortingOrder) + "/" + std::to_string(hit.depth) + " ";
    return text;
}

// Two canvases of rectangles nested at random, turned, mirrored, grouped, scrolled and hidden at random.
class GraphicRaycasterTreeTest : public ::testing::Test {
protected:
    float Between(float low, float high) { return random.RangeInclusive(low, high); }
    // True once in count draws on average, so OneIn(4) is a chance of a quarter.
    bool OneIn(int count) { return random.RangeExclusive(0, count) == 0; }
    // The canvases are in the list too, so a pick may be a root.
    GameObject* Pick() { return rects[static_cast<size_t>(random.RangeExclusive(0, static_cast<int>(rects.size())))]; }

    void Build() {
        GameObject* back = UiTest::MakeCanvas("Back", 0);
        GameObject* front = UiTest::MakeCanvas("Front", 1);
        // The canvases must stay at indices 0 and 1, because Change leaves out the first two
        // entries to keep the roots in place.
        rects = {back, front};
        for (int i = 0; i < 80; ++i) AddRect(i);
        // Scroll views whose viewport is below them, which the walk meets after the scroll view.
        for (int i = 0; i < 8; ++i) {
            GameObject* viewport = Pick();
            // A root has no parent and is passed over. Half the time the scroll view goes one
            // level higher, which may again lead past the root.
            Transform* above = viewport->GetTransform()->GetParent();
            if (above && OneIn(2)) above = above->GetParent();
            if (above) above->GetGameObject()->AddComponent<ScrollView>()->SetViewport(RectTransform::Of(*viewport));
        }
    }

    // Adds one rectangle below a random earlier one. It joins the list last, so the picks made
    // here for parent and viewport cannot return the rectangle itself.
    void AddRect(int index) {
        GameObject* rect =
            UiTest::MakeRect("Rect" + std::to_string(index), Pick(), {Between(-300, 300), Between(-200, 200)},
                             {Between(10, 250), Between(10, 200)});
        if (OneIn(4)) rect->GetTransform()->SetLocalRotationZ(Between(0, 360));
        // A negative x scale mirrors the rectangle, which turns round the order of its corners on
        // the screen.
        if (OneIn(6)) rect->GetTransform()->SetLocalScale({OneIn(2) ? -1.0f : Between(0.5f, 2), Between(0.5f, 2), 1});
        if (!OneIn(4)) rect->AddComponent<Image>()->SetRaycastTarget(!OneIn(8));
        if (OneIn(6)) rect->AddComponent<Text>()->SetRaycastTarget(!OneIn(2));
        if (OneIn(10)) {
            auto* group = rect->AddComponent<CanvasGroup>();
            group->SetBlocksRaycasts(OneIn(2));
            group->SetEnabled(!OneIn(3));
        }
        // The viewport is any earlier rectangle, so it may be above the scroll view or in another
        // branch.
        if (OneIn(12)) rect->AddComponent<ScrollView>()->SetViewport(RectTransform::Of(*Pick()));
        if (OneIn(10)) rect->SetActive(false);
        rects.push_back(rect);
    }

    void Change() {
        GameObject* rect = rects[static_cast<size_t>(random.RangeExclusive(2, static_cast<int>(rects.size())))];
        RectTransform* layout = RectTransform::Of(*rect);
        switch (random.RangeExclusive(0, 9)) {
            case 0:
                layout->SetAnchoredPosition({Between(-300, 300), Between(-200, 200)});
                break;
            case 1:
                layout->SetSizeDelta({Between(10, 250), Between(10, 200)});
                break;
            case 2:
                layout->SetLocalRotationZ(Between(0, 360));
                break;
            case 3: {
                Transform* parent = Pick()->GetTransform();
                // Moving a rectangle below one of its own descendants would close the tree into a
                // loop, so such a pick changes nothing.
                if (!parent->IsChildOf(layout)) layout->SetParent(parent, OneIn(2));
                break;
            }
            case 4:
                rect->SetActive(!rect->IsActiveSelf());
                break;
            case 5:
                if (auto* image = rect->GetComponent<Image>()) image->SetEnabled(!image->IsEnabled());
                break;
            case 6:
                if (auto* image = rect->GetComponent<Image>()) {
                    Destroy(image);
                } else {
                    rect->AddComponent<Image>();
                }
                break;
            case 7: {
                auto below = [rect](GameObject* held) { return held->GetTransform()->IsChildOf(rect->GetTransform()); };
                // Small subtrees only, so the tree stays large.
                if (rects.size() < 60 || std::count_if(rects.begin(), rects.end(), below) > 8) break;
                // The pointers leave the list before the objects are destroyed, so that a later
                // pick cannot return one of them.
                std::erase_if(rects, below);
                Destroy(rect);
                break;
            }
            default:
                AddRect(static_cast<int>(rects.size()));
                break;
        }
    }

    // Anywhere on the screen, and the middles and corners of rectangles, where hits and edges are.
    std::vector<Vector2> Points() {
        std::vector<Vector2> points;
        for (int i = 0; i < 20; ++i) points.push_back({Between(0, 1280), Between(0, 720)});
        for (int i = 0; i < 20; ++i) {
            const RectTransform* rect = RectTransform::Of(*Pick());
            points.push_back(rect->GetCanvasCenter());
            points.push_back(rect->GetCanvasCorners()[static_cast<size_t>(random.RangeExclusive(0, 4))]);
        }
        return points;
    }

    Runner runner;
    // The fixed seed repeats the same scene and changes on the next run, so a failing round can be
    // looked at again.
    Random random{7};
    std::vector<GameObject*> rects;
};

TEST_F(GraphicRaycasterTreeTest, MatchesARectangleByRectangleSearchThroughChanges) {
    Build();
    int hits = 0;
    for (int round = 0; round < 30; ++round) {
        for (Vector2 point : Points()) {
            std::vector<RaycastResult> found = GraphicRaycaster::RaycastAll(runner.GetWorld(), point);
            std::vector<RaycastResult> expected = PerRectangleSearch::RaycastAll(runner.GetWorld(), point);
            ASSERT_TRUE(Same(found, expected)) << "round " << round << " at " << point.x << ", " << point.y << ": "
                                               << Describe(found) << "instead of " << Describe(expected);
            hits += static_cast<int>(found.size());
        }
        for (int change = 0; change < 5; ++change) Change();
        // A frame runs after every second round. The tree is thus searched both straight after
        // changes, with destroyed objects possibly still marked in it, and after a frame has
        // passed.
        if (round % 2 == 1) runner.Frame(1.0f / 60);
    }
    // Two empty results also count as equal. Over 30 rounds of 60 points, 1800 casts, this makes
    // sure that the comparison had real hits to work on.
    EXPECT_GT(hits, 500) << "the points should hit often";
}

}  // namespace
}  // namespace Engine
