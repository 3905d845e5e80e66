/*
 * Builds one map's playable scene in stages, then keeps its items, lamps and light until it is
 * cleared. InitMap starts a chain of load events: map layout, character resources, saved records,
 * storage box, item models, effects. When the last effect reports, InitItems turns the records
 * into items and joins them in later passes. The items list and itemsByIndex describe the same
 * items and are changed together. Models stay in modelLoaderDic for the visit, and only kinds with
 * a model there can be made.
 */
#include "game/main/view/Scene.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/LoadEvent.h"
#include "game/core/Trace.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/PathConst.h"
#include "game/core/loader/ResourceLoader.h"
#include "game/items/base/ItemFactory.h"
#include "game/managers/AssetBundleManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/CameraManager.h"
#include "game/managers/DepthManager.h"
#include "game/managers/GamePoolManager.h"
#include "game/managers/LightManager.h"
#include "game/managers/UIManager.h"

namespace Game::Main::View {

using Component::DepthSystem;
using Component::DepthType;
using Const::ItemScriptTypeConst;
using Const::PathConst;
using Core::EventObjectHandler;
using Core::Loader::ResourceLoader;
using Event::LoadEvent;
using Model::ChildNodeData;
using Model::SceneModel;

namespace {

constexpr const char* CHARACTER_PREFIX = "character";
constexpr const char* PRELOADED_EFFECTS[] = {"efc_electric_2", "efc_water_wave", "efc_water_fall", "efc_explode_1",
                                             "efc_blink_1"};
constexpr int EFFECT_PRELOAD = 1;
constexpr int EFFECT_LIMIT = 50;
constexpr int EFFECT_CULL_ABOVE = 1;
constexpr int EFFECT_CULL_PER_PASS = 10;

// Characters keep the fixed index their kind id ends with ("character3" is 3).
std::optional<std::uint32_t> CharacterIndex(const std::string& kindId) {
    // The prefix is cut out and the rest must be a number below MIN_INDEX. GenerateIndex hands out
    // numbers from MIN_INDEX up, so a character's fixed index never meets a generated one.
    std::string rest = kindId;
    for (size_t found; (found = rest.find(CHARACTER_PREFIX)) != std::string::npos;) {
        rest.erase(found, std::char_traits<char>::length(CHARACTER_PREFIX));
    }
    auto index = Engine::ParseNumber<std::uint32_t>(rest);
    if (!index || *index >= SceneModel::MIN_INDEX) return std::nullopt;
    return index;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back;
// "a/b/efc_blink_1" gives "efc_blink_1".
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

Scene::Scene()
    : model(SceneModel::Instance()),
      audioManager(Manager::AudioManager::Instance()),
      cameraManager(Manager::CameraManager::Instance()),
      uiManager(Manager::UIManager::Instance()),
      depthManager(Manager::DepthManager::Instance()),
      assetManager(Manager::AssetBundleManager::Instance()),
      light(Manager::LightManager::Instance()) {
    InitTouch();
}

int Scene::GetMapId() const { return map ? map->mapId : 0; }

// InitData runs before the new data is stored, so loaders left from an earlier visit cannot report
// into this one. Both outcomes are bound before Init, so none of its reports is missed.
void Scene::InitMap(const Model::MapData& data) {
    if (!map) map = std::make_unique<Map>();
    InitData();
    mapData = data;
    map->mapId = data.id;
    map->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnMapLoadComplete));
    map->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnLayoutLoadError));
    map->Init();
}

void Scene::OnMapLoadComplete(Core::BaseEvent&) {
    assetManager->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnCharacterResLoadComplete));
    assetManager->LoadCharacterResources();
}

// The asset manager is shared, so this handler is taken off again, or a later load would run this
// step twice. The saved records are read here because LoadModel chooses by them. A storage box
// that still exists is used again without a new load.
void Scene::OnCharacterResLoadComplete(Core::BaseEvent&) {
    assetManager->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnCharacterResLoadComplete));
    model->LoadArchiveData(GetMapId());
    if (storageBox) {
        MapLoadComplete();
        return;
    }
    storageBox = std::make_unique<StorageBox>();
    storageBox->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnStorageBoxLoadComplete));
    storageBox->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnLayoutLoadError));
    storageBox->Init();
}

void Scene::OnStorageBoxLoadComplete(Core::BaseEvent&) {
    storageBox->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnStorageBoxLoadComplete));
    storageBox->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnLayoutLoadError));
    MapLoadComplete();
}

// Without its layout or its storage box nothing can be built; the controller
// is told so that the player can go back instead of waiting for ever.
void Scene::OnLayoutLoadError(Core::BaseEvent& evt) {
    const std::string failure = static_cast<LayoutLoader*>(evt.sender)->GetFailure();
    UnbindLayoutEvents();
    if (clr) clr->OnSceneInitFailed(failure);
}

// Either part may not exist yet: the map can fail before the storage box is made.
void Scene::UnbindLayoutEvents() {
    if (map) {
        map->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnMapLoadComplete));
        map->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnLayoutLoadError));
    }
    if (storageBox) {
        storageBox->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnStorageBoxLoadComplete));
        storageBox->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnLayoutLoadError));
    }
}

// Needs both layouts, because the depth systems are rooted in the map's two layers and in the
// storage box. The depth manager must be ready before InitItems, where SetItemParent adds each
// item to it.
void Scene::MapLoadComplete() {
    cameraManager->SetBorderRight(map->sceneLayerBorder);
    cameraManager->ResetPosition();
    depthManager->Init(std::make_unique<DepthSystem>(map->sceneLayer.Get()),
                       std::make_unique<DepthSystem>(map->distLayer.Get()),
                       std::make_unique<DepthSystem>(storageBox->storageBox.Get()));
    UnbindLayoutEvents();
    storageBox->SetScreenWidth(cameraManager->wSize);
    LoadModel();
}

Model::ArchiveContainerData* Scene::ElevatorContainer() {
    return model->archiveContainerData.empty() ? nullptr : &model->archiveContainerData.front();
}

// Takes the items from saved records or, without any, from the placeholder children of the layout;
// the scene and the storage box choose separately. Box records that belong here then move into the
// scene list, and the model loads start.
void Scene::LoadModel() {
    Model::ArchiveList& sceneList = *model->itemArchiveData;
    if (!sceneList.empty()) {
        // The saved records replace the layout's placeholders. The loop waits for the child count
        // to fall, so removal has to be immediate; a deferred destroy would leave it running for
        // ever.
        for (Engine::Transform* holder : {map->sceneLayerItem.Get(), map->distLayerItem.Get()}) {
            while (holder->GetChildCount() > 0) Engine::DestroyImmediate(holder->GetChild(0)->GetGameObject());
        }
        for (const ArchivePtr& record : Model::ArchiveList(sceneList)) AddModelLoader(record->itemData, record, "");
    } else {
        AddItemModelLoader(map->sceneLayerItem.Get(), LAYER_SCENE);
        AddItemModelLoader(map->distLayerItem.Get(), LAYER_DIST);
    }

    Engine::Transform* boxHolder = storageBox->itemTrans.Get();
    if (model->isSBArchiveExist) {
        while (boxHolder->GetChildCount() > 0) Engine::DestroyImmediate(boxHolder->GetChild(0)->GetGameObject());
        for (const ArchivePtr& record : Model::ArchiveList(model->storageboxData)) {
            AddModelLoader(record->itemData, record, "");
        }
    } else {
        AddItemModelLoader(boxHolder, LAYER_STORAGE_BOX);
    }

    Model::ArchiveContainerData* container = ElevatorContainer();
    if (container) {
        // The elevator counts as present if a scene record has the container's item type; its
        // riders are loaded and built only then.
        container->isSceneExist = std::any_of(sceneList.begin(), sceneList.end(), [&](const ArchivePtr& record) {
            return record->itemData->type == container->itemType;
        });
    }
    const bool elevatorHere = container && container->isSceneExist;

    // Characters of this map, and the elevator's riders where it stands, leave the box for the scene.
    firstBoxRecordInScene = sceneList.size();
    Model::ArchiveList& boxList = model->storageboxData;
    // Walking backwards keeps the erase from shifting records not yet visited. Moved records end
    // up in reverse order: from a box of A, B, C where A and C belong here, the scene list gains
    // C, then A.
    for (size_t i = boxList.size(); i-- > 0;) {
        ArchivePtr record = boxList[i];
        if (record->mapId == GetMapId() || (record->mapId == ELEVATOR_MAP_ID && elevatorHere)) {
            record->layer = LAYER_SCENE;
            boxList.erase(boxList.begin() + static_cast<std::ptrdiff_t>(i));
            sceneList.push_back(record);
        } else {
            record->layer = LAYER_STORAGE_BOX;
        }
    }
    if (elevatorHere) {
        for (const ArchivePtr& record : container->archiveData) AddModelLoader(record->itemData, record, "");
    }

    // The loaders are copied and counted before the first Load, so one that reports at once
    // neither ends the count early nor disturbs the loop below.
    std::vector<std::shared_ptr<ResourceLoader>> toStart;
    for (const std::string& name : modelLoaderOrder) toStart.push_back(modelLoaderDic[name]);
    needLoadResNum = static_cast<int>(toStart.size());
    // With nothing to load no event would come, so the next stage is called directly.
    if (toStart.empty()) {
        needLoadItemIds.clear();
        LoadResources();
        return;
    }
    for (const auto& loader : toStart) loader->Load();
}

// Gathers the model and effects of a kind and, by recursion, of the kinds named in its id lists
// and recipes. The caller passes either the data or an id to look up; an unknown id is logged and
// skipped.
void Scene::AddModelLoader(const ItemData* data, const ArchivePtr& archiveData, const std::string& id) {
    if (!data) {
        if (std::find(needLoadItemIds.begin(), needLoadItemIds.end(), id) != needLoadItemIds.end()) return;
        data = model->GetItemData(id);
        if (!data) {
            Engine::Log::Error("物件ID为" + id + "的物件不存在");
            return;
        }
    }
    // The text parameter of this script type is an item id of its own. It is followed before the
    // check below, because two records of one kind can carry different ids and the second would
    // otherwise be skipped.
    if (archiveData && data->scriptType == ItemScriptTypeConst::ITEM_CREATOR_C && !archiveData->stringParam.empty()) {
        AddModelLoader(nullptr, nullptr, archiveData->stringParam);
    }
    if (std::find(needLoadItemIds.begin(), needLoadItemIds.end(), data->id) != needLoadItemIds.end()) return;
    // Marked before the recursion, so kinds that refer to each other come to an end: if A creates
    // B and B changes into A, the second visit to A returns above.
    needLoadItemIds.push_back(data->id);
    // Kinds that share a model share one loader, so a model is loaded and counted once.
    if (!modelLoaderDic.contains(data->model)) {
        auto loader = std::make_shared<ResourceLoader>(PathConst::MODEL + data->model, data->model + ".prefab", true);
        loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnModelLoadComplete));
        loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnModelLoadComplete));
        modelLoaderDic[data->model] = loader;
        modelLoaderOrder.push_back(data->model);
    }
    for (const auto* ids : {&data->createIds, &data->changeIds, &data->packIds}) {
        if (!*ids) continue;
        for (const std::string& next : **ids) AddModelLoader(nullptr, nullptr, next);
    }
    if (!data->effect.empty()) AddPreLoadRes(PathConst::EFFECT + data->effect);
    if (!data->dragEfc.empty()) AddPreLoadRes(PathConst::EFFECT + data->dragEfc);
    if (auto recipes = model->GetComposeData(data->id)) {
        // The recipes are also kept on the kind itself, and the kind a recipe names in id3 is
        // loaded too, so that CreateItem finds its model.
        data->composeData = *recipes;
        for (const auto& recipe : *recipes) AddModelLoader(nullptr, nullptr, recipe.id3);
    }
}

void Scene::AddPreLoadRes(const std::string& path) {
    if (std::find(preLoadRess.begin(), preLoadRess.end(), path) == preLoadRess.end()) preLoadRess.push_back(path);
}

// Turns the placeholders of a layout holder into records, last child first. In the storage box a
// name has four parts, kind, map, x and y: "character3,2,10.5,-4" gives index 3 on map 2 at (10.5,
// -4). In the other layers the name is the kind id alone and the position comes from the object.
void Scene::AddItemModelLoader(Engine::Transform* trans, int layer) {
    const std::vector<Engine::Transform*> children = trans->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const std::string name = (*child)->GetGameObject()->GetName();
        // The placeholder goes even if its name turns out invalid. It is still read further down,
        // so DestroyImmediate would not do here.
        Engine::Destroy((*child)->GetGameObject());
        ArchivePtr record;
        int homeMapId = GetMapId();
        if (layer == LAYER_STORAGE_BOX) {
            const std::vector<std::string> parts = Engine::Split(name, ',');
            const ItemData* kind = parts.size() == 4 ? model->GetItemData(parts[0]) : nullptr;
            auto mapId = parts.size() == 4 ? Engine::ParseNumber<int>(parts[1]) : std::nullopt;
            auto x = parts.size() == 4 ? Engine::ParseNumber<float>(parts[2]) : std::nullopt;
            auto y = parts.size() == 4 ? Engine::ParseNumber<float>(parts[3]) : std::nullopt;
            auto index = kind ? CharacterIndex(kind->id) : std::nullopt;
            if (!kind || !mapId || !x || !y || !index) {
                Engine::Log::Error("ID为" + name + "的物件不存在");
                continue;
            }
            record = Component::BaseItem::CreateBasicData(kind, layer, *x, *y, true);
            record->index = *index;
            record->mapId = homeMapId = *mapId;
            model->storageboxData.push_back(record);
        } else {
            const ItemData* kind = model->GetItemData(name);
            if (!kind) {
                Engine::Log::Error("ID为" + name + "的物件不存在");
                continue;
            }
            const Engine::Vector3 position = (*child)->GetPosition();
            record = Component::BaseItem::CreateBasicData(kind, layer, position.x, position.y, true);
            record->index = GenerateIndex();
            record->mapId = homeMapId;
            model->itemArchiveData->push_back(record);
        }
        AddModelLoader(record->itemData, record, "");
        AddChildItemModelLoader(record, *child, layer, homeMapId);
    }
}

// Turns nested placeholders, named by kind, node and attach type, into links on the parent's
// record. A leading C marks a character: "Ccharacter3,front,1" adds the link {3, 1} to frontNodes.
// A character is only linked by its fixed index; its record is not stored here and its own
// children are not followed.
void Scene::AddChildItemModelLoader(const ArchivePtr& parentItem, Engine::Transform* parentTrans, int layer,
                                    int mapId) {
    for (Engine::Transform* child : std::vector<Engine::Transform*>(parentTrans->Children())) {
        const std::string name = child->GetGameObject()->GetName();
        const std::vector<std::string> parts = Engine::Split(name, ',');
        const bool isCharacter = parts.size() == 3 && parts[0].starts_with("C");
        const std::string kindId = isCharacter ? parts[0].substr(1) : parts[0];
        const ItemData* kind = parts.size() == 3 ? model->GetItemData(kindId) : nullptr;
        auto attachType = parts.size() == 3 ? Engine::ParseNumber<int>(parts[2]) : std::nullopt;
        auto characterIndex = isCharacter && kind ? CharacterIndex(kind->id) : std::nullopt;
        if (!kind || !attachType || (isCharacter && !characterIndex)) {
            Engine::Log::Error("ID为" + name + "的物件不存在");
            continue;
        }
        const Engine::Vector3 position = child->GetPosition();
        ArchivePtr record = Component::BaseItem::CreateBasicData(kind, layer, position.x, position.y, true);
        record->mapId = mapId;
        if (isCharacter) {
            record->index = *characterIndex;
        } else {
            // A plain child gets a generated index and a stored record of its own, so that
            // RestoreChildLinks can find it by that index later.
            record->index = GenerateIndex();
            (layer == LAYER_STORAGE_BOX ? model->storageboxData : *model->itemArchiveData).push_back(record);
        }
        const std::string& nodeKind = parts[1];
        const ChildNodeData link{record->index, *attachType};
        if (nodeKind == "front") {
            parentItem->frontNodes.push_back(link);
        } else if (nodeKind == "ahead") {
            parentItem->aheadNodes.push_back(link);
        } else if (nodeKind == "behind") {
            parentItem->behindNodes.push_back(link);
        } else if (nodeKind == "back") {
            parentItem->backNodes.push_back(link);
        } else {
            Engine::Log::Error(parts[0] + " 配置错误");
        }
        if (!isCharacter) {
            AddChildItemModelLoader(record, child, layer, mapId);
            AddModelLoader(kind, record, "");
        }
    }
}

// A model that failed to load counts as done: its items are skipped when the scene is made.
void Scene::OnModelLoadComplete(Core::BaseEvent&) {
    // Reports count down from the number set in LoadModel, and only the last one goes on. The
    // loaders stay in modelLoaderDic, because InitItem takes its templates from them.
    if (--needLoadResNum != 0) return;
    needLoadItemIds.clear();
    LoadResources();
}

void Scene::LoadResources() {
    // The fixed effects keep the list from being empty, so there is at least one loader whose
    // report leads on to InitItems.
    for (const char* effect : PRELOADED_EFFECTS) AddPreLoadRes(PathConst::EFFECT + std::string(effect));
    needLoadResNum = static_cast<int>(preLoadRess.size());
    std::vector<std::shared_ptr<ResourceLoader>> started;
    for (const std::string& path : preLoadRess) {
        auto loader = std::make_shared<ResourceLoader>(path, LastPart(path) + ".prefab", true);
        loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnResLoadComplete));
        loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnResLoadComplete));
        started.push_back(loader);
    }
    // OnResLoadComplete removes loaders from resLoaders, even during the loop below if a load
    // reports at once, so that loop runs over its own list, which also keeps the loaders alive.
    resLoaders = started;
    for (const auto& loader : started) loader->Load();
}

// An effect that failed to load counts as done; nothing is pooled for it.
void Scene::OnResLoadComplete(Core::BaseEvent& evt) {
    --needLoadResNum;
    auto* loader = static_cast<ResourceLoader*>(evt.sender);
    if (auto effect = std::dynamic_pointer_cast<Engine::Template>(loader->resource)) {
        Manager::GamePoolManager::Instance()->InitTemplatePool(loader->path, effect, EFFECT_PRELOAD, EFFECT_LIMIT,
                                                               EFFECT_CULL_ABOVE, EFFECT_CULL_PER_PASS);
    }
    // Unbound and destroyed before it leaves resLoaders, because the erase may drop the last
    // owner; the loader is not used after that.
    loader->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnResLoadComplete));
    loader->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnResLoadComplete));
    loader->Destroy();
    std::erase_if(resLoaders, [loader](const auto& held) { return held.get() == loader; });
    if (needLoadResNum > 0) return;
    // Items are built before the assets are cleared, then the controller hears of the finished
    // scene, and only then is isGameStart set. Until that point SaveMapArchive returns at once, so
    // a half built scene cannot overwrite the save.
    cameraManager->SetPositionX(model->cameraX);
    InitItems();
    assetManager->ClearAssets(false);
    if (clr) clr->OnSceneInitComplete();
    isGameStart = true;
}

// The passes must stay in this order. Items are all made before links are restored, since a child
// may be made after its holder. Riders come after the links, because PlaceElevatorRiders leaves
// out items that already have a parent. ResetState and the sorting then see the finished
// arrangement.
void Scene::InitItems() {
    const std::vector<StoredRecord> stored = StoredRecords();
    const std::set<std::uint32_t> held = HeldByUnbuildable(stored);
    for (const StoredRecord& entry : stored) InitStoredItem(entry, held.contains(entry.record->index));
    for (const auto& item : std::vector<Engine::Ref<BaseItem>>(items)) {
        if (item) RestoreChildLinks(item.Get());
    }
    ChangeSunLight(1.0f);
    PlaceElevatorRiders();
    for (const auto& item : std::vector<Engine::Ref<BaseItem>>(items)) {
        if (item) item->ResetState();
    }
    storageBox->InitStorageBoxItems();
    depthManager->SortSceneLayer(true);
    depthManager->SortDistLayer(true);
    depthManager->SortStorageBoxLayer(true);
}

// The records of the visit in the order they are made: the scene list, the storage box, the
// elevator's riders where it stands; each with the array it was read from.
std::vector<Scene::StoredRecord> Scene::StoredRecords() {
    std::vector<StoredRecord> stored;
    const Model::ArchiveList& sceneList = *model->itemArchiveData;
    // Records from firstBoxRecordInScene on were moved over by LoadModel and still belong to the
    // storage box array: with 3 scene records and 1 moved, positions 0 to 2 get KEY_MAPS_DATA and
    // position 3 gets KEY_SB_DATA.
    for (std::size_t position = 0; position < sceneList.size(); ++position) {
        const bool fromBox = position >= firstBoxRecordInScene;
        stored.push_back({sceneList[position], fromBox ? SceneModel::KEY_SB_DATA : SceneModel::KEY_MAPS_DATA});
    }
    for (const ArchivePtr& record : model->storageboxData) stored.push_back({record, SceneModel::KEY_SB_DATA});
    Model::ArchiveContainerData* container = ElevatorContainer();
    if (container && container->isSceneExist) {
        for (const ArchivePtr& record : container->archiveData) stored.push_back({record, container->key});
    }
    return stored;
}

// What a record without its model holds (worn, carried, placed on it) stays with it, so that
// the whole of it comes back together once the model loads again.
std::set<std::uint32_t> Scene::HeldByUnbuildable(const std::vector<StoredRecord>& stored) const {
    std::map<std::uint32_t, const Model::ItemArchiveData*> byIndex;
    std::vector<const Model::ItemArchiveData*> holders;
    for (const StoredRecord& entry : stored) {
        byIndex.emplace(entry.record->index, entry.record.get());
        if (!HasModel(*entry.record->itemData)) holders.push_back(entry.record.get());
    }
    std::set<std::uint32_t> held;
    // Follows links until nothing new turns up: if A has no model, A links to B and B to C, then B
    // and C are held, while A itself fails later in InitItem. insert reports an index as new only
    // once, so links in a circle come to an end.
    while (!holders.empty()) {
        const Model::ItemArchiveData* holder = holders.back();
        holders.pop_back();
        for (const auto* links : {&holder->frontNodes, &holder->aheadNodes, &holder->behindNodes, &holder->backNodes}) {
            for (const ChildNodeData& link : *links) {
                auto child = byIndex.find(link.index);
                if (child != byIndex.end() && held.insert(link.index).second) holders.push_back(child->second);
            }
        }
    }
    return held;
}

// A record that cannot be made into an item now is kept as it is, for a run that can.
void Scene::InitStoredItem(const StoredRecord& stored, bool heldByUnbuildable) {
    const ArchivePtr& record = stored.record;
    // A held record is not even tried, since && stops at the first false.
    const bool built = !heldByUnbuildable && InitItem(record, false, true) != nullptr;
    model->unbuiltRecords.Tried(record->index);
    if (built) return;
    Engine::Log::Warning("item " + std::to_string(record->index) + " " + record->itemData->id +
                         " is not built in this run; its saved record is kept");
    model->unbuiltRecords.Keep(record, stored.arrayKey);
}

// Joins children to their holder from the four link lists of its saved record. It runs once the
// items exist, and a child that is not among them is logged unless the model keeps its record as
// unbuilt.
void Scene::RestoreChildLinks(BaseItem* item) {
    const Model::ItemArchiveData& record = *item->archiveData;
    const std::pair<const std::vector<ChildNodeData>*, DepthType> groups[] = {
        {&record.frontNodes, DepthType::Front},
        {&record.aheadNodes, DepthType::Ahead},
        {&record.behindNodes, DepthType::Behind},
        {&record.backNodes, DepthType::Back},
    };
    for (const auto& [links, depthType] : groups) {
        for (const ChildNodeData link : std::vector<ChildNodeData>(*links)) {
            BaseItem* child = GetItem(link.index);
            if (!child) {
                if (!model->unbuiltRecords.Contains(link.index)) {
                    Engine::Log::Warning(item->itemData().id + "物件的子节点丢失：" + std::to_string(link.index));
                }
                continue;
            }
            // A link can name an item that stands elsewhere, such as a character in the storage
            // box while its holder is in the scene; such a pair is left apart.
            const bool sameLayer =
                child->archiveData->layer == record.layer && child->archiveData->mapId == record.mapId;
            if (sameLayer) item->AttachItem(child, depthType, static_cast<BaseItem::AttachType>(link.attachType), true);
        }
    }
}

void Scene::PlaceElevatorRiders() {
    BaseItem* elevator = GetItemByScriptType(ItemScriptTypeConst::ELEVATOR);
    if (!elevator) return;
    for (const auto& item : std::vector<Engine::Ref<BaseItem>>(items)) {
        // A rider that another item already holds stays with that parent and is not attached to
        // the elevator as well.
        if (!item || item->archiveData->mapId != ELEVATOR_MAP_ID || item->parentItem) continue;
        elevator->AttachItem(item.Get(), DepthType::Behind, BaseItem::AttachType::Place, true);
        // Local coordinates count from the parent, so they are set after the attach.
        item->SetLocalPosition(item->archiveData->localX, item->archiveData->localY);
    }
    storageBox->UpdateStorageBoxItemPosition(true, nullptr);
    // A one-time flag: the camera goes to the elevator in place of the saved cameraX set before
    // InitItems, and clearing the flag lets the next load use the saved value again.
    if (model->isElevatorTransfer) {
        cameraManager->SetPositionX(elevator->GetPosition().x);
        model->isElevatorTransfer = false;
    }
    elevator->ResetAllArchiveDataPosition();
}

// Brings the state of a visit back to its start. Loaders are unbound before they are destroyed and
// dropped, so a late report cannot lower the count of the next visit. Items are only forgotten
// here; ClearScene destroys their objects first.
void Scene::InitData() {
    isSBOpen = false;
    sunPercent = lampLight = 0;
    needLoadResNum = 0;
    firstBoxRecordInScene = 0;
    canTouch = isGameStart = false;
    clrStorageBoxTouchId = clrCameraTouchId = -1;
    cameraMoveType = CameraMoveType::Static;
    sbCameraMoveType = StorageBoxCameraMoveType::Static;
    for (auto& [name, loader] : modelLoaderDic) {
        loader->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnModelLoadComplete));
        loader->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnModelLoadComplete));
        loader->Destroy();
    }
    for (auto& loader : resLoaders) {
        loader->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Scene::OnResLoadComplete));
        loader->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &Scene::OnResLoadComplete));
        loader->Destroy();
    }
    resLoaders.clear();
    depthManager->Clear();
    needLoadItemIds.clear();
    modelLoaderDic.clear();
    modelLoaderOrder.clear();
    preLoadRess.clear();
    items.clear();
    itemsByIndex.clear();
    openLamps.clear();
    model->InitData();
}

// The order matters: item objects are destroyed while the list still names them, layout events are
// unbound while map and storageBox still exist, and InitData then wipes the rest. Resetting both
// pointers makes the next InitMap load its layouts afresh.
void Scene::ClearScene() {
    audioManager->Clear();
    for (const auto& item : items) {
        if (item) Engine::Destroy(item->GetGameObject());
    }
    items.clear();
    itemsByIndex.clear();
    UnbindLayoutEvents();
    if (map) {
        map->ClearMap();
        map->Destroy();
        map.reset();
    }
    if (storageBox) {
        storageBox->Clear();
        storageBox->Destroy();
        storageBox.reset();
    }
    InitData();
    Manager::GamePoolManager::Instance()->ClearPerfabPool();
}

void Scene::SaveMapArchive() {
    // Saves nothing before the scene is complete or when it has no items, so neither a loading nor
    // a cleared scene replaces the saved one.
    if (!isGameStart || items.empty()) return;
    model->SaveArchiveData(GetMapId(), items, cameraManager->GetPosition().x, model->maxItemIndex);
}

void Scene::OnCameraChange(float) {
    if (storageBox) storageBox->SetPositionX(cameraManager->GetPosition().x);
}

// Opening a lamp again replaces its amount and does not add a second one.
void Scene::OpenLamp(std::uint32_t index, float val) {
    openLamps[index] = val;
    UpdateLight();
}

void Scene::CloseLamp(std::uint32_t index) {
    if (openLamps.erase(index) > 0) UpdateLight();
}

void Scene::UpdateLight() {
    // Summed afresh each time, so repeated switching builds up no rounding error, and with no lamp
    // open the sum is exactly 0.
    lampLight = 0;
    for (const auto& [index, amount] : openLamps) lampLight += amount;
    ResetLight();
}

void Scene::ChangeSunLight(float percent) {
    sunPercent = percent;
    ResetLight();
}

// With lamps 0.25, basic light 0.25, sun light 0.5 and sunPercent 0.5 the result is 0.25 + (0.25 +
// 0.5 * 0.5) = 0.75.
void Scene::ResetLight() { light->SetSceneLight(lampLight + (mapData.basicLight + mapData.sunLight * sunPercent)); }

std::uint32_t Scene::GenerateIndex() {
    std::uint32_t& counter = model->maxItemIndex;
    // A counter below MIN_INDEX, or one that cannot grow, goes to MIN_INDEX, which keeps the lower
    // numbers for characters; otherwise 1 is added. The counter is the model's own, and
    // SaveMapArchive passes it on with the save.
    const bool restart = counter < SceneModel::MIN_INDEX || counter == std::numeric_limits<std::uint32_t>::max();
    counter = restart ? SceneModel::MIN_INDEX : counter + 1;
    return counter;
}

// False both for a model that was not asked for in this visit and for a loader that holds no
// template.
bool Scene::HasModel(const ItemData& kind) const {
    auto found = modelLoaderDic.find(kind.model);
    return found != modelLoaderDic.end() && std::dynamic_pointer_cast<Engine::Template>(found->second->resource);
}

// Makes an item from a record and registers it under the record's index; without a usable template
// it gives null and registers nothing. isChange says that an item with the same index is being
// replaced on purpose.
Scene::BaseItem* Scene::InitItem(ArchivePtr archiveData, bool isChange, bool) {
    const ItemData& kind = *archiveData->itemData;
    if (!HasModel(kind)) {
        Engine::Log::Error("不存在该模型 " + kind.id + " " + kind.model);
        return nullptr;
    }
    if (archiveData->index == 0) archiveData->index = GenerateIndex();
    auto source = std::dynamic_pointer_cast<Engine::Template>(modelLoaderDic.at(kind.model)->resource);
    Engine::GameObject* object = Engine::Instantiate(*source);
    if (!object) {
        Engine::Log::Error("不存在该模型 " + kind.id + " " + kind.model);
        return nullptr;
    }
    object->SetName(std::to_string(archiveData->index) + "." + kind.id + "." + kind.model);
    auto* body = object->GetComponent<Engine::Body2D>();
    // The kind decides whether the object has a body, whatever the prefab came with.
    if (kind.canDrag && !body) object->AddComponent<Engine::Body2D>();
    if (!kind.canDrag && body) Engine::Destroy(body);
    Component::ItemFactory::Creator creator = Component::ItemFactory::Find(kind.scriptType);
    if (!creator) {
        Engine::Log::Error("无法找到的脚本类型：" + std::to_string(kind.scriptType) + " 物件ID：" + kind.id);
        creator = Component::ItemFactory::Find(ItemScriptTypeConst::DEAULT);
    }
    BaseItem* item = creator(object);
    item->Init(archiveData);
    SetItemParent(item);
    item->SetLocalScale(1, 1);
    item->SetPosition(archiveData->x, archiveData->y);
    // The old item must be found and removed before AddItem takes over its index, or GetItem would
    // return the new one. A wanted change keeps the creator and created links, which live in the
    // shared record; a duplicate is logged and removed with its links.
    if (BaseItem* old = GetItem(archiveData->index)) {
        if (!isChange) {
            Engine::Log::Error("场景出现了重复的物件" + std::to_string(archiveData->index) + " " + kind.id + " " +
                               old->itemData().id);
        }
        RemoveItem(old, !isChange);
    }
    AddItem(item);
    return item;
}

// Makes only kinds whose model was loaded for this visit, so an item that can appear later has to
// be reachable for AddModelLoader. The caller must expect null.
Scene::BaseItem* Scene::CreateItem(const std::string& id, Engine::Vector2 pos, int layer) {
    const ItemData* kind = model->GetItemData(id);
    if (!kind) return nullptr;
    if (!HasModel(*kind)) {
        Engine::Log::Error("模型" + kind->model + "未预加载");
        return nullptr;
    }
    return InitItem(BaseItem::CreateBasicData(kind, layer, pos.x, pos.y, false), false, false);
}

Scene::BaseItem* Scene::ChangeItem(BaseItem* item, const std::string& id) {
    if (!item) return nullptr;
    // A change destroys the old item, so one that still holds children is refused.
    if (item->HasChildItems()) {
        Trace::Log(std::to_string(item->GetIndex()) + "含有子节点数据，无法改变物件");
        return nullptr;
    }
    const ItemData* kind = model->GetItemData(id);
    if (!kind) return nullptr;
    // The record only changes once the new kind is known to be makeable.
    if (!HasModel(*kind)) {
        Engine::Log::Error("不存在该模型 " + kind->id + " " + kind->model);
        return nullptr;
    }
    const Engine::Vector3 position = item->GetPosition();
    // InitItem places the new object by the record, so the present position is written there
    // first.
    item->SetArchiveDataPosition(position.x, position.y);
    const ItemData* oldKind = item->archiveData->itemData;
    item->archiveData->itemData = kind;
    // Old and new item share one record and index. On success InitItem has removed the old item,
    // and the caller must go on with the returned pointer.
    BaseItem* changed = InitItem(item->archiveData, true, false);
    // A template that does not instantiate leaves the old item as it was.
    if (!changed) item->archiveData->itemData = oldKind;
    return changed;
}

// With removeRelationship the children are removed too and the creator and created links are
// undone; without it only this item goes, as ChangeItem needs.
bool Scene::RemoveItem(BaseItem* item, bool removeRelationship) {
    if (!item) return false;
    if (removeRelationship) {
        // Removing one child may take others out of the list too, so the index is tested again at
        // each step.
        for (size_t i = item->childItems.size(); i-- > 0;) {
            if (i < item->childItems.size()) RemoveItem(item->childItems[i].Get(), true);
        }
        const Model::ItemArchiveData& record = *item->archiveData;
        if (record.createParentIndex != 0) {
            // A creator that is not in this scene cannot be told directly, so the model is given
            // both indexes instead.
            if (BaseItem* creator = GetItem(record.createParentIndex)) {
                creator->RemoveCreateItem(item);
            } else {
                model->CheckRedundantData(GetMapId(), record.createParentIndex,
                                          Model::RedundantData::DataType::CreateIndex, record.index);
            }
        }
        const std::vector<std::uint32_t> created = record.createIndexs;
        for (auto index = created.rbegin(); index != created.rend(); ++index) {
            if (BaseItem* made = GetItem(*index)) {
                item->RemoveCreateItem(made);
            } else {
                model->CheckRedundantData(GetMapId(), *index, Model::RedundantData::DataType::CreateParentIndex,
                                          record.index);
            }
        }
    }
    for (TouchEventData& record : touchEvtDatas) {
        if (record.selectItem == item) record.selectItem.Reset();
    }
    std::erase(items, item);
    // Cleared only if the entry is this very item, so another one registered under the same index
    // keeps its place.
    if (auto found = itemsByIndex.find(item->GetIndex()); found != itemsByIndex.end() && found->second == item) {
        itemsByIndex.erase(found);
    }
    item->DestroySelf();
    return true;
}

void Scene::AddItem(BaseItem* item) {
    items.emplace_back(item);
    itemsByIndex[item->GetIndex()] = item;
}

// SetLayer comes before SetItemParent, which picks the holder by the record's layer. In the
// storage box 0 is passed in place of this map's id.
void Scene::AttachItemToLayer(BaseItem* item, int layer) {
    if (!item) return;
    if (layer == LAYER_STORAGE_BOX) {
        item->SetLayer(LAYER_STORAGE_BOX, 0);
        SetItemParent(item);
        if (storageBox) storageBox->AddItem(item);
        return;
    }
    item->SetLayer(layer, GetMapId());
    SetItemParent(item);
}

// A layer other than LAYER_STORAGE_BOX and LAYER_DIST counts as the scene. The depth system is
// joined even if the holder is missing; the parent then stays as it was.
void Scene::SetItemParent(BaseItem* item) {
    const int layer = item->archiveData->layer;
    Engine::Transform* holder = nullptr;
    if (layer == LAYER_STORAGE_BOX) {
        holder = storageBox ? storageBox->itemTrans.Get() : nullptr;
        depthManager->AddToStorageBoxLayer(item->depthSystem.get(), DepthType::Front);
    } else if (layer == LAYER_DIST) {
        holder = map ? map->distLayerItem.Get() : nullptr;
        const bool sun = item->GetScriptType() == ItemScriptTypeConst::SUN;
        depthManager->AddToDistLayer(item->depthSystem.get(), sun ? DepthType::Front : DepthType::Ahead);
    } else {
        holder = map ? map->sceneLayerItem.Get() : nullptr;
        depthManager->AddToSceneLayer(item->depthSystem.get(), DepthType::Behind);
    }
    if (holder) item->SetParent(holder);
}

// Gives null for an unknown index; callers test for it, since links and creators can name items
// that are not in this scene.
Scene::BaseItem* Scene::GetItem(std::uint32_t index) const {
    auto found = itemsByIndex.find(index);
    return found != itemsByIndex.end() ? found->second.Get() : nullptr;
}

Scene::BaseItem* Scene::GetItemById(std::string_view itemId) const {
    if (itemId.empty()) return nullptr;
    for (const auto& item : items) {
        if (item && item->itemData().id == itemId) return item.Get();
    }
    return nullptr;
}

// With several items of the type, the one registered first is returned.
Scene::BaseItem* Scene::GetItemByScriptType(int type) const {
    for (const auto& item : items) {
        if (item && item->GetScriptType() == type) return item.Get();
    }
    return nullptr;
}

// The list holds plain pointers taken at this moment, so an entry must not be used once its item
// has been removed.
std::vector<Scene::BaseItem*> Scene::GetItemsByScriptType(int type) const {
    std::vector<BaseItem*> found;
    for (const auto& item : items) {
        if (item && item->GetScriptType() == type) found.push_back(item.Get());
    }
    return found;
}

}  // namespace Game::Main::View
