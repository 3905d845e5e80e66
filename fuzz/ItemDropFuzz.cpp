#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/items/base/DropWorld.h"
#include "tools/packer/RecordWriter.h"

namespace {

using Game::Component::BaseItem;
using Game::Const::ItemScriptTypeConst;
using Game::Main::Model::ItemData;
using Game::Main::Model::SceneModel;

// The platform kinds share one model; the input picks which of them the loose item is dropped on.
constexpr const char* PLATFORM_KINDS[] = {"stand", "pond", "bin"};
constexpr const char* LOOSE_KIND = "toy";
constexpr const char* MARKERS[] = {"NoUnderWater", "NoneWaterLine"};
constexpr int MAX_DROPS = 3;
constexpr int MAX_LIST = 4;
constexpr std::size_t MAX_TEXT = 40;
// Items are dropped where the view shows them, so a drag can reach them.
constexpr float MIN_X = 1;
constexpr float MAX_X = 17;
constexpr float MAX_Y = 6;
constexpr int MAX_SETTLE_FRAMES = 90;

// How an item is let go; kMaxValue is the name the data provider asks for.
enum class LetGo { Drag, Contacts, DropDown, kMaxValue = DropDown };

// Mostly one of the values the game tells apart, otherwise anything the table may hold.
template <typename Value>
Value Pick(FuzzedDataProvider& input, std::initializer_list<Value> meaningful) {
    const std::size_t choice = input.ConsumeIntegralInRange<std::size_t>(0, meaningful.size());
    if (choice < meaningful.size()) return std::data(meaningful)[choice];
    if constexpr (std::is_floating_point_v<Value>) {
        return input.ConsumeFloatingPoint<Value>();
    } else {
        return input.ConsumeIntegral<Value>();
    }
}

// The loose item's place type, and what the platform accepts: that type, anything placeable, characters, all.
constexpr int LOOSE_PLACE_TYPE = 7;
const std::initializer_list<int> PLACE_TYPES = {LOOSE_PLACE_TYPE, BaseItem::PLACE_TYPE_ANY_PLACEABLE,
                                                BaseItem::PLACE_TYPE_CHARACTER, BaseItem::PLACE_TYPE_ALL};
const std::initializer_list<int> ANGLES = {0, 90, -90, 30};
const std::initializer_list<int> SMALL_INTS = {0, 1, 2, 3};
const std::initializer_list<std::uint8_t> SMALL_BYTES = {0, 1, 2, 3};
const std::initializer_list<float> SCALES = {1, 0.5f, 2, 0, -1};
const std::initializer_list<float> SHARES = {0, 0.5f, 1};

std::optional<std::vector<int>> IntList(FuzzedDataProvider& input, std::initializer_list<int> meaningful) {
    const int count = input.ConsumeIntegralInRange(0, MAX_LIST);
    if (count == 0) return std::nullopt;
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Pick(input, meaningful));
    return values;
}

// Free text around the marker words the water reads, each there or not.
std::string ScriptParams(FuzzedDataProvider& input) {
    std::string text = input.ConsumeRandomLengthString(MAX_TEXT);
    for (const char* marker : MARKERS) {
        if (input.ConsumeBool()) text += marker;
    }
    return text + input.ConsumeRandomLengthString(MAX_TEXT);
}

// The fields the drop reads of either side, as the table may hold them.
void FuzzRow(FuzzedDataProvider& input, ItemData& row) {
    row.type = Pick<std::uint8_t>(input, {0, Game::Const::ItemTypeConst::HANGER});
    row.scale = Pick(input, SCALES);
    row.sitType = Pick(input, SMALL_BYTES);
    row.lieType = Pick(input, SMALL_BYTES);
    row.placeType = Pick(input, PLACE_TYPES);
    row.placeAttachType = Pick(input, SMALL_INTS);
    row.placeSortType = Pick(input, SMALL_INTS);
    row.placeAmount = Pick(input, SMALL_INTS);
    row.placeAnimType = Pick(input, SMALL_BYTES);
    row.checkDirType = Pick(input, SMALL_BYTES);
    row.onlyAboveCanPlace = input.ConsumeBool();
    row.canDestroy = input.ConsumeBool();
    row.normalAngle = Pick(input, ANGLES);
    row.parentAngleTyes = IntList(input, PLACE_TYPES);
    row.parentAngles = IntList(input, ANGLES);
    row.clrChildAngle = input.ConsumeBool();
    row.childAngle = Pick(input, ANGLES);
    row.floatType = Pick(input, SMALL_BYTES);
    row.floatRange = Pick(input, SHARES);
    row.scriptParams = ScriptParams(input);
}

// The drop tests' world, built once: the kinds of this target on map 1, then emptied. Each input writes its
// rows into the item table, makes a platform and loose items from them, lets the items go over the platform
// and takes everything away again.
class DropFuzzWorld : public TestSupport::DropWorld {
public:
    DropFuzzWorld() {
        Json area = PlatformArea(0.5f, 3);
        area["children"].push_back({{"name", "Point"}, {"transform", {{"position", {0, 0.3, 0}}}}});
        const Json destroyPoint = {{"name", "DestroyPoint"}, {"transform", {{"position", {0, 0.3, 0}}}}};
        modelChildren["stand"] = Json::array({area, destroyPoint});
        AddKind("stand", ItemScriptTypeConst::DEAULT, "stand", 1);
        AddKind("pond", ItemScriptTypeConst::WATER, "stand", 1);
        AddKind("bin", ItemScriptTypeConst::TRASHCAN, "stand", 1);
        for (const char* id : PLATFORM_KINDS) Kind(id).canPlaceTypes = std::vector<int>{BaseItem::PLACE_TYPE_ALL};
        // A lit sprite, so that going into the water changes a shader.
        modelChildren["toy"] =
            Json::array({{{"name", "Body"},
                          {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"shader", "Sprites/Lit"}}}}}}}});
        AddKind(LOOSE_KIND, ItemScriptTypeConst::DEAULT, "toy", 0.4f).canDrag = true;
        baseKinds = kinds;
    }

    void TestBody() override {}

    // False when the world could not be built.
    bool Build() {
        BuildDropScene({Placement("stand", 30, FLOOR_TOP), Placement(LOOSE_KIND, 32, FLOOR_TOP)});
        if (!ItemOfKind("stand") || !ItemOfKind(LOOSE_KIND)) return false;
        RemoveAllItems();
        // The records of the built scene point into the item table, which every input replaces.
        SceneModel::Instance()->itemArchiveData->clear();
        return true;
    }

    void Run(FuzzedDataProvider& input) {
        kinds = baseKinds;
        const char* platformKind = input.PickValueInArray(PLATFORM_KINDS);
        ItemData& platformRow = Kind(platformKind);
        FuzzRow(input, platformRow);
        platformRow.canPlaceTypes = IntList(input, PLACE_TYPES);
        FuzzRow(input, Kind(LOOSE_KIND));
        if (!LoadItemTable()) return;

        BaseItem* platform = GetScene()->CreateItem(
            platformKind, {input.ConsumeFloatingPointInRange(MIN_X, MAX_X), FLOOR_TOP}, Scene::LAYER_SCENE);
        const int drops = input.ConsumeIntegralInRange(1, MAX_DROPS);
        for (int drop = 0; drop < drops && platform; ++drop) DropOne(input, platform);
        RemoveAllItems();
    }

private:
    bool LoadItemTable() {
        const std::vector<std::uint8_t> table = Packer::PackItemTable(kinds);
        Game::Utils::ByteStream stream(table);
        return SceneModel::Instance()->ParseItemConfig(stream);
    }

    void DropOne(FuzzedDataProvider& input, BaseItem* platform) {
        const Engine::Vector2 start = {input.ConsumeFloatingPointInRange(MIN_X, MAX_X),
                                       input.ConsumeFloatingPointInRange(FLOOR_TOP, MAX_Y)};
        BaseItem* item = GetScene()->CreateItem(LOOSE_KIND, start, Scene::LAYER_SCENE);
        if (!item) return;
        const Engine::Vector3 over =
            platform->GetPosition() + Engine::Vector3{input.ConsumeFloatingPointInRange(-2.f, 2.f),
                                                      input.ConsumeFloatingPointInRange(0.f, 3.f), 0};
        switch (input.ConsumeEnum<LetGo>()) {
            case LetGo::Drag:
                Drag(item, {over.x, over.y});
                break;
            case LetGo::Contacts:
                ReleaseTouching(item, platform, over);
                break;
            case LetGo::DropDown:
                item->DropDown(over, true);
                break;
        }
        Frames(input.ConsumeIntegralInRange(1, MAX_SETTLE_FRAMES));
    }

    // Picked up, carried over the point and let go, as a finger does.
    void Drag(BaseItem* item, Engine::Vector2 point) {
        Press(0, ScreenOf(item));
        MoveTo(0, ScreenOf(point));
        Release(0, ScreenOf(point));
    }

    // Let go where it is while touching the platform's model and its first area, whatever the physics found.
    void ReleaseTouching(BaseItem* item, BaseItem* platform, Engine::Vector3 point) {
        item->SetPosition(point.x, point.y);
        item->itemColls.push_back(ModelContact(platform));
        if (!platform->platforms.empty()) item->platformColls.push_back(AreaContact(platform));
        item->CheckColls();
    }

    void RemoveAllItems() {
        for (BaseItem* item : LiveItems()) {
            // Removing a platform removes what it holds.
            if (GetScene()->GetItem(item->GetIndex()) == item) GetScene()->RemoveItem(item, true);
        }
        Frames(1);
    }

    std::vector<ItemData> baseKinds;
};

std::unique_ptr<DropFuzzWorld> NewWorld() {
    auto world = std::make_unique<DropFuzzWorld>();
    if (!world->Build()) {
        std::fputs("ItemDropFuzz: the drop world could not be built\n", stderr);
        std::abort();
    }
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Rows out of range log on every drop; the lines would drown the fuzzer's output.
    const Engine::LogCapture quiet;
    // Destroyed at exit, which takes its data folders away.
    static const std::unique_ptr<DropFuzzWorld> world = NewWorld();
    FuzzedDataProvider input(data, size);
    world->Run(input);
    return 0;
}
