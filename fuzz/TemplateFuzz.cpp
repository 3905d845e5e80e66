/*
 * Runs the input through the bundle entry parser, the manifest parser and the template path,
 * whether or not the others accepted it. A text that parses as a template tree is built into live
 * objects, copied and destroyed again. The runner and the FieldReader registration are made once
 * and shared by all inputs.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/runner/Runner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Reads every field kind under a few short keys, so the fuzzer can reach each reader.
class FieldReader : public Engine::Component {
public:
    void ReadFields(const Engine::TemplateFields& fields) override {
        for (const char* key : {"a", "b", "c"}) {
            fields.GetBool(key, false);
            fields.GetInt(key, 0);
            fields.GetFloat(key, 0);
            fields.GetString(key, "");
            fields.GetVector2(key, {});
            fields.GetVector3(key, {});
            fields.GetColor(key, {});
            fields.GetFloatList(key);
            fields.GetStringList(key);
            fields.GetObject(key);
            fields.GetObjectList(key);
            fields.GetAsset<Engine::Asset>(key);
            fields.GetAssetList<Engine::Sprite>(key);
        }
    }
};

// The static pointer is never deleted, so the runner outlives every input; templates reach
// FieldReader through the component type name R.
Engine::Runner& SharedRunner() {
    static Engine::Runner* runner = [] {
        auto* made = new Engine::Runner();
        Engine::ComponentRegistry::Register<FieldReader>("R");
        return made;
    }();
    return *runner;
}

void InstantiateTree(std::string_view text) {
    std::string error;
    std::optional<nlohmann::ordered_json> root = Engine::Template::ParseTree(text, error);
    if (!root) return;
    std::map<std::string, std::shared_ptr<Engine::Asset>> references;
    // Each reference is mapped to null, so the asset getters can meet names with no asset behind
    // them. This has to come before root is moved from below.
    for (const std::string& reference : Engine::Template::CollectReferences(*root)) references[reference] = nullptr;
    Engine::Template source("fuzz", std::move(*root), std::move(references));
    Engine::GameObject* made = Engine::Instantiate(source);
    // A tree that ParseTree accepted must be buildable, so null counts as a failure.
    if (!made) std::abort();
    Engine::GameObject* copy = Engine::Instantiate(*made);
    // The copy is made while the original lives but is destroyed after it, so it must not depend
    // on it.
    Engine::DestroyImmediate(made);
    Engine::DestroyImmediate(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SharedRunner();
    Engine::LogCapture quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    Engine::AssetBundle::ParseEntries(text, error);
    Engine::BundleManifest::Parse("fuzz", text, error);
    InstantiateTree(text);
    return 0;
}
