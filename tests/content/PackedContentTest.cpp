/*
 * Opens the bundles of the packed data folder and checks them against what the game's code looks
 * up by name, number or layer. The fixture loads the bundles while running frames; the tests then
 * read the tables through the game's own parsers, build templates and compare the two sides.
 * Helpers turn a character kind into the record keys and sprite lists it needs, and the sprite
 * lists must be taken into the asset-bundle manager before a sprite is looked up there. Many tests
 * count what they looked at and demand a minimum, so a loop that matched nothing fails instead of
 * passing silently. The managers are singletons, so the fixture destroys them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "game/components/FrameAnimation.h"
#include "game/components/SpriteAssets.h"
#include "game/core/GameComponents.h"
#include "game/core/ParseUtil.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/LayerConst.h"
#include "game/core/const/PlaceTypeConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"
#include "game/managers/ConfigManager.h"
#include "tests/support/WorldBox.h"

namespace ContentTests {
namespace {

namespace fs = std::filesystem;
using Engine::AssetBundle;
using Engine::LogCapture;
using Engine::LogLevel;
using Game::Component::CharacterItem;
using Game::Const::GameConst;
using Game::Const::ItemScriptTypeConst;
using Game::Const::ItemTypeConst;
using Game::Const::PlaceTypeConst;
using Game::Main::Model::ComposeData;
using Game::Main::Model::ItemData;
using Game::Main::Model::SceneModel;
using Game::Manager::AssetBundleManager;
using Game::Manager::ConfigManager;
using Game::Utils::ByteStream;

// Bundles are keyed by their path relative to this folder, such as "prefabs/model/toybox".
const fs::path DATA = PLAY_PACKED_DATA_DIR;
// Followed by a kind's model name it gives the path of the model's bundle: "toybox" becomes
// "prefabs/model/toybox".
constexpr const char* MODEL_PREFIX = "prefabs/model/";
constexpr const char* CHARACTER_TEMPLATE = "prefabs/model/characterresmodel";
const std::string AUDIO_FOLDER = "Audio/";

// Joins the messages above or beside Info level, one per line. A quiet run gives "", and comparing
// with "" makes a failing test print the messages themselves.
std::string Problems(const LogCapture& capture) {
    std::string lines;
    for (const auto& entry : capture.Entries()) {
        if (entry.level != LogLevel::Info) lines += entry.message + "\n";
    }
    return lines;
}

// These prefixes set the records and sprites of children and babies apart; a grown-up's have no
// prefix.
const std::string CHILD = AssetBundleManager::CHILD_RES_PREFIX;
const std::string BABY = AssetBundleManager::BABY_RES_PREFIX;

bool IsCharacter(const ItemData& kind) {
    return kind.scriptType == ItemScriptTypeConst::CHARACTER || kind.scriptType == ItemScriptTypeConst::BABY;
}

// A baby is known by its script type. A child shares the script type of grown-ups and is told
// apart by "Child" anywhere in its script parameters. Other kinds fall through to the grown-up's
// empty prefix, so callers filter with IsCharacter first.
std::string PrefixOf(const ItemData& kind) {
    if (kind.scriptType == ItemScriptTypeConst::BABY) return BABY;
    return kind.scriptParams.find("Child") != std::string::npos ? CHILD : "";
}

// Tells which getter of the asset-bundle manager a record's sprite name is resolved with.
enum class Lookup { Clothing, Face, Hair };

// A key into the body table together with the sprite list in which the record's sprite must be
// found.
struct PartKey {
    std::string key;
    Lookup lookup;
};

// The body records a character of the kind looks up for its default ids and face states.
std::vector<PartKey> BodyKeys(const ItemData& kind) {
    // Keys are built as prefix, word and number: a grown-up with headId 2 needs "head2", and a
    // child with the same id needs the child prefix in front of it. State keys such as "eyeClose"
    // have no number.
    const std::string prefix = PrefixOf(kind);
    std::vector<PartKey> keys;
    const auto numbered = [&](const std::string& word, int id, Lookup lookup) {
        keys.push_back({prefix + word + std::to_string(id), lookup});
    };
    numbered("head", kind.headId, Lookup::Clothing);
    numbered("brow", kind.browId, Lookup::Face);
    numbered("eye", kind.eyeId, Lookup::Face);
    numbered("nose", kind.noseId, Lookup::Face);
    numbered("mouth", kind.mouthId, Lookup::Face);
    // A featureId of 0 stands for a face without a feature, so no record is asked for.
    if (kind.featureId != 0) numbered("feature", kind.featureId, Lookup::Face);
    for (const char* state : {"browIll", "eyeClose", "eyeHappy", "eyeIll", "mouthOpen", "mouthIll"}) {
        keys.push_back({prefix + state, Lookup::Face});
    }
    // A baby needs no records for body, limbs or hair: its model has no arm, leg or hair nodes,
    // and its body is drawn by the sprite the model brings along.
    if (prefix == BABY) return keys;
    numbered("body", kind.bodyId, Lookup::Clothing);
    for (const char* limb :
         {"leftUpperArm", "leftLowerArm", "rightUpperArm", "rightLowerArm", "leftUpperLeg", "rightUpperLeg"}) {
        numbered(limb, kind.bodyId, Lookup::Clothing);
    }
    // Lower legs belong to grown-ups; a child's legs end with the upper-leg node.
    if (prefix.empty()) {
        numbered("leftLowerLeg", kind.bodyId, Lookup::Clothing);
        numbered("rightLowerLeg", kind.bodyId, Lookup::Clothing);
    }
    numbered("frontHair", kind.hairId, Lookup::Hair);
    numbered("backHair", kind.hairId, Lookup::Hair);
    return keys;
}

std::shared_ptr<Engine::Sprite> SpriteFor(const AssetBundleManager& sprites, Lookup lookup, const std::string& name) {
    switch (lookup) {
        case Lookup::Clothing:
            return sprites.GetClothingSprite(name);
        case Lookup::Face:
            return sprites.GetFaceSprite(name);
        case Lookup::Hair:
            return sprites.GetHairSprite(name);
    }
    // Reached for a value outside the enumeration; the switch returns for its three members.
    return nullptr;
}

constexpr const char* STORAGE_BOX = "prefabs/map/storagebox";

std::string NameOf(const Engine::Transform* node) { return node->GetGameObject()->GetName(); }

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) parts.push_back(part);
    // getline yields no field after a trailing comma, so the empty one is added by hand: "a,b,"
    // gives "a", "b" and "", three parts instead of two. Callers that check the number of parts
    // thus notice a stray comma. An empty text gives no parts.
    if (!text.empty() && text.back() == ',') parts.push_back("");
    return parts;
}

// stoi stops at the first character that does not belong to the number and reports how many it
// used: for "12a" that is 2 of 3, so the text is refused. A text without digits or a number too
// big for int makes it throw, which also counts as no. A sign or leading blanks are accepted, so
// "-3" passes.
bool IsWholeNumber(const std::string& text) {
    std::size_t used = 0;
    try {
        std::stoi(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

// Works like IsWholeNumber but with stof, so "1.5" and "1e3" pass and "1.5m" does not.
bool IsNumber(const std::string& text) {
    std::size_t used = 0;
    try {
        std::stof(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

// True when some collider on the node or below it is on the layer and, when asked, a trigger.
bool HasColliderOnLayer(const Engine::Transform* node, int layer, bool triggerOnly = false) {
    // The layer belongs to the node and the trigger flag to the collider, so both are tested on
    // the same node: a trigger on one node and the wanted layer on another do not add up to a
    // match.
    for (auto* collider : node->GetGameObject()->GetComponents<Engine::BoxCollider2D>()) {
        if (node->GetGameObject()->GetLayer() == layer && (!triggerOnly || collider->IsTrigger())) return true;
    }
    // The search goes depth first and stops at the first match.
    for (int i = 0; i < node->GetChildCount(); ++i) {
        if (HasColliderOnLayer(node->GetChild(i), layer, triggerOnly)) return true;
    }
    return false;
}

// Every bundle of the packed data folder opened, with the manifest and the tables read.
class PackedContentTest : public ::testing::Test {
protected:
    // Starts the loading of all bundles first and then runs frames until the requests are done. A
    // fatal failure here keeps the test body from running, so tests can rely on the bundles found
    // being open.
    void SetUp() override {
        // Must come before a template is built, since the models carry game components such as
        // FrameAnimation and SpriteAssets.
        Game::Core::RegisterGameComponents();
        for (const auto& entry : fs::recursive_directory_iterator(DATA)) {
            // A folder counts as a bundle when it holds the bundle file; other files are passed
            // over.
            if (entry.path().filename() != AssetBundle::BUNDLE_FILE) continue;
            // generic_string writes forward slashes on every platform, so the keys match the paths
            // spelled out in the tests.
            const std::string path = fs::relative(entry.path().parent_path(), DATA).generic_string();
            requests[path] = AssetBundle::LoadFromFileAsync(entry.path().parent_path().string());
        }
        // Requests make progress as frames run. Ten frames are the limit, so a request that does
        // not finish ends in the assertion below, with its path, instead of an endless loop.
        for (int frame = 0; frame < 10 && !AllDone(); ++frame) runner.RunFrames(1, 1.0f / 60);
        for (const auto& [path, request] : requests) {
            ASSERT_TRUE(request->bundle) << path;
            bundles[path] = request->bundle;
        }
    }
    // Bundles, singletons and settings are shared by the whole process, so what one test leaves
    // there would reach the next. This body runs before the members are destroyed, so the maps
    // still hold their shared pointers while the bundles are unloaded.
    ~PackedContentTest() override {
        AssetBundle::UnloadAll();
        Game::Core::SingletonRegistry::DestroyAll();
        Engine::Settings::Clear();
    }

    // With no requests at all this is true at once, so a data folder without bundles gets through
    // SetUp; the first test asserts that some were found.
    bool AllDone() const {
        for (const auto& [path, request] : requests) {
            if (!request->IsDone()) return false;
        }
        return true;
    }

    // A missing manifest bundle makes at() throw; an asset of another type gives null, which the
    // caller checks.
    std::shared_ptr<Engine::BundleManifest> Manifest() {
        return std::dynamic_pointer_cast<Engine::BundleManifest>(
            bundles.at(AssetBundleManager::DEFAULT_MANIFEST_BUNDLE)
                ->LoadAsset(AssetBundleManager::DEFAULT_MANIFEST_ASSET));
    }

    // The template is named after the last part of the path: "prefabs/model/toybox" holds
    // "toybox.prefab". An unknown path makes at() throw, so tests that want a readable message
    // check bundles.contains first.
    std::shared_ptr<Engine::Template> TemplateOf(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1) + ".prefab";
        return std::dynamic_pointer_cast<Engine::Template>(bundles.at(path)->LoadAsset(name));
    }

    // A table's bytes as its parser reads them.
    std::vector<std::uint8_t> TableBytes(const std::string& name) {
        auto table =
            std::dynamic_pointer_cast<Engine::TextAsset>(bundles.at(ConfigManager::CONFIG_BUNDLE)->LoadAsset(name));
        // An empty result tells ParseTables that the table is missing, or is not a text asset.
        if (!table) return {};
        // Decrypts a copy, so the asset held by the bundle keeps its packed bytes and the same
        // table can be read again within a test.
        std::vector<std::uint8_t> bytes = table->bytes;
        return ConfigManager::DeEncrypt(bytes);
    }

    // The six tables through the game's parsers, each using all of its bytes.
    bool ParseTables(SceneModel& model) {
        const std::pair<const char*, bool (SceneModel::*)(ByteStream&)> parsers[] = {
            {"item", &SceneModel::ParseItemConfig},   {"compose", &SceneModel::ParseComposeConfig},
            {"tops", &SceneModel::ParseTopsConfig},   {"pants", &SceneModel::ParsePantsConfig},
            {"shoes", &SceneModel::ParseShoesConfig}, {"body", &SceneModel::ParseBodyConfig},
        };
        // A table that fails does not end the loop, so one run names all the tables that are
        // broken.
        bool parsed = true;
        for (const auto& [name, parse] : parsers) {
            const std::vector<std::uint8_t> bytes = TableBytes(name);
            ByteStream stream(bytes);
            // The order matters: an empty table is not parsed at all, and the remaining bytes are
            // looked at after parsing. Bytes left over mean that the packed records and the parser
            // disagree about the layout, even if the parser itself reported success.
            const bool ok = !bytes.empty() && (model.*parse)(stream) && stream.Remaining() == 0;
            EXPECT_TRUE(ok) << name;
            parsed = parsed && ok;
        }
        return parsed;
    }

    // Every record of a table, in table order.
    template <typename Record>
    std::vector<Record> AllRecords(const std::string& table) {
        const std::vector<std::uint8_t> bytes = TableBytes(table);
        ByteStream stream(bytes);
        // The table starts with its number of records. A negative number is raised to 0, because
        // converted to the vector's unsigned size it would become huge.
        std::vector<Record> records(std::max(0, Game::Utils::ParseUtil::ReadInt32(stream)));
        // Each read moves the stream on by one record, so the records come out in table order.
        for (Record& record : records) record = Record::Read(stream);
        // Looked at after the last record, so a table that ends too early fails here even though
        // the vector has its full length.
        EXPECT_FALSE(stream.Failed()) << table;
        return records;
    }

    // Reads the table anew on each call. In a range-for the returned vector lives until the loop
    // ends, but a pointer to one of its records must not be kept longer than that; a SceneModel
    // serves for that.
    std::vector<ItemData> AllItems() { return AllRecords<ItemData>("item"); }

    // The character sprite lists taken into the asset-bundle manager, as the game takes them.
    AssetBundleManager& CharacterSprites() {
        AssetBundleManager& manager = *AssetBundleManager::Instance();
        // The lists are carried by one template, with a SpriteAssets component on a child for each
        // list.
        Engine::GameObject* model = Engine::Instantiate(*TemplateOf(CHARACTER_TEMPLATE));
        // Eight lists: babies have clothing and face sprites but no hair list, in keeping with a
        // figure without hair nodes.
        const std::pair<const char*, Game::Manager::SpriteList*> lists[] = {
            {"Clothing", &manager.clothingSprites},
            {"Face", &manager.faceSprites},
            {"Hair", &manager.hairSprites},
            {"ChildClothing", &manager.childClothingSprites},
            {"ChildFace", &manager.childFaceSprites},
            {"ChildHair", &manager.childHairSprites},
            {"BabyClothing", &manager.babyClothingSprites},
            {"BabyFace", &manager.babyFaceSprites},
        };
        for (const auto& [child, list] : lists) {
            Engine::Transform* node = model->GetTransform()->Find(child);
            auto* assets = node ? node->GetGameObject()->GetComponent<BasicScript::Component::SpriteAssets>() : nullptr;
            EXPECT_TRUE(assets && assets->data && !assets->data->sprites.empty()) << child;
            // Assigned, not appended, so calling this twice in a test does not double the sprites.
            // The lists stay in the manager until the fixture destroys the singletons.
            if (assets && assets->data) *list = assets->data->sprites;
        }
        return manager;
    }

    // Declared before the maps and so destroyed after them: requests and bundles are let go while
    // the runner still exists.
    Engine::Runner runner;
    // Kept after loading has started so that SetUp can poll them; both maps use the same relative
    // paths as keys.
    std::map<std::string, std::shared_ptr<Engine::BundleRequest>> requests;
    std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
};

TEST_F(PackedContentTest, EveryAssetLoadsAndEveryTemplateBuildsWithoutAComplaint) {
    ASSERT_FALSE(bundles.empty());
    // Starts after SetUp, so it watches the loading of assets and the building of templates, not
    // the opening of the bundles.
    LogCapture capture;
    for (const auto& [path, bundle] : bundles) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
            std::shared_ptr<Engine::Asset> asset = bundle->LoadAsset(name);
            ASSERT_TRUE(asset) << path << "#" << name;
            if (auto sprites = std::dynamic_pointer_cast<Engine::SpriteList>(asset)) {
                // A list may load and still contain an empty entry, for instance where a sprite it
                // refers to was not found, so the entries are checked one by one.
                for (const auto& sprite : sprites->sprites) EXPECT_TRUE(sprite) << path << "#" << name;
            }
            if (auto tree = std::dynamic_pointer_cast<Engine::Template>(asset)) {
                EXPECT_TRUE(Engine::Instantiate(*tree)) << path;
            }
        }
    }
    // Gives the components of the objects just built some frames to run in, so complaints they log
    // while running count too.
    runner.RunFrames(3, 1.0f / 60);
    EXPECT_EQ(Problems(capture), "");
}

TEST_F(PackedContentTest, TheManifestListsEveryBundleWithDependenciesThatExist) {
    auto manifest = Manifest();
    ASSERT_TRUE(manifest);
    // The manifest is also read as plain text, because the names it lists are needed here as well
    // as the dependencies.
    const std::string text = *Engine::FileSystem::ReadText((DATA / "manifest/manifest.json").string());
    const auto listed = nlohmann::ordered_json::parse(text)["bundles"];
    for (const auto& [path, bundle] : bundles) {
        EXPECT_TRUE(listed.contains(path)) << path;
        for (const std::string& dependency : manifest->GetAllDependencies(path)) {
            EXPECT_TRUE(bundles.contains(dependency)) << path << " needs " << dependency;
        }
    }
    // Each opened bundle was found in the list above; with equal numbers the list cannot name one
    // that is not in the folder either.
    EXPECT_EQ(listed.size(), bundles.size());
    // Compares the whole list: the character template must depend on the character sprites and on
    // nothing else.
    EXPECT_EQ(manifest->GetAllDependencies(CHARACTER_TEMPLATE), (std::vector<std::string>{"assets/sprite/character"}));
}

TEST_F(PackedContentTest, ItemModelsCarryTheirModelChild) {
    int models = 0;
    for (const auto& [path, bundle] : bundles) {
        // The character template lies under the same prefix but carries sprite lists, not an item.
        if (!path.starts_with(MODEL_PREFIX) || path == CHARACTER_TEMPLATE) continue;
        auto tree = TemplateOf(path);
        ASSERT_TRUE(tree) << path;
        Engine::GameObject* item = Engine::Instantiate(*tree);
        Engine::Transform* model = item->GetTransform()->Find("Model");
        ASSERT_TRUE(model) << path;
        EXPECT_TRUE(model->GetGameObject()->GetComponent<Engine::SpriteRenderer>()) << path;
        EXPECT_TRUE(model->GetGameObject()->GetComponent<Engine::BoxCollider2D>()) << path;
        ++models;
    }
    // Guards against a prefix that no longer matches, with which the loop would check nothing.
    EXPECT_GE(models, 3);
}

TEST_F(PackedContentTest, TheToyBoxLidIsAFrameAnimationOnItsFrontMask) {
    Engine::GameObject* box = Engine::Instantiate(*TemplateOf("prefabs/model/toybox"));
    for (const char* child : {"Model/Open", "Model/Close", "Model/Platform/Surface"}) {
        EXPECT_TRUE(box->GetTransform()->Find(child)) << child;
    }
    Engine::Transform* front = box->GetTransform()->Find("Model/Front");
    ASSERT_TRUE(front);
    auto* lid = front->GetGameObject()->GetComponent<BasicScript::Component::FrameAnimation>();
    ASSERT_TRUE(lid && lid->assets);
    EXPECT_EQ(lid->maxFrame, 2);
    // The lid has to start at rest; a template packed as playing would move it without a touch.
    EXPECT_FALSE(lid->isPlaying);
}

// The lookups choose a list by the sprite name's prefix, so every list holds only its own prefix.
TEST_F(PackedContentTest, TheCharacterSpriteListsHoldTheirOwnKindsSprites) {
    const AssetBundleManager& sprites = CharacterSprites();
    const std::pair<const Game::Manager::SpriteList*, std::string> lists[] = {
        {&sprites.clothingSprites, ""},         {&sprites.faceSprites, ""},         {&sprites.hairSprites, ""},
        {&sprites.childClothingSprites, CHILD}, {&sprites.childFaceSprites, CHILD}, {&sprites.childHairSprites, CHILD},
        {&sprites.babyClothingSprites, BABY},   {&sprites.babyFaceSprites, BABY},
    };
    for (const auto& [list, prefix] : lists) {
        for (const auto& sprite : *list) {
            ASSERT_TRUE(sprite);
            const std::string& name = sprite->GetName();
            const bool prefixed = name.starts_with(CHILD) || name.starts_with(BABY);
            // starts_with("") is true for any name, so for the grown-ups' lists the test is turned
            // round: their names must carry neither of the two prefixes.
            EXPECT_TRUE(prefix.empty() ? !prefixed : name.starts_with(prefix)) << name;
        }
    }
}

// The scene loads the model of every kind it may make: the kinds changed into, created, packed and composed.
TEST_F(PackedContentTest, EveryItemKindHasItsModelAndTheKindsItNamesExist) {
    // Holds the parsed tables for lookups by id, while the vector below gives all kinds in table
    // order to walk through.
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    const std::vector<ItemData> items = AllItems();
    EXPECT_GE(items.size(), 6u);
    int recipes = 0;
    for (const ItemData& kind : items) {
        // Sizes are multiplied by the scale, so 0 would leave nothing of the item to see or touch.
        EXPECT_NE(kind.scale, 0) << kind.id;
        // Character models come with the characters themselves.
        if (!IsCharacter(kind)) {
            EXPECT_TRUE(bundles.contains(MODEL_PREFIX + kind.model)) << kind.id << " has no model " << kind.model;
        }
        // The three lists are optional. An absent one is read as empty, so a kind that names no
        // other kinds passes.
        for (const auto& list : {kind.changeIds, kind.createIds, kind.packIds}) {
            for (const std::string& id : list.value_or(std::vector<std::string>{})) {
                EXPECT_TRUE(model.GetItemData(id)) << kind.id << " names " << id;
            }
        }
        // Recipes are looked up by the id of a kind taking part in them. The count only proves
        // that some recipe was reached, so it does no harm if one comes up under both of its
        // ingredients.
        for (const auto& recipe : model.GetComposeData(kind.id).value_or(std::vector<ComposeData>{})) {
            EXPECT_TRUE(model.GetItemData(recipe.id1) && model.GetItemData(recipe.id2) && model.GetItemData(recipe.id3))
                << recipe.id1 << " + " << recipe.id2 << " = " << recipe.id3;
            ++recipes;
        }
    }
    EXPECT_GT(recipes, 0);
}

// A seat of this kind takes its sitters anywhere along its platform's surfaces instead of at a sit point.
constexpr std::uint8_t SIT_ON_PLATFORM = 2;
// Two adults side by side.
constexpr float LEAST_BENCH_WIDTH = 2.0f;

// The surfaces under the seat's area "Platform", where a sitter's feet are searched for on the surface layer.
void ExpectSurfacesAtSitHeight(const Engine::Transform& seat, const std::string& id) {
    const Engine::Transform* area = seat.Find("Model/Platform");
    // A failed assertion in a helper leaves the helper alone; the calling test goes on with its
    // next seat.
    ASSERT_TRUE(area) << id;
    const auto* areaBox = area->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
    // The area is a trigger that notices who is there, whereas the surfaces below it are solid and
    // carry the sitter. The two also sit on different layers, which the searches tell apart.
    EXPECT_TRUE(areaBox && areaBox->IsTrigger()) << id;
    EXPECT_EQ(area->GetGameObject()->GetLayer(), Game::Const::LayerConst::PLATFORM_CHECK_AREA) << id;
    ASSERT_GE(area->GetChildCount(), 1) << id;
    for (const Engine::Transform* surface : area->Children()) {
        const auto* box = surface->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
        ASSERT_TRUE(box && !box->IsTrigger()) << id << "/" << NameOf(surface);
        EXPECT_EQ(surface->GetGameObject()->GetLayer(), Game::Const::LayerConst::PLATFORM) << id;
        // The upper edge is the node's height plus the collider's offset plus half its size: a
        // node at 0.5 with offset 0.1 and size 0.4 has its top at 0.8. The node's scale is left
        // out, so the sum holds for surfaces at scale 1.
        const float top = surface->GetPosition().y + box->GetOffset().y + box->GetSize().y / 2;
        EXPECT_NEAR(top, CharacterItem::ADULT_SIT_Y, 1e-4f) << id << "/" << NameOf(surface);
        // Each surface must be wide enough by itself; two narrow ones next to each other do not
        // count as a bench.
        EXPECT_GE(box->GetSize().x, LEAST_BENCH_WIDTH) << id << "/" << NameOf(surface);
    }
}

// A seated adult's feet rest on the floor: every seat's sit point, or on a seat that takes sitters anywhere along
// it every surface of its platform, is an adult's sit height above its origin.
TEST_F(PackedContentTest, EverySeatPointIsAnAdultsSitHeightAboveTheFloor) {
    int seats = 0;
    int benches = 0;
    for (const ItemData& kind : AllItems()) {
        if (!kind.canSit) continue;
        // The seat is built and not moved, so with its root at zero the world heights read from it
        // are heights above its origin.
        Engine::GameObject* seat = Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind.model));
        ++seats;
        if (kind.sitType == SIT_ON_PLATFORM) {
            ExpectSurfacesAtSitHeight(*seat->GetTransform(), kind.id);
            ++benches;
            // A bench has no sit point to look for, so the check below is for the other seats.
            continue;
        }
        const Engine::Transform* point = seat->GetTransform()->Find("Model/SitPoint");
        ASSERT_TRUE(point) << kind.id;
        EXPECT_NEAR(point->GetPosition().y, CharacterItem::ADULT_SIT_Y, 1e-4f) << kind.id;
    }
    EXPECT_GE(seats, 2);
    // Benches are counted apart from seats, so the test fails if the tables hold chairs but no
    // seat of the platform kind.
    EXPECT_GE(benches, 1);
}

// Putting two things together shows a new thing: a recipe's result has a model of its own.
TEST_F(PackedContentTest, EveryRecipeMakesAThingThatLooksUnlikeItsIngredients) {
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    const std::vector<ComposeData> recipes = AllRecords<ComposeData>("compose");
    for (const auto& recipe : recipes) {
        const ItemData* result = model.GetItemData(recipe.id3);
        ASSERT_TRUE(result) << recipe.id3;
        // Both ingredients are compared with the result, so a recipe that keeps the look of either
        // one fails.
        for (const std::string& ingredient : {recipe.id1, recipe.id2}) {
            const ItemData* kind = model.GetItemData(ingredient);
            ASSERT_TRUE(kind) << ingredient;
            // Model names are compared, not ids, as two different kinds may share one model and
            // would then look the same.
            EXPECT_NE(result->model, kind->model) << recipe.id1 << " + " << recipe.id2 << " = " << recipe.id3;
        }
    }
    EXPECT_GE(recipes.size(), 2u);
}

// Follows the path a character's look takes: from the ids of the kind to a key, from the key to a
// table record, and from the record's sprite name to the list that must hold the sprite. A break
// at any step is reported with the kind's id.
TEST_F(PackedContentTest, EveryCharacterFindsTheSpritesOfItsParts) {
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    const AssetBundleManager& sprites = CharacterSprites();
    int characters = 0;
    for (const ItemData& kind : AllItems()) {
        if (!IsCharacter(kind)) continue;
        ++characters;
        for (const PartKey& part : BodyKeys(kind)) {
            const auto* record = model.GetBodyData(part.key);
            // Asserted rather than expected, as the record is dereferenced next.
            ASSERT_TRUE(record) << kind.id << ": " << part.key;
            EXPECT_TRUE(SpriteFor(sprites, part.lookup, record->sprite)) << kind.id << ": " << record->sprite;
        }
        const std::string prefix = PrefixOf(kind);
        // Tops are keyed by prefix and number, so number 2 of a grown-up and number 2 of a child
        // are different records.
        const auto* tops = model.GetTopsData(prefix + std::to_string(kind.topsId));
        ASSERT_TRUE(tops) << kind.id;
        std::vector<std::string> garments = {tops->topsSprite, tops->leftUpperSprite, tops->leftLowerSprite,
                                             tops->rightUpperSprite, tops->rightLowerSprite};
        // Babies wear tops and nothing else.
        if (prefix != BABY) {
            // A child's trousers are keyed by its tops number.
            const auto* pants = model.GetPantsData(prefix.empty() ? std::to_string(kind.pantsId)
                                                                  : prefix + std::to_string(kind.topsId));
            ASSERT_TRUE(pants) << kind.id;
            garments.insert(garments.end(), {pants->pantsSprite, pants->leftUpperSprite, pants->leftLowerSprite,
                                             pants->rightUpperSprite, pants->rightLowerSprite});
        }
        // Shoes are looked up by the bare number, without a prefix, and are asked for grown-ups
        // alone.
        if (prefix.empty()) {
            const auto* shoes = model.GetShoesData(kind.shoesId);
            ASSERT_TRUE(shoes) << kind.id;
            garments.insert(garments.end(), {shoes->leftSprite, shoes->rightSprite});
        }
        for (const std::string& name : garments) {
            // An empty name means that the garment has no sprite for that part, which is allowed;
            // a name that is given must lead to a sprite.
            if (!name.empty()) {
                EXPECT_TRUE(sprites.GetClothingSprite(name)) << kind.id << ": " << name;
            }
        }
    }
    EXPECT_GE(characters, 3);
}

// The template inside is called "Map" with a capital letter and the number, unlike the last part
// of this path, so the tests load it by name instead of through TemplateOf.
std::string MapPath(int id) { return "prefabs/map/map" + std::to_string(id); }

// The game plays clips by the names of its table and the items by the names in their kinds.
TEST_F(PackedContentTest, EveryClipTheGameOrAnItemPlaysIsPacked) {
    // Clips are loaded from the data folder and not from a bundle opened by the fixture, so the
    // folder must be set before the first Load.
    Engine::DataFolders::SetReadOnlyPath(DATA.string());
    // The set merges names, so a clip used by the game's table and by several kinds is loaded and
    // reported once.
    std::set<std::string> names(Game::Const::AudioConst::ALL.begin(), Game::Const::AudioConst::ALL.end());
    for (const ItemData& kind : AllItems()) {
        for (const auto& sounds : {kind.dragSound, kind.clickSound, kind.quicklyClickSound}) {
            for (const std::string& name : sounds.value_or(std::vector<std::string>{})) names.insert(name);
        }
    }
    LogCapture capture;
    for (const std::string& name : names) EXPECT_TRUE(Engine::AudioClips::Load(AUDIO_FOLDER + name)) << name;
    // A clip may load and still have complaints logged about it; that fails the test too.
    EXPECT_EQ(Problems(capture), "");
}

TEST_F(PackedContentTest, EveryMapHasItsLayersGroundAndABorderPastTheStartView) {
    // The list of maps is there without parsing a table, so a fresh model is enough.
    const SceneModel model;
    for (const auto& config : model.mapConfig) {
        const std::string path = MapPath(config.id);
        ASSERT_TRUE(bundles.contains(path)) << path;
        // Loaded by its own name, as in "Map1.prefab" from the bundle "prefabs/map/map1".
        auto tree = std::dynamic_pointer_cast<Engine::Template>(
            bundles.at(path)->LoadAsset("Map" + std::to_string(config.id) + ".prefab"));
        ASSERT_TRUE(tree) << path;
        Engine::Transform* map = Engine::Instantiate(*tree)->GetTransform();
        for (const char* child : {"SceneLayer/Item", "SceneLayer/Audio", "SceneLayer/Texture", "SceneLayer/Border",
                                  "DistLayer/Item", "Ground"}) {
            EXPECT_TRUE(map->Find(child)) << path << ": " << child;
        }
        Engine::Transform* ground = map->Find("Ground");
        ASSERT_TRUE(ground) << path;
        // A collider anywhere at or below the ground node will do, whether it is a trigger or not.
        EXPECT_TRUE(HasColliderOnLayer(ground, 8)) << path;
        // Half of the view is 10.24 * 16 / 9 / 2, about 9.10 units wide, so the 9.2 asked for
        // below leaves a margin of about 0.1: with cameraX at 2 the border must lie beyond 11.2.
        Engine::Transform* border = map->Find("SceneLayer/Border");
        ASSERT_TRUE(border) << path;
        // The view is 16:9 and 10.24 high, so its centre stays 9.1 units inside the border.
        EXPECT_GT(border->GetPosition().x, config.cameraX + 9.2f) << path;
        Engine::Transform* texture = map->Find("SceneLayer/Texture");
        ASSERT_TRUE(texture) << path;
        EXPECT_GT(texture->GetChildCount(), 0) << path;
    }
}

TEST_F(PackedContentTest, EveryMapPlacementNamesAKnownKindAndEveryNestedOneALinkToOne) {
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    // The words allowed in the middle field of a link's name.
    const std::set<std::string> nodeKinds = {"front", "ahead", "behind", "back"};
    // Home map by character id, taken from the storage box's list. Asking for a character the box
    // does not list gives 0 through operator[], so a link to it fails on any map with another
    // number.
    std::map<std::string, int> homeMaps;
    Engine::Transform* box =
        Engine::Instantiate(*TemplateOf(STORAGE_BOX))->GetTransform()->Find("Floor/Anchor/Box/Item");
    ASSERT_TRUE(box);
    for (int i = 0; i < box->GetChildCount(); ++i) {
        // Entries of the box read "id,home map,x,y". One that does not have this form is passed
        // over here; the storage-box test reports it.
        const std::vector<std::string> parts = SplitAtCommas(NameOf(box->GetChild(i)));
        if (parts.size() == 4 && IsWholeNumber(parts[1])) homeMaps[parts[0]] = std::stoi(parts[1]);
    }
    int links = 0;
    // Checks the links under a placement, depth first, as the scene reads them.
    const auto checkLinks = [&](auto&& self, const Engine::Transform* parent, int mapId,
                                const std::string& where) -> void {
        // A lambda has no name for itself in its own body, so it is handed in as "self" in order
        // to go down the tree. The declared void return type is what ASSERT needs, and a failed
        // one leaves the current level only.
        for (int i = 0; i < parent->GetChildCount(); ++i) {
            const Engine::Transform* child = parent->GetChild(i);
            const std::string name = NameOf(child);
            const std::vector<std::string> parts = SplitAtCommas(name);
            // A link's name has three fields, for instance "apple,front,0": the kind, the node
            // kind and a whole number.
            ASSERT_EQ(parts.size(), 3u) << where << ": " << name;
            // A leading capital "C" marks a character and is cut off before the lookup:
            // "Ccharacter5" stands for "character5". The id of an ordinary kind must therefore not
            // start with that letter.
            const bool isCharacter = parts[0].starts_with("C");
            const std::string kindId = isCharacter ? parts[0].substr(1) : parts[0];
            const ItemData* kind = model.GetItemData(kindId);
            EXPECT_TRUE(kind) << where << ": " << name;
            EXPECT_TRUE(nodeKinds.contains(parts[1])) << where << ": " << name;
            EXPECT_TRUE(IsWholeNumber(parts[2])) << where << ": " << name;
            if (isCharacter) {
                EXPECT_TRUE(kind && IsCharacter(*kind)) << where << ": " << name;
                // A link reaches the character only in the scene of its home map.
                EXPECT_EQ(homeMaps[kindId], mapId) << where << ": " << name;
                // A character ends its branch: nothing may be linked below it, and the walk does
                // not go further down.
                EXPECT_EQ(child->GetChildCount(), 0) << where << ": " << name;
                ++links;
            } else {
                // An ordinary item may carry links of its own, so its children are checked by the
                // same rules for the same map.
                self(self, child, mapId, where);
            }
        }
    };
    const SceneModel config;
    for (const auto& map : config.mapConfig) {
        const std::string path = MapPath(map.id);
        auto tree = std::dynamic_pointer_cast<Engine::Template>(
            bundles.at(path)->LoadAsset("Map" + std::to_string(map.id) + ".prefab"));
        ASSERT_TRUE(tree) << path;
        Engine::Transform* root = Engine::Instantiate(*tree)->GetTransform();
        int placements = 0;
        for (const char* holderPath : {"SceneLayer/Item", "DistLayer/Item"}) {
            Engine::Transform* holder = root->Find(holderPath);
            ASSERT_TRUE(holder) << path << ": " << holderPath;
            for (int i = 0; i < holder->GetChildCount(); ++i) {
                Engine::Transform* placement = holder->GetChild(i);
                const std::string where = path + " " + NameOf(placement);
                // Directly under a holder a node's whole name is the kind's id, without commas.
                // Characters are not placed like this; they are listed in the storage box and
                // reached by links.
                const ItemData* kind = model.GetItemData(NameOf(placement));
                EXPECT_TRUE(kind && !IsCharacter(*kind)) << where;
                checkLinks(checkLinks, placement, map.id, where);
                ++placements;
            }
        }
        // Counts direct placements of both layers together; linked items do not add to it.
        EXPECT_GE(placements, 8) << path;
    }
    // At least one linked character over all maps shows that the rules for characters were put to
    // use.
    EXPECT_GE(links, 1);
}

TEST_F(PackedContentTest, TheStorageBoxListsCharactersWithHomeMapsAndHasItsButtonAndArea) {
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    Engine::Transform* box = Engine::Instantiate(*TemplateOf(STORAGE_BOX))->GetTransform();
    Engine::Transform* floor = box->Find("Floor");
    ASSERT_TRUE(floor);
    // The search covers the floor and everything below it, so the trigger may sit on a child.
    EXPECT_TRUE(HasColliderOnLayer(floor, 13, true));
    // The floor's own collider lies along the bottom of the area only, so a finger anywhere else in the
    // open box scrolls it instead of handing out the character it holds.
    const auto* floorCollider = floor->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
    Engine::Transform* area = box->Find("Floor/Area");
    const auto* areaCollider = area ? area->GetGameObject()->GetComponent<Engine::BoxCollider2D>() : nullptr;
    ASSERT_TRUE(floorCollider && areaCollider);
    // For an area 4 units high the floor's collider must stay under 1 unit.
    EXPECT_LT(floorCollider->GetSize().y, areaCollider->GetSize().y / 4);
    // The lower edge relative to the collider's own node: offset 1 and height 3 give -0.5. The
    // positions of the nodes are not added, so comparing two of them presumes that the area's node
    // is level with the floor's.
    const auto bottom = [](const Engine::BoxCollider2D& collider) {
        return collider.GetOffset().y - collider.GetSize().y / 2;
    };
    EXPECT_FLOAT_EQ(bottom(*floorCollider), bottom(*areaCollider));
    Engine::Transform* items = box->Find("Floor/Anchor/Box/Item");
    ASSERT_TRUE(items);
    std::set<int> homes;
    for (int i = 0; i < items->GetChildCount(); ++i) {
        const std::string name = NameOf(items->GetChild(i));
        const std::vector<std::string> parts = SplitAtCommas(name);
        // Four fields are needed before the code below may index them; a trailing comma would show
        // up as a fifth.
        ASSERT_EQ(parts.size(), 4u) << name;
        const ItemData* kind = model.GetItemData(parts[0]);
        EXPECT_TRUE(kind && IsCharacter(*kind)) << name;
        // Characters keep the number after "character" as their fixed index.
        EXPECT_TRUE(parts[0].starts_with("character") && IsWholeNumber(parts[0].substr(9))) << name;
        // Must hold before the stoi below, which would throw on another text.
        ASSERT_TRUE(IsWholeNumber(parts[1])) << name;
        EXPECT_TRUE(IsNumber(parts[2]) && IsNumber(parts[3])) << name;
        const int home = std::stoi(parts[1]);
        // Home maps are numbered from 1 up to and including MAP_COUNT, so 0 is refused.
        EXPECT_TRUE(home >= 1 && home <= SceneModel::MAP_COUNT) << name;
        homes.insert(home);
    }
    EXPECT_GE(items->GetChildCount(), 3);
    // Characters from two or more homes are needed for the box to hold someone who lives
    // elsewhere, whichever place is open.
    EXPECT_GE(homes.size(), 2u);
    Engine::Transform* button = box->Find("Btn/Open");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetGameObject()->GetLayer(), 14);
    EXPECT_TRUE(button->GetGameObject()->GetComponent<Engine::BoxCollider2D>());
    auto* animation = button->GetGameObject()->GetComponent<BasicScript::Component::FrameAnimation>();
    ASSERT_TRUE(animation && animation->assets);
    EXPECT_GE(animation->maxFrame, 1);
    // The button rests until it is tapped, so it must not come packed as playing.
    EXPECT_FALSE(animation->isPlaying);
}

TEST_F(PackedContentTest, EveryPreloadedEffectBuildsAParticleEmitter) {
    for (const char* name : {"efc_electric_2", "efc_water_wave", "efc_water_fall", "efc_explode_1", "efc_blink_1"}) {
        const std::string path = std::string("assets/effect/") + name;
        // Asserted before TemplateOf, which would throw for a missing bundle without saying which
        // effect it was.
        ASSERT_TRUE(bundles.contains(path)) << path;
        auto tree = TemplateOf(path);
        ASSERT_TRUE(tree) << path;
        Engine::GameObject* effect = Engine::Instantiate(*tree);
        ASSERT_TRUE(effect) << path;
        // The emitter is looked for on the effect's root object; one on a child would not be
        // found.
        EXPECT_TRUE(effect->GetComponent<Engine::ParticleEmitter>()) << path;
    }
}

// A dragged item moves its colliders as one body; fixed furniture stays part of the static world.
TEST_F(PackedContentTest, ExactlyTheDraggableKindsModelsCarryABody) {
    int draggable = 0;
    for (const ItemData& kind : AllItems()) {
        const std::string path = MODEL_PREFIX + kind.model;
        ASSERT_TRUE(bundles.contains(path)) << kind.id << " has no model " << kind.model;
        auto tree = TemplateOf(path);
        ASSERT_TRUE(tree) << path;
        Engine::GameObject* item = Engine::Instantiate(*tree);
        // Comparing two truth values checks both directions: a draggable kind without a body
        // fails, and so does fixed furniture that has one.
        EXPECT_EQ(item->GetComponent<Engine::Body2D>() != nullptr, kind.canDrag) << kind.id;
        if (kind.canDrag) ++draggable;
    }
    EXPECT_GT(draggable, 0);
}

// Counts the renderers of the node itself and of everything below it.
int SpriteCount(const Engine::Transform* node) {
    int count = static_cast<int>(node->GetGameObject()->GetComponents<Engine::SpriteRenderer>().size());
    for (int i = 0; i < node->GetChildCount(); ++i) count += SpriteCount(node->GetChild(i));
    return count;
}

// A character model stands on its origin with a collider of its height.
TEST_F(PackedContentTest, CharacterModelsStandOnTheirOriginWithTheirHeight) {
    // Model names with their heights in world units; a collider may differ from its height by
    // 0.05.
    const std::pair<const char*, float> heights[] = {
        {"character", 2.9f}, {"childcharacter", 1.86f}, {"babycharacter", 1.0f}};
    for (const auto& [model, height] : heights) {
        Engine::Transform* figure = Engine::Instantiate(*TemplateOf(MODEL_PREFIX + std::string(model)))->GetTransform();
        Engine::Transform* body = figure->Find("Model");
        ASSERT_TRUE(body) << model;
        auto* collider = body->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
        ASSERT_TRUE(collider) << model;
        EXPECT_NEAR(collider->GetSize().y, height, 0.05f) << model;
        // With its node at half its height the collider's lower edge is on the origin: one 2.9
        // high has its node at 1.45. The "Body" child must then sit at -1.45, so that the two
        // offsets cancel and it is back at the feet.
        EXPECT_NEAR(body->GetLocalPosition().y, collider->GetSize().y / 2, 1e-4f) << model;
        // A figure is put together from several drawn parts; fewer than four renderers would mean
        // that parts are missing.
        EXPECT_GE(SpriteCount(body), 4) << model;
        // The parts measure heights from the body node, so it sits at the figure's feet.
        Engine::Transform* parts = body->Find("Body");
        ASSERT_TRUE(parts) << model;
        EXPECT_NEAR(parts->GetLocalPosition().y + body->GetLocalPosition().y, 0, 1e-4f) << model;
    }
}

// The nodes a character's parts look up under its model: each drawn part with its "Sprite", the points
// items hang on, the trigger zones, and what the kind has not.
struct Figure {
    // Name of the model's bundle without MODEL_PREFIX. The paths in the other members start below
    // its "Model" node.
    std::string model;
    std::vector<std::string> parts;
    std::vector<std::string> points;
    std::vector<std::string> zones;
    std::vector<std::string> absent;
};

// The paths under both "Body/Left..." and "Body/Right...".
std::vector<std::string> BothSides(const std::vector<std::string>& paths) {
    std::vector<std::string> sides;
    for (const char* side : {"Body/Left", "Body/Right"}) {
        // The side is joined without a slash, as it is part of the node's name: "Hand/UpperArm"
        // gives "Body/LeftHand/UpperArm" and "Body/RightHand/UpperArm". The left side comes out
        // first as a whole.
        for (const std::string& path : paths) sides.push_back(side + path);
    }
    return sides;
}

// Takes the first list by value and extends that copy, so the shared constants passed in stay as
// they are.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Stands before the lists that use it: constants of one source file are initialised from top to
// bottom, so these would otherwise be built from an unset string.
const std::string FACE = "Body/Head/Face";
const std::vector<std::string> FACE_PARTS = {FACE + "/Brow", FACE + "/Eye", FACE + "/Nose", FACE + "/Mouth",
                                             FACE + "/Feature"};
const std::vector<std::string> HEAD_ZONES = {"Body", "Body/Head", FACE, FACE + "/Mouth"};
const std::vector<std::string> ARM_PARTS = {"Hand/UpperArm", "Hand/UpperArm/Clothing", "Hand/UpperArm/LowerArm",
                                            "Hand/UpperArm/LowerArm/Clothing"};
const std::vector<std::string> HAIR_PARTS = {"Body/Head/FrontHair", "Body/Head/BackHair"};

std::vector<Figure> Figures() {
    // The grown-up has the full set of nodes. Its head has no attach point among those listed, so
    // what it wears there hangs on the head node.
    const Figure adult{
        "character",
        Joined(Joined({"Body", "Body/Tops", "Body/Tops/Back", "Body/Tops/Icon", "Body/Pants", "Body/Pants/Back",
                       "Body/Head"},
                      Joined(FACE_PARTS, HAIR_PARTS)),
               BothSides(Joined(ARM_PARTS, {"Leg/UpperLeg", "Leg/UpperLeg/Clothing", "Leg/UpperLeg/LowerLeg",
                                            "Leg/UpperLeg/LowerLeg/Clothing", "Leg/UpperLeg/LowerLeg/Shoe"}))),
        BothSides({"Hand/UpperArm/LowerArm/TakePoint", "Leg/UpperLeg/LowerLeg/AttachPoint"}),
        Joined(HEAD_ZONES, BothSides({"Hand/UpperArm/LowerArm", "Leg/UpperLeg/LowerLeg"})),
        {}};
    // A child's leg ends at the upper leg, so the attach point and the trigger zone found on a
    // grown-up's lower leg are on the upper leg here. There is no separate pants node either:
    // trousers show on the body's and legs' remaining parts.
    const Figure child{
        "childcharacter",
        Joined(Joined({"Body", "Body/Tops", "Body/Tops/Back", "Body/Head"}, Joined(FACE_PARTS, HAIR_PARTS)),
               BothSides(Joined(ARM_PARTS, {"Leg/UpperLeg", "Leg/UpperLeg/Clothing"}))),
        Joined({"Body/Head/AttachPoint"},
               BothSides({"Hand/UpperArm/LowerArm/TakePoint", "Hand/UpperArm/LowerArm/AttachPoint",
                          "Leg/UpperLeg/AttachPoint"})),
        Joined(HEAD_ZONES, BothSides({"Hand/UpperArm/LowerArm", "Leg/UpperLeg"})),
        Joined({"Body/Tops/Icon", "Body/Pants"}, BothSides({"Leg/UpperLeg/LowerLeg"}))};
    // A baby is a body with tops and a head. "Hand" and "Leg" in the absent list expand to the
    // left and right limbs, so a baby model with an arm fails.
    const Figure baby{"babycharacter",
                      Joined({"Body", "Body/Tops", "Body/Head"}, FACE_PARTS),
                      {"Body/Head/AttachPoint"},
                      HEAD_ZONES,
                      Joined(Joined({"Body/Tops/Back", "Body/Pants"}, HAIR_PARTS), BothSides({"Hand", "Leg"}))};
    return {adult, child, baby};
}

TEST_F(PackedContentTest, CharacterModelsHaveEveryNodeTheirPartsLookUp) {
    for (const Figure& figure : Figures()) {
        Engine::Transform* model =
            Engine::Instantiate(*TemplateOf(MODEL_PREFIX + figure.model))->GetTransform()->Find("Model");
        ASSERT_TRUE(model) << figure.model;
        for (const std::string& part : figure.parts) {
            // The renderer sits on a child called "Sprite" and not on the part's node, so both the
            // child and its component are asked for.
            Engine::Transform* sprite = model->Find(part + "/Sprite");
            EXPECT_TRUE(sprite && sprite->GetGameObject()->GetComponent<Engine::SpriteRenderer>())
                << figure.model << ": " << part;
        }
        for (const std::string& point : figure.points) EXPECT_TRUE(model->Find(point)) << figure.model << ": " << point;
        for (const std::string& zone : figure.zones) {
            Engine::Transform* node = model->Find(zone);
            ASSERT_TRUE(node) << figure.model << ": " << zone;
            EXPECT_TRUE(node->GetGameObject()->GetComponent<Engine::BoxCollider2D>()) << figure.model << ": " << zone;
            // The layer is checked on the node that has the collider, as a touch search by layer
            // would otherwise miss the zone.
            EXPECT_EQ(node->GetGameObject()->GetLayer(), Game::Const::LayerConst::ITEM_COMPONENT)
                << figure.model << ": " << zone;
        }
        // Extra nodes fail as well, so a model cannot quietly gain parts that its kind is listed
        // as lacking.
        for (const std::string& path : figure.absent) EXPECT_FALSE(model->Find(path)) << figure.model << ": " << path;
    }
}

// The baby's body keeps the sprite of its model; only its colour comes from its record.
TEST_F(PackedContentTest, TheBabysBodyIsDrawnByItsModel) {
    Engine::Transform* baby = Engine::Instantiate(*TemplateOf(MODEL_PREFIX + std::string("babycharacter")))
                                  ->GetTransform()
                                  ->Find("Model/Body/Sprite");
    ASSERT_TRUE(baby);
    auto* body = baby->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(body && body->GetSprite());
    // The sprite's prefix shows that it is one of the baby's own and not a grown-up's or child's.
    EXPECT_TRUE(body->GetSprite()->GetName().starts_with(BABY));
}

// The poses turn both arms and both legs by the same angles, so the left limbs are the right ones mirrored.
TEST_F(PackedContentTest, TheLeftLimbsMirrorTheRightOnes) {
    for (const char* model : {"character", "childcharacter"}) {
        Engine::Transform* body =
            Engine::Instantiate(*TemplateOf(MODEL_PREFIX + std::string(model)))->GetTransform()->Find("Model/Body");
        ASSERT_TRUE(body) << model;
        for (const char* limb : {"Hand", "Leg"}) {
            Engine::Transform* left = body->Find(std::string("Left") + limb);
            Engine::Transform* right = body->Find(std::string("Right") + limb);
            ASSERT_TRUE(left && right) << model << " " << limb;
            // Mirrored means the same height with the sideways position and the sideways scale
            // negated: a right arm at (0.3, 1.2) with scale 1 asks for a left one at (-0.3, 1.2)
            // with scale -1.
            EXPECT_FLOAT_EQ(left->GetLocalPosition().x, -right->GetLocalPosition().x) << model << " " << limb;
            EXPECT_FLOAT_EQ(left->GetLocalPosition().y, right->GetLocalPosition().y) << model << " " << limb;
            EXPECT_FLOAT_EQ(left->GetLocalScale().x, -right->GetLocalScale().x) << model << " " << limb;
            // Without this, two limbs both at x = 0 would pass as mirrored, and so would a pair
            // with its sides swapped.
            EXPECT_GT(right->GetLocalPosition().x, 0) << model << " " << limb;
        }
    }
}

// A character's height counts its hair from the head and front-hair nodes up: the hair of every kind
// ends about where the figure's collider does, so the storage box stacks the characters by what it shows.
TEST_F(PackedContentTest, EveryCharactersHairTopsItsFigure) {
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    const AssetBundleManager& sprites = CharacterSprites();
    int measured = 0;
    for (const ItemData& kind : AllItems()) {
        // Babies have no hair nodes to measure.
        if (!IsCharacter(kind) || PrefixOf(kind) == BABY) continue;
        Engine::Transform* figure =
            Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind.model))->GetTransform()->Find("Model");
        ASSERT_TRUE(figure) << kind.id;
        Engine::Transform* head = figure->Find("Body/Head");
        Engine::Transform* frontHair = figure->Find("Body/Head/FrontHair");
        ASSERT_TRUE(head && frontHair) << kind.id;
        // Both hair sprites are measured from this height, the back one too. It counts from the
        // body node, which sits at the feet, so the sum can be compared with the figure's full
        // height.
        const float hairStartY = head->GetLocalPosition().y + frontHair->GetLocalPosition().y;
        float hairHeight = 0;
        for (const char* word : {"frontHair", "backHair"}) {
            const auto* record = model.GetBodyData(PrefixOf(kind) + word + std::to_string(kind.hairId));
            ASSERT_TRUE(record) << kind.id << " " << word;
            const auto sprite = sprites.GetHairSprite(record->sprite);
            ASSERT_TRUE(sprite) << record->sprite;
            // The game measures the top from the sprite's node, so the drawn top must be there too.
            EXPECT_FLOAT_EQ(sprite->pivot.y, 0.5f) << record->sprite;
            // Keeps the higher of the two tops. With the head at 2.0, the front hair at 0.3,
            // spriteY at 0.2 and a sprite 0.8 high, the hair ends at 2.3 + 0.2 + 0.4 = 2.9, which
            // fits a collider 2.9 high. Starting from 0, hair that ends below the node counts as
            // 0.
            hairHeight = std::max(hairHeight, record->spriteY + sprite->GetSize().y / 2);
        }
        const float height = figure->GetGameObject()->GetComponent<Engine::BoxCollider2D>()->GetSize().y;
        EXPECT_NEAR(hairStartY + hairHeight, height, 0.1f) << kind.id;
        ++measured;
    }
    EXPECT_GE(measured, 4);
}

// Finds the list from a record's id alone, by the same division that BodyKeys makes for a kind:
// hair words, then face words, and the rest, such as head, body and limbs, in clothing.
Lookup LookupOfPart(const std::string& id) {
    std::string word = id;
    for (const std::string& prefix : {CHILD, BABY}) {
        // The prefix is cut off first, so that a child's or baby's "eye2" is recognised by the
        // same word as a grown-up's.
        if (word.starts_with(prefix)) word = word.substr(prefix.size());
    }
    if (word.starts_with("frontHair") || word.starts_with("backHair")) return Lookup::Hair;
    for (const char* face : {"brow", "eye", "nose", "mouth", "feature"}) {
        // Matching the beginning covers numbered looks and states alike: "eye1" and "eyeClose"
        // both belong to the face.
        if (word.starts_with(face)) return Lookup::Face;
    }
    return Lookup::Clothing;
}

// Beyond what the kinds wear at first: every look a part or garment can be changed to is drawn.
TEST_F(PackedContentTest, EveryBodyAndGarmentRecordNamesASpriteOfTheListItsPartReads) {
    const AssetBundleManager& sprites = CharacterSprites();
    const auto body = AllRecords<Game::Main::Model::BodyData>("body");
    for (const auto& record : body) {
        EXPECT_TRUE(SpriteFor(sprites, LookupOfPart(record.id), record.sprite)) << record.id << ": " << record.sprite;
    }
    // Pairs of a label for the failure message and a sprite name, so the three garment tables can
    // share one check.
    std::vector<std::pair<std::string, std::string>> garments;
    for (const auto& tops : AllRecords<Game::Main::Model::TopsData>("tops")) {
        // The back sprites are included here, which the test of what the kinds wear at first does
        // not ask for.
        for (const std::string& name : {tops.topsSprite, tops.topsBackSprite, tops.leftUpperSprite,
                                        tops.leftLowerSprite, tops.rightUpperSprite, tops.rightLowerSprite}) {
            garments.emplace_back("tops " + tops.id, name);
        }
    }
    for (const auto& pants : AllRecords<Game::Main::Model::PantsData>("pants")) {
        for (const std::string& name : {pants.pantsSprite, pants.pantsBackSprite, pants.leftUpperSprite,
                                        pants.leftLowerSprite, pants.rightUpperSprite, pants.rightLowerSprite}) {
            garments.emplace_back("pants " + pants.id, name);
        }
    }
    for (const auto& shoes : AllRecords<Game::Main::Model::ShoesData>("shoes")) {
        garments.emplace_back("shoes " + std::to_string(shoes.id), shoes.leftSprite);
        garments.emplace_back("shoes " + std::to_string(shoes.id), shoes.rightSprite);
    }
    for (const auto& [record, name] : garments) {
        // As for worn garments, an empty name is a part without a sprite and is skipped.
        if (!name.empty()) {
            EXPECT_TRUE(sprites.GetClothingSprite(name)) << record << ": " << name;
        }
    }
    EXPECT_GT(body.size(), 0u);
    EXPECT_GT(garments.size(), 0u);
}

// Maps the prefix to the model the kind has to name in its table record; the caller has already
// sorted out kinds that are no characters.
std::string ModelOfKind(const ItemData& kind) {
    if (PrefixOf(kind) == BABY) return "babycharacter";
    return PrefixOf(kind) == CHILD ? "childcharacter" : "character";
}

// A character's index is the number after "character" in its kind id, below the generated indexes.
TEST_F(PackedContentTest, CharacterKindsAreNumberedBelowTheGeneratedIndexesAndUseTheirKindsModel) {
    std::set<std::string> ids;
    for (const ItemData& kind : AllItems()) {
        if (!IsCharacter(kind)) continue;
        // substr throws when it starts beyond the end, so the start is limited to the id's length.
        // "character12" gives "12"; a short id such as "cat" gives "", which is no whole number
        // and is reported by the assertion.
        const std::string number = kind.id.substr(std::min(kind.id.size(), std::string("character").size()));
        ASSERT_TRUE(kind.id.starts_with("character") && IsWholeNumber(number)) << kind.id;
        EXPECT_GE(std::stoi(number), 1) << kind.id;
        // Generated indexes start at MIN_INDEX, so a character with a number from there on could
        // share its index with another item.
        EXPECT_LT(std::stoi(number), static_cast<int>(SceneModel::MIN_INDEX)) << kind.id;
        // insert reports false for an id that is already in the set, so a kind listed twice fails
        // here.
        EXPECT_TRUE(ids.insert(kind.id).second) << kind.id;
        EXPECT_EQ(kind.model, ModelOfKind(kind)) << kind.id;
    }
    EXPECT_GE(ids.size(), 5u);
}

Engine::BoxCollider2D* BoxOf(const Engine::Transform* node) {
    return node->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
}

// The base takes every child of "Model" named "Platform..." as an area, the children of an area as its surfaces
// and "Model/Platform/Point" as the place point.
TEST_F(PackedContentTest, EveryPlatformKindsModelHasItsAreasWithTheirSurfacesOrItsPoint) {
    int platforms = 0;
    for (const ItemData& kind : AllItems()) {
        // The list of accepted place types is what makes a kind a platform; a kind without one is
        // skipped.
        if (!kind.canPlaceTypes) continue;
        Engine::Transform* model =
            Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind.model))->GetTransform()->Find("Model");
        ASSERT_TRUE(model) << kind.id;
        int areas = 0;
        for (const Engine::Transform* area : model->Children()) {
            // The beginning of the name decides, so "PlatformTop" and "PlatformMiddle" count as
            // two areas of one model.
            if (!NameOf(area).starts_with("Platform")) continue;
            ++areas;
            const std::string where = kind.id + ": " + NameOf(area);
            EXPECT_TRUE(BoxOf(area) && BoxOf(area)->IsTrigger()) << where;
            // With another attach type things go to the place point, which is checked after the
            // loop, so such an area needs no surfaces.
            if (kind.placeAttachType != GameConst::ATTACH_TYPE_NORMAL) continue;
            EXPECT_GE(area->GetChildCount(), 1) << where;
            for (const Engine::Transform* surface : area->Children()) {
                // Surfaces are solid where their area is a trigger; a trigger as surface would
                // fail to carry anything.
                EXPECT_TRUE(BoxOf(surface) && !BoxOf(surface)->IsTrigger()) << where << "/" << NameOf(surface);
            }
        }
        EXPECT_GE(areas, 1) << kind.id;
        if (kind.placeAttachType != GameConst::ATTACH_TYPE_NORMAL) {
            EXPECT_TRUE(model->Find("Platform/Point")) << kind.id;
        }
        ++platforms;
    }
    EXPECT_GE(platforms, 5);
}

// Where a released item can end up, each with the children its code looks up.
TEST_F(PackedContentTest, TheDestinationKindsBuildWithTheChildrenTheirCodeLooksUp) {
    // One expected row: the kind's id, three values its table record must have, and the paths that
    // must exist in its model, counted from the item's root.
    struct Destination {
        const char* id;
        int scriptType;
        int type;
        bool canDrag;
        std::vector<const char*> children;
    };
    const Destination destinations[] = {
        {"trashcan", ItemScriptTypeConst::TRASHCAN, ItemTypeConst::DEFAULT, false, {"Model/DestroyPoint"}},
        {"coathook",
         ItemScriptTypeConst::DEAULT,
         ItemTypeConst::HANGER,
         false,
         {"Model/Front", "Model/Platform/Point"}},
        {"sidetable", ItemScriptTypeConst::DEAULT, ItemTypeConst::DEFAULT, true, {"Model/Platform/Point"}},
        {"shelf",
         ItemScriptTypeConst::DEAULT,
         ItemTypeConst::DEFAULT,
         false,
         {"Model/PlatformTop/Surface", "Model/PlatformMiddle/Surface"}},
        {"pond", ItemScriptTypeConst::WATER, ItemTypeConst::DEFAULT, false, {"Model/Front", "Model/Platform/Surface"}},
        {"chair", ItemScriptTypeConst::DEAULT, ItemTypeConst::DEFAULT, true, {"Model/SitPoint"}},
        {"armchair", ItemScriptTypeConst::DEAULT, ItemTypeConst::DEFAULT, true, {"Model/SitPoint"}},
        {"bench", ItemScriptTypeConst::DEAULT, ItemTypeConst::DEFAULT, true, {"Model/Platform/Surface"}},
        {"guestbed", ItemScriptTypeConst::DEAULT, ItemTypeConst::DEFAULT, false, {"Model/Platform", "Model/LiePoint"}},
        {"daybed", ItemScriptTypeConst::DEAULT, ItemTypeConst::DEFAULT, false, {"Model/Platform", "Model/LiePoint"}},
        {"quiltbed",
         ItemScriptTypeConst::DEAULT,
         ItemTypeConst::DEFAULT,
         false,
         {"Model/Front", "Model/Platform", "Model/LiePoint"}},
        {"cot",
         ItemScriptTypeConst::DEAULT,
         ItemTypeConst::DEFAULT,
         false,
         {"Model/Front", "Model/Platform", "Model/LiePoint"}},
    };
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    for (const Destination& destination : destinations) {
        const ItemData* kind = model.GetItemData(destination.id);
        ASSERT_TRUE(kind) << destination.id;
        EXPECT_EQ(kind->scriptType, destination.scriptType) << destination.id;
        EXPECT_EQ(kind->type, destination.type) << destination.id;
        EXPECT_EQ(kind->canDrag, destination.canDrag) << destination.id;
        // The children are looked up in the model the table names, so a kind switched to another
        // model is checked against that one.
        Engine::Transform* item = Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind->model))->GetTransform();
        for (const char* child : destination.children)
            EXPECT_TRUE(item->Find(child)) << destination.id << ": " << child;
    }
}

// Each tap-driven kind takes taps and carries the parts its code looks up; its animations play once each way,
// or loop where a tap runs or stops them.
TEST_F(PackedContentTest, EveryTapDrivenKindTakesTapsAndCarriesThePartsItLooksUp) {
    using Animation = BasicScript::Component::FrameAnimation;
    struct Parts {
        std::vector<std::string> boxes;
        // The animated node, "" for none, and whether it loops.
        std::string animated;
        // Compared only where an animated node is named.
        bool loops;
    };
    const std::map<int, Parts> kinds = {
        {ItemScriptTypeConst::CLICK_CHANGER, {{"Model/Open", "Model/Close"}, "", false}},
        {ItemScriptTypeConst::CLICK_SHOW, {{}, "", false}},
        {ItemScriptTypeConst::CLICK_ANIM_CHANGER, {{"Model/State1", "Model/State2"}, "Model", false}},
        {ItemScriptTypeConst::CLICK_CHANGER_C, {{}, "Model/Anim", true}},
        {ItemScriptTypeConst::CLICK_CHANGER_D, {{}, "", false}},
        {ItemScriptTypeConst::CLICK_CHANGER_G, {{}, "Model/Anim", true}},
        {ItemScriptTypeConst::CLICK_CHANGER_H, {{}, "", false}},
        {ItemScriptTypeConst::CLICK_FLOAT, {{}, "", false}},
        {ItemScriptTypeConst::CLICK_SWING, {{}, "", false}},
    };
    std::set<int> built;
    for (const ItemData& kind : AllItems()) {
        const auto parts = kinds.find(kind.scriptType);
        // Kinds with other script types are not driven by taps in this sense and are left out.
        if (parts == kinds.end()) continue;
        built.insert(kind.scriptType);
        // A kind that can be dragged can be touched as well, so either of the two flags will do.
        EXPECT_TRUE(kind.canTouch || kind.canDrag) << kind.id;
        Engine::Transform* item = Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind.model))->GetTransform();
        for (const std::string& box : parts->second.boxes) EXPECT_TRUE(BoxOf(item->Find(box))) << kind.id << ": " << box;
        if (!parts->second.animated.empty()) {
            Engine::Transform* node = item->Find(parts->second.animated);
            // A missing node and a missing component both end as null here, so the one assertion
            // covers them.
            const auto* animation = node ? node->GetGameObject()->GetComponent<Animation>() : nullptr;
            ASSERT_TRUE(animation) << kind.id << ": " << parts->second.animated;
            EXPECT_EQ(animation->isLoop, parts->second.loops) << kind.id;
        }
        Engine::Transform* model = item->Find("Model");
        // An animation on the model node itself is optional for most rows of the table, but where
        // there is one it must play once and stop.
        if (const auto* animation = model->GetGameObject()->GetComponent<Animation>()) {
            EXPECT_FALSE(animation->isLoop) << kind.id;
        }
        // Some script types need more than the table above can say. Here the script parameters are
        // the path of the child to show, so they must lead to a node of this very model.
        if (kind.scriptType == ItemScriptTypeConst::CLICK_SHOW) {
            EXPECT_TRUE(model->Find(kind.scriptParams)) << kind.id;
        } else if (kind.scriptType == ItemScriptTypeConst::CLICK_CHANGER_H) {
            EXPECT_GE(model->GetChildCount(), 2) << kind.id;
        } else if (kind.scriptType == ItemScriptTypeConst::CLICK_SWING) {
            EXPECT_TRUE(model->Find("Swing")) << kind.id;
        } else if (kind.scriptType == ItemScriptTypeConst::CLICK_CHANGER_D) {
            EXPECT_TRUE(kind.changeIds) << kind.id;
        }
    }
    // Only script types from the table get into the set, so equal sizes mean that each of them has
    // at least one kind in the packed data.
    EXPECT_EQ(built.size(), kinds.size());
}

// A bin swallows what is dropped no lower than half a unit under its destroy point, so the point is its opening.
TEST_F(PackedContentTest, EveryBinsDestroyPointIsAtItsOpening) {
    int bins = 0;
    for (const ItemData& kind : AllItems()) {
        if (kind.scriptType != ItemScriptTypeConst::TRASHCAN) continue;
        Engine::Transform* model =
            Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind.model))->GetTransform()->Find("Model");
        ASSERT_TRUE(model && BoxOf(model)) << kind.id;
        const Engine::Transform* point = model->Find("DestroyPoint");
        ASSERT_TRUE(point) << kind.id;
        // The upper edge of the model's box, measured from the model node. The destroy point is a
        // direct child of that node, so its local height can be compared with it.
        const float top = BoxOf(model)->GetOffset().y + BoxOf(model)->GetSize().y / 2;
        EXPECT_LE(point->GetLocalPosition().y, top) << kind.id;
        // The point may lie at most 0.2 under the rim: with a top at 1.0 it has to be between 0.8
        // and 1.0.
        EXPECT_GE(point->GetLocalPosition().y, top - 0.2f) << kind.id;
        ++bins;
    }
    EXPECT_GE(bins, 1);
}

// True when one entry of the platform's list equals the place type or is one of the two wildcards,
// ALL and NULL_. The list is optional and is dereferenced unchecked, so callers make sure that it
// is there.
bool Accepts(const ItemData& platform, int placeType) {
    return std::ranges::any_of(*platform.canPlaceTypes, [placeType](int accepted) {
        return accepted == placeType || accepted == PlaceTypeConst::ALL ||
               (accepted == PlaceTypeConst::NULL_ && placeType != PlaceTypeConst::NULL_);
    });
}

// Loose things have a place type that some platform takes and may go in the bin; furniture (place type 0) stays.
TEST_F(PackedContentTest, LooseKindsHaveAPlatformAndMayBeThrownAwayWhileFurnitureStays) {
    const std::vector<ItemData> items = AllItems();
    int loose = 0;
    for (const ItemData& kind : items) {
        if (IsCharacter(kind)) continue;
        const bool isLoose = kind.placeType != PlaceTypeConst::NULL_;
        // An equality, so it works both ways: a loose thing that cannot be thrown away fails, and
        // so does furniture that can.
        EXPECT_EQ(kind.canDestroy, isLoose) << kind.id;
        if (!isLoose) continue;
        EXPECT_TRUE(kind.canDrag) << kind.id;
        // The search runs over the whole table and stops at the first platform that takes this
        // place type.
        EXPECT_TRUE(std::ranges::any_of(items, [&kind](const ItemData& platform) {
            // The first half must come first, as Accepts needs the list to exist.
            return platform.canPlaceTypes && Accepts(platform, kind.placeType);
        })) << kind.id;
        ++loose;
    }
    EXPECT_GE(loose, 5);
}

// A floating thing shows part of its height under the surface; a sinking one goes to the bottom.
TEST_F(PackedContentTest, TheWaterTakesThingsThatFloatAndAThingThatSinks) {
    const std::vector<ItemData> items = AllItems();
    int waters = 0;
    for (const ItemData& water : items) {
        if (water.scriptType != ItemScriptTypeConst::WATER) continue;
        // Needed before Accepts is called below, and water that takes nothing would be pointless
        // to test.
        ASSERT_TRUE(water.canPlaceTypes) << water.id;
        std::set<std::string> floating;
        std::set<std::string> sinking;
        for (const ItemData& kind : items) {
            // Leaves the things a player can actually bring to this water: draggable, no
            // characters, and of a place type it takes.
            if (!kind.canDrag || IsCharacter(kind) || !Accepts(water, kind.placeType)) continue;
            // The range is a share of the height, so both ends are excluded: 0 and 1 would not
            // leave one part above and one part under the surface.
            if (kind.floatType == GameConst::FLOAT_IN_WATER && kind.floatRange > 0 && kind.floatRange < 1) {
                floating.insert(kind.id);
            }
            if (kind.floatType == GameConst::FLOAT_UNDER_WATER) sinking.insert(kind.id);
        }
        // Counted for each water by itself, so one pond with floating things does not make up for
        // another without.
        EXPECT_GE(floating.size(), 2u) << water.id;
        EXPECT_GE(sinking.size(), 1u) << water.id;
        ++waters;
    }
    EXPECT_GE(waters, 1);
}

// Each look of brow, eyes, nose, mouth and feature, and the state sprites a face switches to, for every kind of figure.
TEST_F(PackedContentTest, EveryLookAndStateOfAFaceIsDrawnForGrownUpsChildrenAndBabies) {
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    const AssetBundleManager& sprites = CharacterSprites();
    for (const std::string& prefix : {std::string(), CHILD, BABY}) {
        // Both collections are made anew for each prefix, so a child's state sprites are compared
        // with a child's looks and not with those of grown-ups.
        std::vector<std::string> keys;
        std::set<std::string> looks;
        for (const char* part : {"brow", "eye", "nose", "mouth", "feature"}) {
            // Five parts with three looks each make 15 keys for a prefix. All three looks are
            // asked for, whether or not a kind has them at first.
            for (int look = 1; look <= 3; ++look) keys.push_back(prefix + part + std::to_string(look));
        }
        for (const std::string& key : keys) {
            const auto* record = model.GetBodyData(key);
            ASSERT_TRUE(record) << key;
            EXPECT_TRUE(sprites.GetFaceSprite(record->sprite)) << key << ": " << record->sprite;
            looks.insert(record->sprite);
        }
        for (const char* state : {"browIll", "eyeClose", "eyeHappy", "eyeIll", "mouthOpen", "mouthIll"}) {
            const auto* record = model.GetBodyData(prefix + state);
            ASSERT_TRUE(record) << prefix << state;
            EXPECT_TRUE(sprites.GetFaceSprite(record->sprite)) << prefix << state << ": " << record->sprite;
            // A state drawn with the sprite of a plain look could leave the face unchanged when it
            // switches, so the state sprites must be others.
            EXPECT_FALSE(looks.contains(record->sprite)) << prefix << state << " shows a plain look";
        }
    }
}

// Things a character eats are loose things it can hold, like the apple; the poison makes it ill and the pill cures it.
TEST_F(PackedContentTest, ThePoisonousFoodAndThePillAreEatenLikeTheApple) {
    int poisons = 0;
    int pills = 0;
    for (const ItemData& kind : AllItems()) {
        if (!kind.canEat) continue;
        EXPECT_TRUE(kind.canDrag && kind.canHold && kind.canDestroy) << kind.id;
        EXPECT_NE(kind.placeType, PlaceTypeConst::NULL_) << kind.id;
        const bool pill = kind.type == ItemTypeConst::PILL;
        // A pill cures and poison makes ill, so no thing may be both.
        EXPECT_FALSE(pill && kind.isPoison) << kind.id;
        poisons += kind.isPoison ? 1 : 0;
        pills += pill ? 1 : 0;
    }
    // The second pass looks from the other side: the first skips what is not eaten, so a poison or
    // pill that cannot be eaten would go unnoticed there.
    for (const ItemData& kind : AllItems()) {
        EXPECT_FALSE(!kind.canEat && (kind.isPoison || kind.type == ItemTypeConst::PILL)) << kind.id << " is not eaten";
    }
    EXPECT_GE(poisons, 1);
    EXPECT_GE(pills, 1);
}

// How a character lies on a bed of each kind, as the lying code puts it on the bed's lie point.
constexpr float CHILD_LIE_SIDE_SHIFT = 0.305f;
constexpr float CHILD_LIE_CENTER_RAISE = 0.742f;
// How far a lying figure may stick out at each end of the bed.
constexpr float FIGURE_TOLERANCE = 0.05f;

struct Extent {
    float left;
    float right;
    float bottom;
    float top;
};

// A figure of the given height and width lying on a bed of the lie type, in the bed's frame: turned onto its side
// (left: head to -x; right: head to +x) it lies centred on the point with its lower edge on the point's line, a child
// shifted towards its head; the others stand at the point, a child raised.
Extent LyingFigure(std::uint8_t lieType, Engine::Vector2 point, float height, float width, bool child) {
    // Gives the rectangle the figure covers, so that the test can compare it with the bed without
    // running the lying code.
    switch (lieType) {
        case GameConst::LIE_LEFT:
        case GameConst::LIE_RIGHT: {
            const float towardsHead = lieType == GameConst::LIE_LEFT ? -1.0f : 1.0f;
            // Lying on its side, the figure's height runs along x and its width upwards. A child
            // 1.86 high on a point at x = 2 and lying left has its middle at 2 - 0.305 = 1.695 and
            // reaches from 0.765 to 2.625.
            const float middle = point.x + towardsHead * (child ? CHILD_LIE_SIDE_SHIFT : 0);
            return {middle - height / 2, middle + height / 2, point.y, point.y + width};
        }
        // Takes the centre types, for which the figure keeps its width across and its height
        // upwards. For a child everything moves up by the raise: a point at 0.5 puts the feet at
        // 1.242.
        default: {
            const float feet = point.y + (child ? CHILD_LIE_CENTER_RAISE : 0);
            return {point.x - width / 2, point.x + width / 2, feet, feet + height};
        }
    }
}

// Only the order changes: the world box's corners become left, right, bottom and top, the order of
// LyingFigure's result.
Extent ExtentOf(const Engine::BoxCollider2D& box) {
    const TestSupport::WorldBox world = TestSupport::WorldBoxOf(box);
    return {world.min.x, world.max.x, world.min.y, world.max.y};
}

// A lying grown-up or child stays within the bed's width and above the floor, with its middle on the bed; a
// character dropped with its feet anywhere in the bed's area is above the area's node, as the lying search asks.
TEST_F(PackedContentTest, TheBedsOfEachLieTypeHoldAGrownUpAndAChildLyingOnThem) {
    const std::pair<const char*, bool> figures[] = {{"character", false}, {"childcharacter", true}};
    SceneModel config;
    ASSERT_TRUE(ParseTables(config));
    std::set<std::uint8_t> lieTypes;
    for (const char* id : {"guestbed", "daybed", "quiltbed", "cot"}) {
        const ItemData* found = config.GetItemData(id);
        // A lie type of 0 means that the kind is no bed, and the figure below could not be placed
        // by it.
        ASSERT_TRUE(found && found->lieType != 0) << id;
        const ItemData& kind = *found;
        lieTypes.insert(kind.lieType);
        Engine::Transform* bed = Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind.model))->GetTransform();
        const Engine::Transform* point = bed->Find("Model/LiePoint");
        const Engine::Transform* area = bed->Find("Model/Platform");
        const Engine::Transform* model = bed->Find("Model");
        ASSERT_TRUE(point && area && model && BoxOf(area) && BoxOf(model)) << kind.id;
        EXPECT_TRUE(BoxOf(area)->IsTrigger()) << kind.id;
        // The frame is the model's whole box, which the figure must fit into sideways; the drop
        // box is the area where a character is let go to lie down.
        const Extent frame = ExtentOf(*BoxOf(model));
        const Extent drop = ExtentOf(*BoxOf(area));
        EXPECT_GE(drop.bottom, area->GetPosition().y - 1e-4f) << kind.id;
        const Engine::Vector2 at = point->GetPosition().XY();
        for (const auto& [figureModel, child] : figures) {
            const std::string where = kind.id + " with a " + figureModel;
            // Built for the size of its standing box alone; where it lies is calculated, not
            // simulated.
            const auto* figure = BoxOf(Engine::Instantiate(*TemplateOf(MODEL_PREFIX + std::string(figureModel)))
                                           ->GetTransform()
                                           ->Find("Model"));
            ASSERT_TRUE(figure) << where;
            const Extent lying = LyingFigure(kind.lieType, at, figure->GetSize().y, figure->GetSize().x, child);
            EXPECT_GE(lying.left, frame.left - FIGURE_TOLERANCE) << where;
            EXPECT_LE(lying.right, frame.right + FIGURE_TOLERANCE) << where;
            // The bed was built and not moved, so 0 is the floor.
            EXPECT_GE(lying.bottom, 0) << where;
            const float middleX = (lying.left + lying.right) / 2;
            const float middleY = (lying.bottom + lying.top) / 2;
            // The middle has to be strictly inside the frame vertically and inside the drop area
            // sideways, so that a figure lying there still counts as being on the bed, even if its
            // ends stick out of the area.
            EXPECT_TRUE(middleY > frame.bottom && middleY < frame.top) << where;
            EXPECT_TRUE(middleX > drop.left && middleX < drop.right) << where;
        }
    }
    // Four beds and four different types: each bed must bring a type of its own, or the set would
    // be smaller.
    EXPECT_EQ(lieTypes, (std::set<std::uint8_t>{GameConst::LIE_LEFT, GameConst::LIE_RIGHT, GameConst::LIE_CENTER,
                                                GameConst::LIE_CENTER_B}));
}

// Where a figure's face pieces and its head sprite of the first look are, above the head node.
struct Head {
    // Height of the middle of the eye sprite; the two widths are full sprite widths.
    float eyes;
    float eyesWidth;
    float top;
    float width;
};

Head HeadOf(const Engine::Transform& figure, const SceneModel& model, const AssetBundleManager& sprites,
            const std::string& prefix) {
    const Engine::Transform* head = figure.Find("Model/Body/Head");
    const Engine::Transform* eye = figure.Find("Model/Body/Head/Face/Eye");
    const auto* eyes = model.GetBodyData(prefix + "eye1");
    const auto* skull = model.GetBodyData(prefix + "head1");
    // A missing node, record or sprite gives a Head of zeros. The caller notices it by the width,
    // which is above 0 for a real head.
    if (!head || !eye || !eyes || !skull) return {};
    const auto eyeSprite = sprites.GetFaceSprite(eyes->sprite);
    const auto headSprite = sprites.GetClothingSprite(skull->sprite);
    if (!eyeSprite || !headSprite) return {};
    const float base = head->GetPosition().y;
    // World heights are subtracted because the face node lies between head and eye, so the eye's
    // local position alone would not do. The record's spriteY is added, as it shifts the sprite on
    // its node.
    return {eye->GetPosition().y - base + eyes->spriteY, eyeSprite->GetSize().x,
            skull->spriteY + headSprite->GetSize().y / 2, headSprite->GetSize().x};
}

// The local scale and height of the point head and face things hang on, above the head node.
std::pair<float, float> HeadAttachPoint(const Engine::Transform& figure) {
    const Engine::Transform* head = figure.Find("Model/Body/Head");
    const Engine::Transform* point = figure.Find("Model/Body/Head/AttachPoint");
    // A figure without the point has things hung straight on its head node, which is the same as a
    // point at height 0 with scale 1.
    if (!point) return {1, 0};
    return {point->GetLocalScale().y, point->GetPosition().y - head->GetPosition().y};
}

// A hat that hides the hair covers the crown down to above the eyes, glasses sit on the eyes and a thing worn on
// the body hangs from the shoulders, showing its bag behind the wearer: on every figure that can wear it, with
// the head's attach point scaling it.
TEST_F(PackedContentTest, TheWornThingsSitOnTheHeadTheEyesAndTheBackOfEveryFigure) {
    SceneModel model;
    ASSERT_TRUE(ParseTables(model));
    const AssetBundleManager& sprites = CharacterSprites();
    const std::pair<const char*, std::string> figures[] = {
        {"character", ""}, {"childcharacter", CHILD}, {"babycharacter", BABY}};
    int hats = 0;
    int glasses = 0;
    int backs = 0;
    for (const ItemData& kind : AllItems()) {
        // One thing may have several of these flags; each that is set is then checked by its own
        // rules.
        if (!kind.canPutHead && !kind.canPutFace && !kind.canPutBody) continue;
        Engine::Transform* thing = Engine::Instantiate(*TemplateOf(MODEL_PREFIX + kind.model))->GetTransform();
        const auto* box = thing->Find("Model") ? BoxOf(thing->Find("Model")) : nullptr;
        ASSERT_TRUE(box) << kind.id;
        // The model's size multiplied by the kind's scale, before the scale of a head's attach
        // point comes in.
        const float height = box->GetSize().y * kind.scale;
        const float width = box->GetSize().x * kind.scale;
        for (const auto& [figureModel, prefix] : figures) {
            const std::string where = kind.id + " on a " + figureModel;
            Engine::Transform* figure =
                Engine::Instantiate(*TemplateOf(MODEL_PREFIX + std::string(figureModel)))->GetTransform();
            const Head head = HeadOf(*figure, model, sprites, prefix);
            // Stops on the zeros HeadOf returns when something was missing, since comparing with
            // them would say nothing.
            ASSERT_GT(head.width, 0) << where;
            const auto [scale, lift] = HeadAttachPoint(*figure);
            if (kind.canPutHead && kind.hideHair) {
                // Both the thing's own offset and its size shrink with the attach point: with a
                // lift of 0.1, putHeadY of 0.3 and a scale of 0.8 the hat's lower edge is at 0.34
                // above the head node.
                const float bottom = lift + kind.putHeadY * scale;
                // The four checks fence the hat in: its lower edge stays 0.05 clear of the middle
                // of the eyes and at least 0.1 under the crown, its upper edge reaches the crown,
                // and it is at least 85 percent as wide as the head.
                EXPECT_GT(bottom, head.eyes + 0.05f) << where;
                EXPECT_LT(bottom, head.top - 0.1f) << where;
                EXPECT_GE(bottom + height * scale, head.top) << where;
                EXPECT_GE(width * scale, 0.85f * head.width) << where;
                ++hats;
            }
            if (kind.canPutFace) {
                // putFaceY is the height of the lower edge, so half the height is added to get the
                // middle of the glasses, which may miss the eyes by 0.04 at most.
                EXPECT_NEAR(lift + (kind.putFaceY + height / 2) * scale, head.eyes, 0.04f) << where;
                EXPECT_GE(width * scale, head.eyesWidth) << where;
                ++glasses;
            }
        }
        if (!kind.canPutBody) continue;
        // Only grown-ups wear things on the body.
        Engine::Transform* adult =
            Engine::Instantiate(*TemplateOf(MODEL_PREFIX + std::string("character")))->GetTransform();
        // The right limbs stand for both sides, as the left ones are at the same heights. The
        // grown-up stands on its origin, so the world heights can be compared with putBodyY, which
        // counts from the feet.
        const Engine::Transform* shoulder = adult->Find("Model/Body/RightHand");
        const Engine::Transform* hip = adult->Find("Model/Body/RightLeg");
        const Engine::Transform* neck = adult->Find("Model/Body/Head");
        ASSERT_TRUE(shoulder && hip && neck) << kind.id;
        // The upper edge must be over the shoulder but less than 0.25 above the head node, and the
        // lower edge over the hip, so the thing hangs on the back without covering the face or the
        // legs.
        const float top = kind.putBodyY + height;
        EXPECT_GT(top, shoulder->GetPosition().y) << kind.id;
        EXPECT_LT(top, neck->GetPosition().y + 0.25f) << kind.id;
        EXPECT_GT(kind.putBodyY, hip->GetPosition().y) << kind.id;
        EXPECT_TRUE(thing->Find("Model/Back")) << kind.id;
        ++backs;
    }
    // Hats and glasses are counted once for each figure, so a single hat checked on all three
    // makes 3. Things worn on the body are counted once each.
    EXPECT_GE(hats, 3);
    EXPECT_GE(glasses, 3);
    EXPECT_GE(backs, 1);
}

}  // namespace
}  // namespace ContentTests
