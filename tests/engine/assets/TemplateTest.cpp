/*
 * Tests templates by two routes: Template::ParseTree on text in memory, and AssetBundle::LoadAsset
 * on files written to disk. The BROKEN table feeds both, so a reason given by the parser must also
 * turn up in the log when a bundle loads the same text. The remaining tests follow references to
 * other assets, first as names collected from a parsed tree, then as objects resolved while the
 * template loads and still reachable after the bundles are unloaded.
 */
#include "engine/assets/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/AssetTestFixture.h"

namespace AssetTests {
namespace {

using Engine::LogCapture;
using Engine::Template;

struct BrokenTemplate {
    const char* json;
    // A part of the expected message, searched for as a substring, so the wording around it may
    // change.
    const char* reason;
};

// Must stay above BROKEN, which stores its c_str(): objects in one source file are initialised in
// order of definition, and the pointer stays valid because this string is never modified.
const std::string TOO_DEEP = std::string(200, '[') + std::string(200, ']');

// Some rows look valid at first sight. A second value after the root is refused, and 1e300 is a
// fine double but too large for a float. Layers -1 and 32 sit just outside the accepted range. In
// the last two rows the node path leaves out the root's name, so B under A under R is 'A/B', and a
// child that is no object has no name to show and appears as '?'.
const BrokenTemplate BROKEN[] = {
    {"", "parse error"},
    {"{\"name\": \"a\"", "parse error"},
    {"{\"name\": \"a\"} {}", "parse error"},
    {TOO_DEEP.c_str(), "nested deeper"},
    {"[]", "the root: is not an object"},
    {R"({"name": 5})", "\"name\" must be a string"},
    {R"({"active": "yes"})", "\"active\""},
    {R"({"layer": 32})", "\"layer\""},
    {R"({"layer": -1})", "\"layer\""},
    {R"({"layer": 1.5})", "\"layer\""},
    {R"({"transform": []})", "\"transform\" must be an object"},
    {R"({"transform": {"position": [1, 2]}})", "\"position\""},
    {R"({"transform": {"scale": [1, "2", 3]}})", "\"scale\""},
    {R"({"transform": {"rotation": "90"}})", "\"rotation\""},
    {R"({"transform": {"position": [1e300, 0, 0]}})", "\"position\""},
    {R"({"components": {}})", "\"components\" must be a list"},
    {R"({"components": [3]})", "a component is not an object"},
    {R"({"components": [{"fields": {}}]})", "no string \"type\""},
    {R"({"components": [{"type": 3}]})", "no string \"type\""},
    {R"({"components": [{"type": "A", "enabled": 1}]})", "\"enabled\""},
    {R"({"components": [{"type": "A", "fields": []}]})", "\"fields\" must be an object"},
    {R"({"children": {}})", "\"children\" must be a list"},
    {R"({"name": "R", "children": [7]})", "node '?': is not an object"},
    {R"({"name": "R", "children": [{"name": "A", "children": [{"name": "B", "layer": "x"}]}]})", "node 'A/B'"},
};

TEST(TemplateTest, BrokenTreesAreRejectedWithTheReason) {
    for (const BrokenTemplate& broken : BROKEN) {
        std::string error;
        EXPECT_FALSE(Template::ParseTree(broken.json, error)) << broken.json;
        EXPECT_NE(error.find(broken.reason), std::string::npos) << broken.json << " -> " << error;
    }
}

TEST(TemplateTest, EveryKeyIsOptionalAndUnknownKeysAreIgnored) {
    // The second text gives "rectTransform" a content of an arbitrary shape, which must not matter
    // because the key is unknown, and adds a child with no keys at all.
    for (const char* json : {"{}", R"({"name": "a", "rectTransform": {"size": 3}, "children": [{}]})"}) {
        std::string error;
        EXPECT_TRUE(Template::ParseTree(json, error)) << json << ": " << error;
    }
}

TEST(TemplateTest, ReferencesAreCollectedOnceInFileOrderFromEveryNode) {
    std::string error;
    auto root = Template::ParseTree(R"({
        "components": [{"type": "A", "fields": {"s": {"asset": "one"}, "list": [{"asset": "two"}, {"asset": "one"}]}}],
        "children": [{"components": [{"type": "B", "fields": {"deep": {"x": [[{"asset": "b/c#three"}]]}, "n": {"asset": 4}}}]}]})",
                                    error);
    ASSERT_TRUE(root) << error;

    // "one" occurs twice but is listed once, at its first place. The field "s" stands before
    // "list" in the text, so a tree that sorted its keys would give "two" first. "b/c#three" is
    // found inside an object and two arrays of a child node, while {"asset": 4} is no reference
    // because its value is not a string.
    EXPECT_EQ(Template::CollectReferences(*root), (std::vector<std::string>{"one", "two", "b/c#three"}));
}

class TemplateLoadTest : public AssetTestFixture {};

TEST_F(TemplateLoadTest, MalformedTemplateFileLogsItsPathAndGivesNull) {
    for (size_t i = 0; i < std::size(BROKEN); ++i) {
        // A folder per case, such as broken/0, keeps one case from reading the files of another.
        std::string bundlePath = "broken/" + std::to_string(i);
        WriteFile(bundlePath + "/t.json", BROKEN[i].json);
        WriteBundle(bundlePath, R"({"assets": [{"name": "t.prefab", "type": "template", "file": "t.json"}]})");
        auto bundle = Open(bundlePath);
        ASSERT_NE(bundle, nullptr);
        // Created after the bundle is open, so the entry count below covers LoadAsset alone.
        LogCapture log;

        // The bundle lists the asset as "t.prefab" and it is asked for as "t"; the log entry
        // checked below shows that the lookup did reach the file.
        EXPECT_EQ(bundle->LoadAsset("t"), nullptr) << BROKEN[i].json;

        // Stops the test on a mismatch, because the next checks read Entries()[0] for their
        // failure text.
        ASSERT_EQ(log.Entries().size(), 1u) << BROKEN[i].json;
        EXPECT_TRUE(log.Contains("malformed template " + Folder(bundlePath) + "/t.json")) << log.Entries()[0].message;
        EXPECT_TRUE(log.Contains(BROKEN[i].reason)) << log.Entries()[0].message;
    }
}

TEST_F(TemplateLoadTest, ReferencesResolveAtLoadAndStayAfterTheBundlesClose) {
    WritePng("assets/sprite/shared/t.png", 2, 2);
    WriteBundle("assets/sprite/shared", R"({"assets": [
        {"name": "t", "type": "texture", "file": "t.png"},
        {"name": "dot", "type": "sprite", "texture": "t"}]})");
    // One reference of each sort: an asset of the same bundle written in another case and without
    // its extension, a sprite in another bundle as folder#name, an unknown name, a bundle folder
    // that is never written, and the template itself.
    WriteFile("prefabs/model/m/m.json", R"({"name": "M", "components": [{"type": "X", "fields": {
        "own": {"asset": "Notes"}, "shared": {"asset": "assets/sprite/shared#dot"},
        "lost": {"asset": "nothing"}, "closed": {"asset": "assets/sprite/gone#dot"}, "self": {"asset": "m"}}}]})");
    WriteFile("prefabs/model/m/notes.txt", "notes");
    WriteBundle("prefabs/model/m", R"({"assets": [
        {"name": "m.prefab", "type": "template", "file": "m.json"},
        {"name": "notes.txt", "type": "text", "file": "notes.txt"}]})");
    auto shared = Open("assets/sprite/shared");
    auto bundle = Open("prefabs/model/m");
    LogCapture log;

    auto model = std::dynamic_pointer_cast<Template>(bundle->LoadAsset("m"));
    // Kept to compare identity later: the template must hold this very sprite, not an equal one.
    auto dot = shared->LoadAsset("dot");
    // Both bundles are unloaded before the first lookup, so FindReference has to answer from what
    // the template took hold of during loading.
    bundle->Unload();
    shared->Unload();

    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetKind(), Engine::AssetKind::Template);
    EXPECT_EQ(model->GetRoot()["name"], "M");
    ASSERT_NE(model->FindReference("Notes"), nullptr);
    EXPECT_EQ(model->FindReference("Notes")->GetName(), "notes.txt");
    EXPECT_EQ(model->FindReference("assets/sprite/shared#dot"), dot);
    EXPECT_EQ(model->FindReference("nothing"), nullptr);
    EXPECT_EQ(model->FindReference("assets/sprite/gone#dot"), nullptr);
    // A template that names itself gets no reference, only the log message checked at the end.
    EXPECT_EQ(model->FindReference("m"), nullptr);
    EXPECT_TRUE(log.Contains("template 'm.prefab' of " + Folder("prefabs/model/m") + ": cannot resolve 'nothing'"));
    EXPECT_TRUE(log.Contains("cannot resolve 'assets/sprite/gone#dot'"));
    EXPECT_TRUE(log.Contains("'m.prefab' refers back to itself"));
}

}  // namespace
}  // namespace AssetTests
