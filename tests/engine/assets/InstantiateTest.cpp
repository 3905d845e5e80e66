/*
 * Checks both ways of instantiating: building objects from a JSON template and cloning a live
 * subtree. A probe component reads fields of many kinds and appends to a shared journal whenever
 * one of its hooks runs, so tests can compare both the resulting values and the order of the
 * calls. The template tests use a small fixed tree with references between its objects; the copy
 * tests first change a live instance of that tree, so that state taken from the instance can be
 * told from state read from the template.
 */
#include "engine/assets/Instantiate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace AssetTests {
namespace {

using Engine::Color;
using Engine::Component;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::Ref;
using Engine::Template;
using Engine::TemplateFields;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

// Global because the engine creates the probes itself and they have no link to the test. Entries
// have the form hook:label, in call order.
Lines journal;

// Reads one field of every kind and notes when its hooks run.
class FieldProbe : public Component {
public:
    void ReadFields(const TemplateFields& fields) override {
        label = fields.GetString("label", "?");
        // The label has to be read before this entry is written, since the entry carries it.
        journal.push_back("fields:" + label);
        // Each scalar passes its current value as the fallback, so a missing or mistyped field
        // leaves the member at its initialiser. The out-of-the-way defaults below, such as -1,
        // make that visible.
        flag = fields.GetBool("flag", flag);
        count = fields.GetInt("count", count);
        speed = fields.GetFloat("speed", speed);
        offset = fields.GetVector2("offset", offset);
        place = fields.GetVector3("place", place);
        tint = fields.GetColor("tint", tint);
        steps = fields.GetFloatList("steps");
        words = fields.GetStringList("words");
        target = fields.GetObject("target");
        group = fields.GetObjectList("group");
        sprite = fields.GetAsset<Engine::Sprite>("sprite");
        frames = fields.GetAssetList<Engine::Sprite>("frames");
        // Set last, so that another probe seeing it true knows this one's fields have all been
        // read.
        fieldsRead = true;
    }
    void OnCreate() override {
        journal.push_back("create:" + label);
        // The target may be null or may carry no probe, as with the shadow's target Body;
        // targetReadFirst then stays false.
        auto* other = target ? target->GetComponent<FieldProbe>() : nullptr;
        targetReadFirst = other && other->fieldsRead;
    }
    void OnStart() override { journal.push_back("start:" + label); }
    // The map leads from each original object to its clone. A pointer that is not a key lies
    // outside the copied subtree and is kept as it is.
    void RemapReferences(const std::map<const GameObject*, GameObject*>& copies) override {
        journal.push_back("remap:" + label);
        if (auto found = copies.find(target.Get()); found != copies.end()) target = found->second;
        // Taken by reference so that the entry is replaced inside the list, which keeps its length
        // and order.
        for (GameObject*& member : group) {
            if (auto found = copies.find(member); found != copies.end()) member = found->second;
        }
    }

    std::string label;
    bool flag = false;
    int count = -1;
    float speed = -1;
    Vector2 offset{-1, -1};
    Vector3 place{-1, -1, -1};
    Color tint{0, 0, 0, 0};
    std::vector<float> steps;
    std::vector<std::string> words;
    Ref<GameObject> target;
    std::vector<GameObject*> group;
    std::shared_ptr<Engine::Sprite> sprite;
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    bool fieldsRead = false;
    bool targetReadFirst = false;
};

// Never registered, so it cannot be cloned.
class Unregistered : public Component {};

class InstantiateTest : public ::testing::Test {
protected:
    // The runner is a member, so it is already built when this body runs. GoogleTest makes a new
    // fixture for each test, so the journal starts empty every time and the probe is registered
    // again under the same name.
    InstantiateTest() {
        journal.clear();
        Engine::ComponentRegistry::Register<FieldProbe>("InstantiateTestProbe");
        // Four bytes are one RGBA pixel, enough for a 1 by 1 texture that both sprites share.
        auto texture = std::make_shared<Engine::Texture>("t", 1, 1, std::vector<uint8_t>(4, 255));
        dot = std::make_shared<Engine::Sprite>("dot", texture, Engine::PixelRect{0, 0, 1, 1}, Vector2{0.5f, 0.5f});
        ring = std::make_shared<Engine::Sprite>("ring", texture, Engine::PixelRect{0, 0, 1, 1}, Vector2{0.5f, 0.5f});
    }

    // A parse error is reported as a failure but the test goes on with an empty object, so value()
    // is never called on an empty optional. The asset table includes a null entry and one that is
    // not a sprite, to exercise failed lookups.
    Template Make(const std::string& json) {
        std::string error;
        auto root = Template::ParseTree(json, error);
        EXPECT_TRUE(root) << error;
        return Template("item.prefab", root.value_or(Json::object()),
                        {{"dot", dot},
                         {"b/c#ring", ring},
                         {"lost", nullptr},
                         {"text", std::make_shared<Engine::TextAsset>("x", std::vector<uint8_t>{})}});
    }

    // An empty path means the root itself. Null comes back both when the path leads nowhere and
    // when the object there has no probe.
    static FieldProbe* ProbeAt(GameObject* root, const std::string& path) {
        Engine::Transform* found = path.empty() ? root->GetTransform() : root->GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<FieldProbe>() : nullptr;
    }

    Engine::Runner runner;
    std::shared_ptr<Engine::Sprite> dot;
    std::shared_ptr<Engine::Sprite> ring;
};

// Object references are paths from the template's root, with "" for the root itself. The root's
// probe refers to the arm and the arm's probe back to the root, so no order of handling the
// objects one at a time could have both targets ready; fields must be read in a pass of their own.
const char* ITEM = R"({
    "name": "Item", "layer": 3,
    "transform": {"position": [1, 2, 3], "rotation": 450, "scale": [-1, 2, 1]},
    "components": [{"type": "InstantiateTestProbe", "fields": {"label": "root", "target": {"object": "Body/Arm"}}}],
    "children": [
        {"name": "Body", "transform": {"position": [0, 1, -0.5]},
         "children": [
            {"name": "Arm", "active": false, "layer": 31,
             "components": [{"type": "InstantiateTestProbe", "enabled": false, "fields": {"label": "arm", "target": {"object": ""}}}]}]},
        {"name": "Shadow",
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "dot"}, "color": [0.5, 0.25, 1, 0.75]}},
                        {"type": "InstantiateTestProbe", "fields": {"label": "shadow", "target": {"object": "Body"}}}]},
        {"name": "Tail"}]})";

TEST_F(InstantiateTest, TemplateBuildsTheTreeWithItsPlacementAndFlags) {
    Template item = Make(ITEM);
    GameObject* parent = GameObject::Create("parent");
    // The parent is moved off the origin so that local and world positions differ: 10 + 1 gives
    // world x = 11, while local x stays 1.
    parent->GetTransform()->SetLocalPosition({10, 0, 0});

    GameObject* root = Engine::Instantiate(item, parent->GetTransform());

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "Item");
    EXPECT_EQ(root->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(root->GetLayer(), 3);
    EXPECT_EQ(root->GetTransform()->GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(root->GetTransform()->GetPosition(), (Vector3{11, 2, 3}));
    // The template says 450 degrees, one full turn more than 90.
    EXPECT_FLOAT_EQ(root->GetTransform()->GetLocalRotationZ(), 90);
    EXPECT_EQ(root->GetTransform()->GetLocalScale(), (Vector3{-1, 2, 1}));
    ASSERT_EQ(root->GetTransform()->GetChildCount(), 3);
    Lines names;
    for (auto* child : root->GetTransform()->Children()) names.push_back(child->GetGameObject()->GetName());
    EXPECT_EQ(names, (Lines{"Body", "Shadow", "Tail"}));
    Engine::Transform* arm = root->GetTransform()->Find("Body/Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FALSE(arm->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(arm->GetGameObject()->GetLayer(), 31);
    EXPECT_EQ(arm->GetParent()->GetLocalPosition(), (Vector3{0, 1, -0.5f}));
    // Tail gives neither "active" nor "layer", so these two lines pin the defaults: active, and
    // layer 0.
    EXPECT_TRUE(root->GetTransform()->Find("Tail")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(root->GetTransform()->Find("Tail")->GetGameObject()->GetLayer(), 0);
    EXPECT_FALSE(ProbeAt(root, "Body/Arm")->IsEnabled());
    EXPECT_TRUE(ProbeAt(root, "")->IsEnabled());
}

TEST_F(InstantiateTest, FieldsAreReadForEveryComponentBeforeAnyOnCreate) {
    GameObject* root = Engine::Instantiate(Make(ITEM));

    ASSERT_NE(root, nullptr);
    // Parents come before their children and siblings follow template order. An inactive object
    // and a disabled component, both true of the arm, still get their fields and OnCreate.
    EXPECT_EQ(journal,
              (Lines{"fields:root", "fields:arm", "fields:shadow", "create:root", "create:arm", "create:shadow"}));
    // Root and arm point at each other, so both flags can be true only if the two were read before
    // either was created.
    EXPECT_TRUE(ProbeAt(root, "")->targetReadFirst);
    EXPECT_TRUE(ProbeAt(root, "Body/Arm")->targetReadFirst);
    EXPECT_EQ(ProbeAt(root, "")->target.Get(), root->GetTransform()->Find("Body/Arm")->GetGameObject());
    EXPECT_EQ(ProbeAt(root, "Body/Arm")->target.Get(), root);
    auto* renderer = root->GetTransform()->Find("Shadow")->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSprite(), dot);
    EXPECT_EQ(renderer->GetColor(), (Color{0.5f, 0.25f, 1, 0.75f}));
}

TEST_F(InstantiateTest, EachInstanceRefersToItsOwnObjects) {
    Template item = Make(ITEM);

    // One template is used twice; the arm's "" path must resolve to the root of its own instance,
    // not to the first one built.
    GameObject* first = Engine::Instantiate(item);
    GameObject* second = Engine::Instantiate(item);

    ASSERT_NE(first, second);
    EXPECT_EQ(ProbeAt(first, "Body/Arm")->target.Get(), first);
    EXPECT_EQ(ProbeAt(second, "Body/Arm")->target.Get(), second);
}

TEST_F(InstantiateTest, FieldsReadTheirTypesOrFallBack) {
    GameObject* root =
        Engine::Instantiate(Make(R"({"name": "R", "components": [{"type": "InstantiateTestProbe", "fields": {
        "label": "typed", "flag": true, "count": 7, "speed": 2.5, "offset": [1, 2], "place": [3, 4, 5], "tint": [0, 0.5, 1, 1],
        "steps": [1, 2.5], "words": ["a", "b"], "target": {"object": "C"}, "group": [{"object": "C"}, {"object": "nobody"}, {"object": ""}],
        "sprite": {"asset": "b/c#ring"}, "frames": [{"asset": "dot"}, {"asset": "lost"}, {"asset": "text"}, {"asset": "ring"}]}}],
        "children": [{"name": "C"}]})"));
    // Every field given here has the wrong shape: a number for a bool, a fraction for an int,
    // vectors one number too long or too short, a bare string for an object reference. In the
    // lists, "steps" and "words" each have one good element and one bad.
    GameObject* wrong =
        Engine::Instantiate(Make(R"({"name": "W", "components": [{"type": "InstantiateTestProbe", "fields": {
        "flag": 1, "count": 2.5, "speed": "fast", "offset": [1, 2, 3], "place": [3, 4], "tint": [0, 0.5, 1],
        "steps": [1, "2"], "words": ["a", 2], "target": "C", "group": {"object": "C"},
        "sprite": {"asset": "text"}, "frames": {"asset": "dot"}}}]})"));
    GameObject* absent = Engine::Instantiate(Make(R"({"components": [{"type": "InstantiateTestProbe"}]})"));

    FieldProbe* typed = ProbeAt(root, "");
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->flag);
    EXPECT_EQ(typed->count, 7);
    EXPECT_FLOAT_EQ(typed->speed, 2.5f);
    EXPECT_EQ(typed->offset, (Vector2{1, 2}));
    EXPECT_EQ(typed->place, (Vector3{3, 4, 5}));
    EXPECT_EQ(typed->tint, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(typed->steps, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(typed->words, (Lines{"a", "b"}));
    GameObject* c = root->GetTransform()->Find("C")->GetGameObject();
    EXPECT_EQ(typed->target.Get(), c);
    // An unresolved entry keeps its slot as null, so the later ones do not shift: C, nobody, root.
    EXPECT_EQ(typed->group, (std::vector<GameObject*>{c, nullptr, root}));
    EXPECT_EQ(typed->sprite, ring);
    // Only "dot" resolves. "lost" is null in the table, "text" is not a sprite, and "ring" is not
    // a key, since that sprite is listed as "b/c#ring".
    EXPECT_EQ(typed->frames, (std::vector<std::shared_ptr<Engine::Sprite>>{dot, nullptr, nullptr, nullptr}));
    // Wrong types and missing fields must end alike, with the member's initial value. One bad
    // element empties the whole list, so "steps": [1, "2"] does not yield 1.
    for (FieldProbe* fallback : {ProbeAt(wrong, ""), ProbeAt(absent, "")}) {
        ASSERT_NE(fallback, nullptr);
        EXPECT_FALSE(fallback->flag);
        EXPECT_EQ(fallback->count, -1);
        EXPECT_FLOAT_EQ(fallback->speed, -1);
        EXPECT_EQ(fallback->offset, (Vector2{-1, -1}));
        EXPECT_EQ(fallback->place, (Vector3{-1, -1, -1}));
        EXPECT_EQ(fallback->tint, (Color{0, 0, 0, 0}));
        EXPECT_TRUE(fallback->steps.empty());
        EXPECT_TRUE(fallback->words.empty());
        EXPECT_FALSE(fallback->target);
        EXPECT_TRUE(fallback->group.empty());
        EXPECT_EQ(fallback->sprite, nullptr);
        EXPECT_TRUE(fallback->frames.empty());
    }
}

TEST_F(InstantiateTest, MissingObjectPathIsLoggedAndNull) {
    LogCapture log;

    GameObject* root = Engine::Instantiate(
        Make(R"({"components": [{"type": "InstantiateTestProbe", "fields": {"target": {"object": "No/Such"}}}]})"));

    EXPECT_FALSE(ProbeAt(root, "")->target);
    EXPECT_TRUE(log.Contains("item.prefab"));
    EXPECT_TRUE(log.Contains("'No/Such'"));
}

TEST_F(InstantiateTest, UnknownComponentTypeIsLoggedAndSkipped) {
    LogCapture log;

    GameObject* root = Engine::Instantiate(Make(R"({"name": "R", "components": [
        {"type": "NoSuchThing"}, {"type": "InstantiateTestProbe", "fields": {"label": "kept"}}]})"));

    ASSERT_NE(root, nullptr);
    // One of the two listed components is kept, so the object carries one more that the template
    // does not list.
    EXPECT_EQ(root->Components().size(), 2u);
    EXPECT_EQ(ProbeAt(root, "")->label, "kept");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("item.prefab"));
    EXPECT_TRUE(log.Contains("NoSuchThing"));
}

TEST_F(InstantiateTest, MalformedTemplateGivesNullAndALogLine) {
    // Built without Make so that the template has its own path to look for in the log. The name
    // and the root are valid; the bad layer sits in a child, so the failure is found below the
    // root.
    Template broken("broken.prefab", Json::parse(R"({"name": "B", "children": [{"layer": 99}]})"), {});
    size_t before = runner.GetWorld().ObjectCount();
    LogCapture log;

    EXPECT_EQ(Engine::Instantiate(broken), nullptr);

    EXPECT_TRUE(log.Contains("broken.prefab"));
    EXPECT_TRUE(log.Contains("\"layer\""));
    // The count must match the one taken before the call, so not even the valid root B may be left
    // in the world.
    EXPECT_EQ(runner.GetWorld().ObjectCount(), before);
}

TEST_F(InstantiateTest, EngineComponentsAreRegisteredByTheRunner) {
    // The fixture registers nothing but the probe, so this name must come from elsewhere; the
    // fixture's runner is what is alive here.
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("SpriteRenderer"));
}

// Adds a live original that has drifted from its template, so a copy rebuilt from the template
// would fail the checks.
class CopyTest : public InstantiateTest {
protected:
    // Item with Body/Arm; the root's probe points at the arm and at an outsider.
    GameObject* MakeOriginal() {
        GameObject* original = Engine::Instantiate(Make(ITEM));
        outsider = GameObject::Create("outsider");
        FieldProbe* probe = ProbeAt(original, "");
        // The template gives no count, so a copy with 42 can only have got it from the live
        // component. The group, Body's rotation and the order of the children are changed for the
        // same purpose.
        probe->count = 42;
        probe->label = "root";
        probe->group = {outsider, original->GetTransform()->Find("Tail")->GetGameObject()};
        original->GetTransform()->Find("Body")->SetLocalRotationZ(30);
        original->GetTransform()->Find("Tail")->SetAsFirstSibling();
        // This frame lets the original's active probes start now. The journal is cleared only
        // afterwards, so what a test finds there later comes from the copy alone.
        runner.Frame(0.02f);
        journal.clear();
        return original;
    }

    // Set by MakeOriginal and null until then. It lies outside the copied subtree, so references
    // to it must survive a copy unchanged.
    GameObject* outsider = nullptr;
};

TEST_F(CopyTest, CopyTakesTheStateOfTheLiveSubtree) {
    GameObject* original = MakeOriginal();
    GameObject* parent = GameObject::Create("parent");

    GameObject* copy = Engine::Instantiate(*original, parent->GetTransform());

    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_NE(copy->GetInstanceId(), original->GetInstanceId());
    EXPECT_EQ(copy->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(copy->GetName(), "Item");
    EXPECT_EQ(copy->GetLayer(), 3);
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->GetTransform()->GetLocalScale(), (Vector3{-1, 2, 1}));
    Lines names;
    for (auto* child : copy->GetTransform()->Children()) names.push_back(child->GetGameObject()->GetName());
    // Tail was moved to the front after the template was built, so the copy follows the live order
    // of siblings.
    EXPECT_EQ(names, (Lines{"Tail", "Body", "Shadow"}));
    EXPECT_FLOAT_EQ(copy->GetTransform()->Find("Body")->GetLocalRotationZ(), 30);
    GameObject* arm = copy->GetTransform()->Find("Body/Arm")->GetGameObject();
    EXPECT_FALSE(arm->IsActiveSelf());
    EXPECT_EQ(arm->GetLayer(), 31);
    FieldProbe* probe = ProbeAt(copy, "");
    ASSERT_NE(probe, nullptr);
    EXPECT_NE(probe, ProbeAt(original, ""));
    EXPECT_EQ(probe->GetGameObject(), copy);
    EXPECT_EQ(probe->count, 42);
    EXPECT_FALSE(ProbeAt(copy, "Body/Arm")->IsEnabled());
    auto* renderer = copy->GetTransform()->Find("Shadow")->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The copy shares the original's sprite: this compares pointers, not contents.
    EXPECT_EQ(renderer->GetSprite(), dot);
    EXPECT_EQ(renderer->GetColor(), (Color{0.5f, 0.25f, 1, 0.75f}));
}

TEST_F(CopyTest, ReferencesIntoTheSubtreePointIntoTheCopyAndOriginalsStay) {
    GameObject* original = MakeOriginal();
    GameObject* originalArm = original->GetTransform()->Find("Body/Arm")->GetGameObject();
    GameObject* originalTail = original->GetTransform()->Find("Tail")->GetGameObject();

    GameObject* copy = Engine::Instantiate(*original);

    FieldProbe* probe = ProbeAt(copy, "");
    EXPECT_EQ(probe->target.Get(), copy->GetTransform()->Find("Body/Arm")->GetGameObject());
    // One list shows both rules: the outsider is kept, while Tail is replaced by the copy's own
    // Tail.
    EXPECT_EQ(probe->group, (std::vector<GameObject*>{outsider, copy->GetTransform()->Find("Tail")->GetGameObject()}));
    EXPECT_EQ(ProbeAt(copy, "Body/Arm")->target.Get(), copy);
    // Remapping must write to the clones only, so the original's references are checked against
    // objects looked up before the copy was made.
    EXPECT_EQ(ProbeAt(original, "")->target.Get(), originalArm);
    EXPECT_EQ(ProbeAt(original, "")->group, (std::vector<GameObject*>{outsider, originalTail}));
    EXPECT_EQ(ProbeAt(original, "Body/Arm")->target.Get(), original);
    EXPECT_EQ(original->GetTransform()->GetChildCount(), 3);
}

TEST_F(CopyTest, ClonesAreRemappedThenCreatedThenStartLikeNewComponents) {
    GameObject* original = MakeOriginal();

    Engine::Instantiate(*original);
    // A snapshot is needed because the journal keeps growing when the next frame runs.
    Lines afterCopy = journal;
    runner.Frame(0.02f);

    // There are no "fields:" entries, as clones take their values from the live components.
    // Remapping is finished for the whole subtree before the first OnCreate, so that hook already
    // sees references into the copy.
    EXPECT_EQ(afterCopy,
              (Lines{"remap:root", "remap:arm", "remap:shadow", "create:root", "create:arm", "create:shadow"}));
    // The arm is inactive and the original's probes started long ago: only the copy's active ones start.
    EXPECT_EQ(Lines(journal.begin() + 6, journal.end()), (Lines{"start:root", "start:shadow"}));
}

TEST_F(CopyTest, UnregisteredComponentIsLoggedAndSkipped) {
    GameObject* original = GameObject::Create("plain");
    original->AddComponent<Unregistered>();
    // Added after the unregistered component, so this also shows that a skipped component does not
    // stop the later ones from being copied.
    original->AddComponent<FieldProbe>()->count = 5;
    LogCapture log;

    GameObject* copy = Engine::Instantiate(*original);

    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    ASSERT_NE(copy->GetComponent<FieldProbe>(), nullptr);
    EXPECT_EQ(copy->GetComponent<FieldProbe>()->count, 5);
    EXPECT_TRUE(log.Contains("'plain'"));
    EXPECT_TRUE(log.Contains("not registered"));
}

TEST_F(CopyTest, CopyPlacedInsideItsSourceIsNotCopiedAgain) {
    GameObject* original = MakeOriginal();

    // The source becomes the parent of its own copy. If the copy were attached and then met again
    // while the source's children are walked, it would be cloned into itself.
    GameObject* copy = Engine::Instantiate(*original, original->GetTransform());

    EXPECT_EQ(copy->GetTransform()->GetParent(), original->GetTransform());
    // The three original children plus the copy make four, while the copy has only the three that
    // existed before the call.
    EXPECT_EQ(original->GetTransform()->GetChildCount(), 4);
    EXPECT_EQ(copy->GetTransform()->GetChildCount(), 3);
}

}  // namespace
}  // namespace AssetTests
