/*
 * Checks how a bundle manifest is parsed and how its dependency graph is flattened into an ordered
 * list. The plain tests hand JSON text straight to the parser, while the fixture-based one stores
 * the same graph in a bundle on disk and loads it as an asset. Both routes use the one GRAPH text.
 */
#include "engine/assets/BundleManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/assets/AssetTestFixture.h"

namespace AssetTests {
namespace {

using Engine::BundleManifest;
using Names = std::vector<std::string>;

// Holds a cycle (a to b to d and back to a), a bundle that lists itself, and a repeated entry, so
// a walk without a record of visited names would not end or would repeat names.
const char* GRAPH = R"({"bundles": {
    "a": ["b", "c"],
    "b": ["d", "c"],
    "c": ["e"],
    "d": ["a"],
    "e": [],
    "self": ["self", "e", "e"]}})";

TEST(BundleManifestTest, DirectDependenciesComeFirstThenIndirectOnesDepthFirstEachOnce) {
    struct Case {
        const char* bundle;
        Names expected;
    };
    // For "a", the direct b and c come first; below b, d is new and c is already listed; below c
    // comes e, which gives b, c, d, e. The bundle asked for is left out even when a cycle leads
    // back to it, and an unknown name gives an empty list.
    const Case cases[] = {
        {"a", {"b", "c", "d", "e"}},
        {"d", {"a", "b", "c", "e"}},
        {"c", {"e"}},
        {"e", {}},
        {"self", {"e"}},
        {"unknown", {}},
    };
    std::string error;
    auto manifest = BundleManifest::Parse("manifest", GRAPH, error);
    ASSERT_NE(manifest, nullptr) << error;
    for (const Case& c : cases) EXPECT_EQ(manifest->GetAllDependencies(c.bundle), c.expected) << c.bundle;
}

TEST(BundleManifestTest, MalformedManifestGivesNullAndAReason) {
    const char* cases[] = {
        "",
        "{",
        "[]",
        R"({"bundle": {}})",
        R"({"bundles": []})",
        R"({"bundles": {"a": "b"}})",
        R"({"bundles": {"a": ["b", 3]}})",
    };
    for (const char* text : cases) {
        // Declared inside the loop so that a reason left by one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(BundleManifest::Parse("m", text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

class BundleManifestLoadTest : public AssetTestFixture {};

TEST_F(BundleManifestLoadTest, ManifestLoadsOutOfItsBundle) {
    WriteFile("main/manifest.json", GRAPH);
    WriteFile("main/broken.json", R"({"bundles": 1})");
    WriteBundle("main", R"({"assets": [
        {"name": "manifest", "type": "manifest", "file": "manifest.json"},
        {"name": "broken", "type": "manifest", "file": "broken.json"}]})");
    auto bundle = Open("main");
    Engine::LogCapture log;

    // Asked for with a capital M although the bundle lists "manifest", so this also pins that
    // asset names match regardless of case.
    auto manifest = std::dynamic_pointer_cast<BundleManifest>(bundle->LoadAsset("Manifest"));
    auto broken = bundle->LoadAsset("broken");

    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetKind(), Engine::AssetKind::Manifest);
    EXPECT_EQ(manifest->GetAllDependencies("c"), Names{"e"});
    EXPECT_EQ(broken, nullptr);
    EXPECT_TRUE(log.Contains("malformed manifest " + Folder("main") + "/broken.json"));
}

}  // namespace
}  // namespace AssetTests
