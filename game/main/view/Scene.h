#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"
#include "game/core/BaseEvent.h"
#include "game/core/Singleton.h"
#include "game/items/base/BaseItem.h"
#include "game/main/model/MapData.h"
#include "game/main/model/SceneModel.h"
#include "game/main/model/TouchEventData.h"
#include "game/main/view/Map.h"
#include "game/main/view/StorageBox.h"

namespace Game::Core::Loader {
class ResourceLoader;
}
namespace Game::Manager {
class AssetBundleManager;
class AudioManager;
class CameraManager;
class DepthManager;
class LightManager;
class UIManager;
}  // namespace Game::Manager

namespace Game::Main::View {

// What the scene tells its controller at the end of a build.
class SceneBuildListener {
public:
    virtual ~SceneBuildListener() = default;
    virtual void OnSceneInitComplete() = 0;
    // The map or the storage box could not be loaded: nothing was built. failure says what is missing and where.
    virtual void OnSceneInitFailed(const std::string& failure) = 0;
};

// The runtime of the scene being played: builds a map's scene in a fixed
// chain of loads, is the registry and factory of its live items, owns the
// input of the scene and the camera's motion, and hands the items to the
// data model when the scene is saved.
class Scene : public Core::Singleton<Scene> {
public:
    using BaseItem = Component::BaseItem;
    using ItemData = Model::ItemData;
    using ArchivePtr = std::shared_ptr<Model::ItemArchiveData>;
    using TouchEventData = Model::TouchEventData;

    enum class CameraMoveType { Static = 0, Interia = 1, Uniform = 2, Follow = 3 };
    enum class StorageBoxCameraMoveType { Static = 0, MoveRight = 1, MoveLeft = 2 };
    enum class StorageBoxMoveType { Static = 0, Follow = 1, Elastic = 2 };

    static constexpr int ELEVATOR_MAP_ID = Model::SceneModel::MAP_ARCHIVE_CONTAINER_1;
    static constexpr int LAYER_SCENE = 0;
    static constexpr int LAYER_DIST = 1;
    static constexpr int LAYER_STORAGE_BOX = 9;
    // Finger ids 0..11 have a record; with this many fingers down nothing is dispatched.
    static constexpr int MAX_TOUCH_NUM = 12;
    static constexpr float MAX_CAMERA_MOVE_V = 80.0f;
    // The box slides this many units a second between its closed and open offsets.
    static constexpr float sbMoveSpeed = 4.0f;
    static constexpr float sbOpenX = 2.0f;
    static constexpr float sbCloseX = 0.0f;

    Scene();

    // The build chain.
    void InitMap(const Model::MapData& mapData);
    void ClearScene();
    void SaveMapArchive();
    int GetMapId() const;
    void OnCameraChange(float percent);

    // Input, every frame while a scene runs: the fingers, then the positional sounds' volume.
    void Tick();
    void TouchDown(const Engine::Touch& touch);
    void TouchMove(const Engine::Touch& touch);
    void TouchUp(const Engine::Touch& touch);
    // A touch-up for every finger on the screen, then every record cleared; the claims stay.
    void ReleaseAllTouch();
    // The late pass: the box's button, its scroll and slide, then the camera's motion.
    void LateTick();

    // Scene light.
    void OpenLamp(std::uint32_t index, float val);
    void CloseLamp(std::uint32_t index);
    void ChangeSunLight(float percent);

    // The factory and the registry.
    BaseItem* InitItem(ArchivePtr archiveData, bool isChange, bool isGameInit);
    BaseItem* CreateItem(const std::string& id, Engine::Vector2 pos, int layer);
    BaseItem* ChangeItem(BaseItem* item, const std::string& id);
    bool RemoveItem(BaseItem* item, bool removeRelationship);
    void AddItem(BaseItem* item);
    void AttachItemToLayer(BaseItem* item, int layer);
    void SetItemParent(BaseItem* item);
    BaseItem* GetItem(std::uint32_t index) const;
    BaseItem* GetItemById(std::string_view itemId) const;
    BaseItem* GetItemByScriptType(int type) const;
    std::vector<BaseItem*> GetItemsByScriptType(int type) const;
    // Entries of the index beside items; equal to the number of live items while the two are in step.
    std::size_t GetIndexedItemCount() const { return itemsByIndex.size(); }
    // The next free archive index, taken from the model's counter.
    std::uint32_t GenerateIndex();

    std::unique_ptr<Map> map;
    std::unique_ptr<StorageBox> storageBox;
    Model::SceneModel* model = nullptr;
    Model::MapData mapData;
    std::vector<Engine::Ref<BaseItem>> items;
    std::vector<std::string> needLoadItemIds;
    int needLoadResNum = 0;
    std::vector<std::string> preLoadRess;
    SceneBuildListener* clr = nullptr;
    Manager::AudioManager* audioManager = nullptr;
    Manager::CameraManager* cameraManager = nullptr;
    Manager::UIManager* uiManager = nullptr;
    Manager::DepthManager* depthManager = nullptr;
    Manager::AssetBundleManager* assetManager = nullptr;
    std::map<std::string, std::shared_ptr<Core::Loader::ResourceLoader>> modelLoaderDic;
    bool canTouch = false;
    bool isGameStart = false;
    Manager::LightManager* light = nullptr;
    float sunPercent = 0;
    float lampLight = 0;
    std::map<std::uint32_t, float> openLamps;
    CameraMoveType cameraMoveType = CameraMoveType::Static;
    StorageBoxCameraMoveType sbCameraMoveType = StorageBoxCameraMoveType::Static;
    StorageBoxMoveType sbMoveType = StorageBoxMoveType::Static;
    // The touch being dispatched and the records, one per finger id, made once.
    Engine::Touch touch;
    std::vector<TouchEventData> touchEvtDatas;
    Engine::RaycastHit2D hit;
    std::vector<Engine::RaycastHit2D> hits;
    // The fingers that move the camera and scroll the box; -1 for none.
    int clrStorageBoxTouchId = -1;
    bool isClrStorageBoxTouchExist = false;
    int clrCameraTouchId = -1;
    bool isClrCameraTouchExist = false;
    // Edge scrolling starts within these screen x (pixels) of the left and right edges.
    float cameraMoveMinArea = 0;
    float cameraMoveMaxArea = 0;
    float cameraMoveV = 0;
    float targetCameraX = std::numeric_limits<float>::max();
    float sbMoveV = 0;
    float targetSBY = 0;
    bool isSBOpen = false;

private:
    void OnMapLoadComplete(Core::BaseEvent& evt);
    void OnCharacterResLoadComplete(Core::BaseEvent& evt);
    void OnStorageBoxLoadComplete(Core::BaseEvent& evt);
    void OnLayoutLoadError(Core::BaseEvent& evt);
    void MapLoadComplete();
    void LoadModel();
    void AddModelLoader(const ItemData* data, const ArchivePtr& archiveData, const std::string& id);
    void AddItemModelLoader(Engine::Transform* trans, int layer);
    void AddChildItemModelLoader(const ArchivePtr& parentItem, Engine::Transform* parentTrans, int layer, int mapId);
    void AddPreLoadRes(const std::string& path);
    void OnModelLoadComplete(Core::BaseEvent& evt);
    void LoadResources();
    void OnResLoadComplete(Core::BaseEvent& evt);
    struct StoredRecord {
        ArchivePtr record;
        std::string arrayKey;
    };
    void InitItems();
    std::vector<StoredRecord> StoredRecords();
    std::set<std::uint32_t> HeldByUnbuildable(const std::vector<StoredRecord>& stored) const;
    void InitStoredItem(const StoredRecord& stored, bool heldByUnbuildable);
    void RestoreChildLinks(BaseItem* item);
    void PlaceElevatorRiders();
    void InitData();
    void UpdateLight();
    void ResetLight();
    Model::ArchiveContainerData* ElevatorContainer();
    bool HasModel(const ItemData& kind) const;
    void UnbindLayoutEvents();

    void InitTouch();
    void DispatchTouches();
    // The finger's record, or null for an id outside 0..11.
    TouchEventData* RecordOf(const Engine::Touch& touch);
    void DropStaleClaims(int fingerId);
    bool TouchDownStorageBoxCheck(TouchEventData& record);
    BaseItem* TouchDownItemCheck(const TouchEventData& record);
    void CheckTouchClrCamera(TouchEventData& record);
    void TouchMoveStorageBoxCheck(TouchEventData& record, Engine::Vector2 screenPoint);
    void TouchMoveItemCheck(TouchEventData& record, Engine::Vector2 screenPoint);
    // Dragging an item into the outer fifth of the screen scrolls the camera.
    void EdgeScroll(const TouchEventData& record, float x);
    void StartEdgeScroll(const TouchEventData& record, float speed);
    void StopEdgeScroll();
    void PanCamera(TouchEventData& record, Engine::Vector2 screenPoint);
    void ReleaseClrStorageBoxTouch(const TouchEventData& record);
    void TouchUpItemCheck(TouchEventData& record, Engine::Vector2 screenPoint);
    Engine::Vector2 ScreenToWorld(Engine::Vector2 screenPoint) const;
    // The item whose model carries the collider.
    static BaseItem* ItemOf(const Engine::RaycastHit2D& hit);
    void LateTickStorageBoxMove();
    void LateTickStorageBoxCameraMove();
    void LateTickCameraMove();
    // One frame of following a target: the speed, where it lands (on the target when it would
    // pass it) and whether the follow ends there.
    struct FollowStep {
        float speed;
        float position;
        bool done;
    };
    static FollowStep StepFollow(float position, float target, float maxSpeed, float dt);

    // The scene list's records from here on came out of the storage box.
    std::size_t firstBoxRecordInScene = 0;
    std::vector<std::string> modelLoaderOrder;
    std::vector<std::shared_ptr<Core::Loader::ResourceLoader>> resLoaders;
    // The items by archive index, kept in step wherever items changes. An index
    // has one live item: InitItem takes out the old one first, and an item's
    // index does not change while it is in the scene.
    std::unordered_map<std::uint32_t, Engine::Ref<BaseItem>> itemsByIndex;
};

}  // namespace Game::Main::View
