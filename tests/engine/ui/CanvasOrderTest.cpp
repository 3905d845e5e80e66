/*
 * Compares the engine's list of active root canvases with a plain search of the scene tree, which
 * serves as the reference answer. Both lists are turned into object names, so a failed check shows
 * readable orders. One test walks through hand-picked changes with known results; the other makes
 * hundreds of random changes and compares the two lists after each one, mostly without a frame in
 * between, so the engine's list has to be right at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// The search over the whole world that registered canvases replace: roots in creation order, children in
// sibling order, each path ending at its first enabled canvas.
void Search(const GameObject& object, std::vector<Canvas*>& found) {
    // An inactive or doomed object hides its whole subtree, so nothing below it is searched.
    if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
        found.push_back(canvas);
        // Stops here so that canvases nested under an enabled one are not counted as roots. A
        // disabled canvas does not stop the search, which goes on into the children.
        return;
    }
    for (const Transform* child : object.GetTransform()->Children()) Search(*child->GetGameObject(), found);
}

std::vector<Canvas*> SearchedOrder(const World& world) {
    std::vector<Canvas*> found;
    for (GameObject* root : world.Roots()) Search(*root, found);
    // The sort must be stable: canvases with equal sorting order keep the hierarchy order in which
    // they were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->GetSortingOrder() < b->GetSortingOrder(); });
    return found;
}

std::vector<std::string> Names(const std::vector<Canvas*>& canvases) {
    std::vector<std::string> names;
    for (const Canvas* canvas : canvases) names.push_back(canvas->GetGameObject()->GetName());
    return names;
}

class CanvasOrderTest : public ::testing::Test {
protected:
    static Canvas* MakeCanvas(const std::string& name, Transform* parent = nullptr, int sortingOrder = 0) {
        Canvas* canvas = GameObject::Create(name, parent, TransformKind::Rect)->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
    std::vector<std::string> Registered() const { return Names(Canvas::ActiveRootCanvases(runner.GetWorld())); }
    std::vector<std::string> Searched() const { return Names(SearchedOrder(runner.GetWorld())); }

    // Mutable so that the const helpers above can still ask the runner for its world.
    mutable Runner runner;
};

TEST_F(CanvasOrderTest, SortingOrderFirstThenHierarchyOrder) {
    GameObject* holder = GameObject::Create("Holder");
    Canvas* hud = MakeCanvas("Hud", nullptr, 1);
    Canvas* menu = MakeCanvas("Menu", holder->GetTransform());
    Canvas* popup = MakeCanvas("Popup", nullptr, 1);
    // With -5 it would sort first if it counted, so its absence shows that the search ended at
    // Menu.
    MakeCanvas("Nested", menu->GetTransform(), -5);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"Menu", "Hud", "Popup"}));

    popup->GetTransform()->SetParent(holder->GetTransform());
    // Popup now stands before Menu among the siblings, but Menu's sorting order of 0 still wins.
    // Popup passes Hud because both have order 1 and Holder is the older root.
    popup->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(Registered(), (std::vector<std::string>{"Menu", "Popup", "Hud"})) << "popup now inside an older root";
    menu->SetEnabled(false);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"Nested", "Popup", "Hud"}))
        << "below a disabled canvas the search goes on";
    holder->SetActive(false);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"Hud"}));
    Destroy(hud->GetGameObject());
    // The canvas drops out as soon as its object is marked, before any frame has carried out the
    // destroy.
    EXPECT_EQ(Registered(), (std::vector<std::string>{})) << "marked for destroy";
    runner.Frame(1.0f / 60);
    holder->SetActive(true);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"Nested", "Popup"}));
    EXPECT_EQ(Registered(), Searched());
}

TEST_F(CanvasOrderTest, MatchesASearchOfTheWholeWorldThroughRandomChanges) {
    // The fixed seed repeats the same run, so a reported step number can be reached again.
    Random random(12);
    std::vector<GameObject*> objects;
    auto pick = [&] {
        return objects[static_cast<size_t>(random.RangeExclusive(0, static_cast<int>(objects.size())))];
    };
    for (int i = 0; i < 30; ++i) {
        // The empty check comes first because pick needs at least one object. Parents are drawn
        // from objects made earlier, and about one in four objects becomes a root.
        Transform* parent = objects.empty() || random.RangeExclusive(0, 4) == 0 ? nullptr : pick()->GetTransform();
        objects.push_back(GameObject::Create("Object" + std::to_string(i), parent, TransformKind::Rect));
        if (random.RangeExclusive(0, 3) == 0)
            objects.back()->AddComponent<Canvas>()->SetSortingOrder(random.RangeInclusive(0, 2));
    }
    for (int step = 0; step < 400; ++step) {
        GameObject* object = pick();
        Canvas* canvas = object->GetComponent<Canvas>();
        switch (random.RangeExclusive(0, 9)) {
            case 0:
                // The picked parent may be the object itself or one of its descendants, so moves
                // that would close a loop are requested too.
                object->GetTransform()->SetParent(random.RangeExclusive(0, 5) == 0 ? nullptr : pick()->GetTransform(),
                                                  random.RangeExclusive(0, 2) == 0);
                break;
            case 1:
                // The index can be larger than the number of siblings.
                object->GetTransform()->SetSiblingIndex(random.RangeInclusive(0, 3));
                break;
            case 2:
                object->SetActive(!object->IsActiveSelf());
                break;
            case 3:
                if (canvas) canvas->SetEnabled(!canvas->IsEnabled());
                break;
            case 4:
                // The narrow range makes equal orders common, so ties often have to be settled by
                // the hierarchy.
                if (canvas) canvas->SetSortingOrder(random.RangeInclusive(-1, 2));
                break;
            case 5:
                object->AddComponent<Canvas>()->SetSortingOrder(random.RangeInclusive(0, 2));
                break;
            case 6:
                if (canvas) Destroy(canvas);
                break;
            case 7:
                if (objects.size() < 10) break;
                // Descendants are destroyed along with the object, so held pointers into its
                // subtree are dropped first. Otherwise pick could hand out freed objects after a
                // later frame.
                std::erase_if(objects, [object](GameObject* held) {
                    return held->GetTransform()->IsChildOf(object->GetTransform());
                });
                Destroy(object);
                break;
            default:
                objects.push_back(GameObject::Create("Late" + std::to_string(step), random.RangeExclusive(0, 2) == 0
                                                                                        ? nullptr
                                                                                        : pick()->GetTransform()));
                break;
        }
        // Stops at the first difference, since the steps after it would only repeat the same
        // mismatch.
        ASSERT_EQ(Registered(), Searched()) << "step " << step;
        // A frame runs only after every 50th step, so pending destroys stay in the tree for many
        // comparisons before they are carried out.
        if (step % 50 == 49) runner.Frame(1.0f / 60);
    }
}

}  // namespace
}  // namespace Engine
