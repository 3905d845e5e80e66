/*
 * Checks that the animation components take their field values from a template. The single test
 * walks a table: for each case it wraps the component type and its JSON fields in a small
 * template, instantiates that and hands the root object to the case's own check. Cases with few or
 * no fields pin down defaults and the handling of odd enum numbers. No frame is run, so the values
 * seen are those that instantiation left.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "game/components/BlinkObject.h"
#include "game/components/ButtonObject.h"
#include "game/components/FloatObject.h"
#include "game/components/HorizontalMoveObject.h"
#include "game/components/Line.h"
#include "game/components/RotateObject.h"
#include "game/components/ShakeObject.h"
#include "game/components/VerticalMoveObject.h"
#include "game/components/ZoomInOutObject.h"
#include "game/core/GameComponents.h"
#include "tests/support/GameTest.h"

namespace Component = BasicScript::Component;

namespace {

class AnimationFieldsTest : public TestSupport::GameTest {
protected:
    // A template names its components by text, so the types have to be registered before the first
    // Instantiate.
    void SetUp() override { Game::Core::RegisterGameComponents(); }
};

struct Case {
    std::string type;
    // A braced list of name and value pairs becomes a JSON object. Cases without fields pass
    // ordered_json::object(), because empty braces would give null.
    nlohmann::ordered_json fields;
    // Checks the component on the root; the root has children "A" and "B".
    std::function<void(Engine::GameObject& root)> check;
};

template <typename T>
T& Get(Engine::GameObject& root) {
    T* component = root.GetComponent<T>();
    EXPECT_NE(component, nullptr);
    return *component;
}

// Works through equal field names alone, so the two move components need no common base class. The
// numbers all differ, so a value read into the wrong field fails the check.
template <typename Drifter>
void CheckDrifter(Engine::GameObject& root) {
    auto& drifter = Get<Drifter>(root);
    EXPECT_FLOAT_EQ(drifter.speed, -1.5f);
    EXPECT_TRUE(drifter.randomSpeed);
    EXPECT_FLOAT_EQ(drifter.minSpeed, 0.5f);
    EXPECT_FLOAT_EQ(drifter.maxSpeed, 2);
    EXPECT_FLOAT_EQ(drifter.minX, -8);
    EXPECT_FLOAT_EQ(drifter.maxX, 8);
    EXPECT_FLOAT_EQ(drifter.minY, 1);
    EXPECT_FLOAT_EQ(drifter.maxY, 3);
}

// Has to stand above CASES: constants at namespace scope in one file are initialised in the order
// of their definition, and two cases copy this one.
const nlohmann::ordered_json DRIFTER_FIELDS = {
    {"speed", -1.5}, {"randomSpeed", true}, {"minSpeed", 0.5}, {"maxSpeed", 2},
    {"minX", -8},    {"maxX", 8},           {"minY", 1},       {"maxY", 3}};

const Case CASES[] = {
    {"ButtonObject",
     {{"anim", 2},
      {"zoomInScaleX", 1.25},
      {"zoomInScaleY", 1.2},
      {"zoomOutScaleX", 0.9},
      {"zoomOutScaleY", 0.8},
      {"curScaleX", 1.1},
      {"curScaleY", 1.05},
      {"timer", 0.5}},
     [](Engine::GameObject& root) {
         auto& button = Get<Component::ButtonObject>(root);
         // The number 2 selects ZoomOut, while the next case shows that 7 ends as Static.
         EXPECT_EQ(button.anim, Component::ButtonObject::Anim::ZoomOut);
         EXPECT_FLOAT_EQ(button.zoomInScaleX, 1.25f);
         EXPECT_FLOAT_EQ(button.zoomInScaleY, 1.2f);
         EXPECT_FLOAT_EQ(button.zoomOutScaleX, 0.9f);
         EXPECT_FLOAT_EQ(button.zoomOutScaleY, 0.8f);
         EXPECT_FLOAT_EQ(button.curScaleX, 1.1f);
         EXPECT_FLOAT_EQ(button.curScaleY, 1.05f);
         EXPECT_FLOAT_EQ(button.timer, 0.5f);
     }},
    {"ButtonObject",
     {{"anim", 7}},
     [](Engine::GameObject& root) {
         EXPECT_EQ(Get<Component::ButtonObject>(root).anim, Component::ButtonObject::Anim::Static);
     }},
    {"BlinkObject",
     {{"isBlink", true}},
     [](Engine::GameObject& root) { EXPECT_TRUE(Get<Component::BlinkObject>(root).isBlink); }},
    {"FloatObject",
     {{"floatType", 1}, {"height", 0.3}, {"speed", 2}, {"timer1", 0.25}},
     [](Engine::GameObject& root) {
         auto& floating = Get<Component::FloatObject>(root);
         EXPECT_EQ(floating.floatType, Component::FloatObject::FloatType::Sine);
         EXPECT_FLOAT_EQ(floating.height, 0.3f);
         EXPECT_FLOAT_EQ(floating.speed, 2);
         EXPECT_FLOAT_EQ(floating.timer1, 0.25f);
     }},
    {"FloatObject",
     {{"floatType", -1}},
     [](Engine::GameObject& root) {
         auto& floating = Get<Component::FloatObject>(root);
         // A negative number ends as Normal. Height and speed are missing from the fields, so 1
         // and 5 are the component's defaults.
         EXPECT_EQ(floating.floatType, Component::FloatObject::FloatType::Normal);
         EXPECT_FLOAT_EQ(floating.height, 1);
         EXPECT_FLOAT_EQ(floating.speed, 5);
     }},
    {"HorizontalMoveObject", DRIFTER_FIELDS, CheckDrifter<Component::HorizontalMoveObject>},
    {"VerticalMoveObject", DRIFTER_FIELDS, CheckDrifter<Component::VerticalMoveObject>},
    {"Line",
     {{"point1", {{"object", "A"}}}, {"point2", {{"object", "B"}}}},
     [](Engine::GameObject& root) {
         auto& line = Get<Component::Line>(root);
         // The name in the template is resolved to that child's transform. The lookup goes through
         // this root because every template here has an A and a B, and the test destroys none of
         // the objects made earlier.
         EXPECT_EQ(line.point1.Get(), root.GetTransform()->Find("A"));
         EXPECT_EQ(line.point2.Get(), root.GetTransform()->Find("B"));
     }},
    {"RotateObject",
     {{"curRoration", 45}, {"isLeft", true}, {"speed", 12}},
     [](Engine::GameObject& root) {
         auto& rotate = Get<Component::RotateObject>(root);
         EXPECT_FLOAT_EQ(rotate.curRoration, 45);
         EXPECT_TRUE(rotate.isLeft);
         EXPECT_FLOAT_EQ(rotate.speed, 12);
     }},
    {"RotateObject", nlohmann::ordered_json::object(),
     [](Engine::GameObject& root) {
         auto& rotate = Get<Component::RotateObject>(root);
         // An empty object leaves the defaults in place, so changing a default in the component
         // means changing it here too.
         EXPECT_FLOAT_EQ(rotate.curRoration, 0);
         EXPECT_FALSE(rotate.isLeft);
         EXPECT_FLOAT_EQ(rotate.speed, 5);
     }},
    {"ShakeObject",
     {{"speed", 3}, {"angle", 10}, {"time", 0.4}},
     [](Engine::GameObject& root) {
         auto& shake = Get<Component::ShakeObject>(root);
         EXPECT_FLOAT_EQ(shake.speed, 3);
         EXPECT_FLOAT_EQ(shake.angle, 10);
         EXPECT_FLOAT_EQ(shake.time, 0.4f);
     }},
    {"ShakeObject", nlohmann::ordered_json::object(),
     [](Engine::GameObject& root) {
         auto& shake = Get<Component::ShakeObject>(root);
         EXPECT_FLOAT_EQ(shake.speed, 1);
         EXPECT_FLOAT_EQ(shake.angle, 30);
     }},
    {"ZoomInOutObject",
     {{"speed", 2}, {"range", 0.1}, {"timer1", 0.5}},
     [](Engine::GameObject& root) {
         auto& pulse = Get<Component::ZoomInOutObject>(root);
         EXPECT_FLOAT_EQ(pulse.speed, 2);
         EXPECT_FLOAT_EQ(pulse.range, 0.1f);
         EXPECT_FLOAT_EQ(pulse.timer1, 0.5f);
     }},
    {"ZoomInOutObject", nlohmann::ordered_json::object(),
     [](Engine::GameObject& root) {
         auto& pulse = Get<Component::ZoomInOutObject>(root);
         EXPECT_FLOAT_EQ(pulse.speed, 1);
         EXPECT_FLOAT_EQ(pulse.range, 0);
     }},
};

TEST_F(AnimationFieldsTest, EachComponentReadsItsTemplateFields) {
    for (const Case& c : CASES) {
        // Some types occur twice in the table, so the trace prints the fields as well; without it
        // a failure inside a shared check would not tell which case it came from.
        SCOPED_TRACE(c.type + " " + c.fields.dump());
        // The depth of the braces matters: components becomes an array with one object, children
        // an array of two objects that have only a name.
        nlohmann::ordered_json root = {{"name", "Root"},
                                       {"components", {{{"type", c.type}, {"fields", c.fields}}}},
                                       {"children", {{{"name", "A"}}, {{"name", "B"}}}}};
        Engine::Template source(c.type + ".prefab", root, {});
        Engine::GameObject* made = Engine::Instantiate(source);
        // Leaves the whole test, so cases after a failed instantiation do not run; the check takes
        // a reference and needs a real object.
        ASSERT_NE(made, nullptr);
        c.check(*made);
    }
}

}  // namespace
