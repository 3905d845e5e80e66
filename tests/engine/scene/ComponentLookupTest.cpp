#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

class Shape : public Component {};
class Square : public Shape {};
class Cube : public Square {};
class Sound : public Component {};

// Names every component that a lookup by each class finds, in order.
struct Found {
    std::vector<const Component*> shapes;
    std::vector<const Component*> squares;
    std::vector<const Component*> cubes;
    std::vector<const Component*> sounds;
    std::vector<const Component*> all;
    bool operator==(const Found&) const = default;
};

template <typename T>
std::vector<const Component*> Listed(const GameObject& object) {
    std::vector<const Component*> listed;
    for (T* component : object.GetComponents<T>()) listed.push_back(component);
    const Component* first = object.GetComponent<T>();
    EXPECT_EQ(first, listed.empty() ? nullptr : listed.front());
    return listed;
}

Found LookUp(const GameObject& object) {
    return {Listed<Shape>(object), Listed<Square>(object), Listed<Cube>(object), Listed<Sound>(object),
            Listed<Component>(object)};
}

class ComponentLookupTest : public ::testing::Test {
protected:
    Runner runner;
};

TEST_F(ComponentLookupTest, FindsByExactAndByBaseClassAfterAddingAndRemoving) {
    GameObject* object = GameObject::Create("Object");
    const Component* transform = object->GetTransform();
    Shape* shape = object->AddComponent<Shape>();
    Cube* cube = object->AddComponent<Cube>();
    Sound* sound = object->AddComponent<Sound>();
    Square* square = object->AddComponent<Square>();
    EXPECT_EQ(LookUp(*object),
              (Found{{shape, cube, square}, {cube, square}, {cube}, {sound}, {transform, shape, cube, sound, square}}));

    Destroy(cube);
    EXPECT_EQ(LookUp(*object), (Found{{shape, square}, {square}, {}, {sound}, {transform, shape, sound, square}}))
        << "marked for destroy: no longer found";
    World::Current().FlushDestroys();
    EXPECT_EQ(LookUp(*object), (Found{{shape, square}, {square}, {}, {sound}, {transform, shape, sound, square}}));

    Cube* another = object->AddComponent<Cube>();
    DestroyImmediate(shape);
    EXPECT_EQ(LookUp(*object),
              (Found{{square, another}, {square, another}, {another}, {sound}, {transform, sound, square, another}}));
}

TEST_F(ComponentLookupTest, EachObjectAnswersForItsOwnComponents) {
    GameObject* squares = GameObject::Create("Squares");
    GameObject* sounds = GameObject::Create("Sounds");
    Square* square = squares->AddComponent<Square>();
    Sound* sound = sounds->AddComponent<Sound>();
    EXPECT_EQ(squares->GetComponent<Shape>(), square);
    EXPECT_EQ(sounds->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(sounds->GetComponent<Sound>(), sound);
    EXPECT_EQ(squares->GetComponent<Sound>(), nullptr);
    EXPECT_EQ(squares->GetComponent<Cube>(), nullptr) << "a base is not one of its derived classes";

    GameObject* rect = GameObject::Create("Rect", nullptr, TransformKind::Rect);
    EXPECT_EQ(rect->GetComponent<Transform>(), rect->GetTransform());
    EXPECT_EQ(rect->GetComponent<RectTransform>(), rect->GetTransform());
    EXPECT_EQ(squares->GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(RectTransform::Of(*squares), nullptr);
    EXPECT_EQ(RectTransform::Of(*rect), rect->GetTransform());
}

TEST_F(ComponentLookupTest, WhichOfNamesTheFirstListedClassItIs) {
    GameObject* object = GameObject::Create("Object");
    struct Case {
        const char* name;
        Component* component;
        int soundOrSquare;
        int shapeSquareOrSound;
    } cases[] = {
        {"cube", object->AddComponent<Cube>(), 1, 0},
        {"square", object->AddComponent<Square>(), 1, 0},
        {"shape", object->AddComponent<Shape>(), ComponentType::NONE, 0},
        {"sound", object->AddComponent<Sound>(), 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((c.component->WhichOf<Sound, Square>()), c.soundOrSquare) << c.name;
        EXPECT_EQ((c.component->WhichOf<Shape, Square, Sound>()), c.shapeSquareOrSound) << c.name;
        EXPECT_EQ(c.component->As<Square>() != nullptr, c.soundOrSquare == 1) << c.name;
    }
}

}  // namespace
}  // namespace Engine
