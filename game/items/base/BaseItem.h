#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/items/base/ColliderData.h"
#include "game/items/base/DepthSystem.h"
#include "game/items/base/ItemComponentTrigger.h"
#include "game/main/model/ItemArchiveData.h"
#include "game/main/model/RecordFields.h"
#include "game/managers/AudioPlayer.h"

namespace Game::Main::Model {
class TouchEventData;
}

namespace Game::Component {

// The base of every item kind: its saved record, its place in the item tree
// and in the depth tree. The scene's factory adds it to the root of a model
// template and starts it with the item's record.
class BaseItem : public Engine::Component, public DepthSystem::Item {
public:
    enum class AttachType {
        None = 0,
        Place = 1,
        PlacePoint = 2,
        LeftHandTake = 3,
        RightHandTake = 4,
        Sit = 5,
        LieLeft = 6,
        LieRight = 7,
        PutHead = 8,
        PutFace = 9,
        PutBody = 10,
        Wear = 11,
        StackUp = 12,
        Pack = 13,
        LieCenter = 14,
        PutLeftHand = 15,
        PutRightHand = 16,
        PutLeftLeg = 17,
        PutRightLeg = 18,
        LieLeftPlace = 19,
        LieCenterB = 20,
        PlaceUpperPoint = 21,
    };

    enum class MoveAnimType { Static = 0, MoveToLocalPoint = 1, FreeFall = 3 };
    enum class ZoomAnimType { Static = 0, ZoomIn = 1, ZoomOut = 2 };
    enum class DragMoveAnimType { Static = 0, MoveUp = 1 };
    enum class RotateAnimType { Static = 0, Rotation = 1 };
    // What a child item tells its parent it did.
    enum class ChildDoThingType { Eat = 0 };

    using Json = nlohmann::ordered_json;
    using TouchEventData = Main::Model::TouchEventData;
    using ItemData = Main::Model::ItemData;
    using ItemArchiveData = Main::Model::ItemArchiveData;
    using RecordFields = Main::Model::RecordFields;
    using ChildNodeData = Main::Model::ChildNodeData;
    using ArchivePtr = std::shared_ptr<ItemArchiveData>;

    static constexpr float COAT_HANGER_Y = -0.68f;
    static constexpr float MAX_ZOOM_TIME = 0.14f;
    static constexpr float ZOOM_IN_SIZE = 0.12f;
    static constexpr float DRAG_MOVE_UP_ANIM_TIME = 0.2f;
    static constexpr int MAX_DRAG_INDEX = 100;
    // Beyond this angle either way an item lies on its side.
    static constexpr int LYING_ANGLE = 60;
    static constexpr int PHYSICS_LAYER_ITEM = 9;
    static constexpr int PHYSICS_LAYER_PLATFORM_SURFACE = 10;
    static constexpr int PHYSICS_LAYER_PLATFORM_AREA = 11;

    // Start-up from a record; every kind's Init calls the base first.
    virtual void Init(ArchivePtr archive);
    void InitData(ArchivePtr archive);
    void InitPlatform();
    void SetCollilderTriggerEnabled(bool value);

    // The kind's configuration.
    const ItemData& itemData() const { return *archiveData->itemData; }
    std::uint32_t GetIndex() const { return archiveData->index; }
    int GetScriptType() const { return itemData().scriptType; }
    bool IsCharacter() const;

    // The late pass: drag follow and the zoom, lift, rotation and model-offset easings.
    void LateTick() override;
    virtual void LatedUpdateDrag();
    void LatedUpdateModelMoveAnim();
    void TickZoomAnim();
    void TickDragMoveAnim();
    void TickRotateAnim();

    // Touch and drag, as the scene's dispatch reports them.
    virtual bool CanTouch() const;
    bool CanDrag() const { return canDrag; }
    virtual void TouchDown(const TouchEventData& touch);
    virtual void TouchMove(const TouchEventData& touch);
    virtual void TouchUp(const TouchEventData& touch);
    // The tap.
    virtual void QuicklyTouch(const TouchEventData& touch);
    virtual void DoubleTouch(const TouchEventData& touch);
    // A release over the item itself of an item that cannot be dragged.
    virtual void TouchUpOnSameItem(const TouchEventData& touch);
    // The drop of a released item: the first of eating, wearing, holding, combining, the bin, a platform, water
    // and the ground that takes it.
    virtual void CheckColls();
    // Drops an item that was not dragged (a new or changed one) at a world point.
    void DropDown(Engine::Vector3 position, bool needCheckPlatform);
    // The platform areas under a world point as contacts, in the query's order.
    static std::vector<ColliderData> PlatformCollsAt(Engine::Vector2 point);
    virtual bool ScriptCheckCollsStart();
    virtual bool ScriptCheckCollsEnd();
    bool CanDestory() const;
    bool ChildsContainDontDestory() const;
    bool IsParentInGround() const;
    static int GenarateDragIndex();
    void MoveUp();
    virtual void ResetComponentState();
    virtual void SetComponentTriggerEnabled(bool value);
    virtual void OnMove();

    // Drag effect and sounds.
    virtual void PlayDragEffect(float z, int sortType);
    virtual void StopDragEffect();
    static void SetEffectLoop(Engine::Transform* effect, bool on);
    virtual void PlayClickSound();
    virtual void PlayQuicklyClickSound();
    virtual void PlayDragSound();
    virtual void StopDragSound();

    // Colliders of the item and of what it holds.
    virtual void SetAllCollidersEnabled(bool value);
    virtual void SetColliderEnabled(bool value);
    virtual void SetChildsColliderEnabled(bool value);
    // Every collider of every platform area.
    void SetPlatformColliderEnable(bool value);

    // Contacts while dragged: other items' models, platform areas, trigger zones and, for characters, the box.
    void OnZoneEnter(Engine::BoxCollider2D* collider) override;
    void OnZoneExit(Engine::BoxCollider2D* collider) override;
    // Empties the lists; zones still entered hear their exit callback, the item's exit hooks stay silent.
    void ClearColls();
    static bool ContainerItemColl(const BaseItem* item, const ItemComponentTrigger* trigger,
                                  const Engine::BoxCollider2D* collider, const std::vector<ColliderData>& list);
    // The first contact with the collider, taken out; none when absent.
    static std::optional<ColliderData> RemoveColl(std::vector<ColliderData>& list,
                                                  const Engine::BoxCollider2D* collider);
    // Items that need the front first, then nearest to the viewer first; stable.
    virtual void SortCollList(std::vector<ColliderData>& list);
    bool CollNeedFront() const;
    virtual void OnItemTriggerEnter(const ColliderData& contact);
    virtual void OnItemTriggerExit(const ColliderData& contact);
    virtual void OnOtherItemTriggerEnter(BaseItem* item);
    virtual void OnOtherItemTriggerExit(BaseItem* item);
    virtual void OnPlatformCheckAreaTriggerEnter(const ColliderData& contact);
    virtual void OnPlatformCheckAreaTriggerExit(const ColliderData& contact);
    virtual void OnItemCompTriggerEnter(const ColliderData& contact);
    virtual void OnItemCompTriggerExit(const ColliderData& contact);
    std::vector<ColliderData> itemColls;
    std::vector<ColliderData> platformColls;
    std::vector<ColliderData> itemCompColls;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> storageBoxColls;

    virtual void SetVisible(bool value);
    virtual void SetPosition(float x, float y, float z);
    // World position, keeping the world z.
    void SetPosition(float x, float y);
    // Local position, keeping the local z.
    void SetLocalPosition(float x, float y);
    void SetPositionX(float x);
    // The origin without a transform.
    Engine::Vector3 GetPosition() const;
    void SetParent(Engine::Transform* parent);

    // Size factors relative to the kind's scale, mirrored for the facing.
    void SetLocalScale(float x, float y);
    void CheckParentScale(bool isFront, float x, float y);
    void ResetLocalScale(float x, float y);
    void ResetLocalScale();
    void ResetChildScale();
    virtual void FlipHorizontal(bool turnToFront);
    void SetLocalRotation(float degrees);
    float GetRotation() const;
    virtual int CalculateAngle();
    void ResetAngle();
    virtual void PlayDragRotateAnim(bool isBack);
    void RotateToAngle(float angle);
    // The lying pose: "Model" shifted so the item rests on its side.
    void CalculateModelOffset(bool isLeft);

    // Where held items go; each falls back to "Model", then to the own transform.
    Engine::Transform* GetPlatformPoint() const;
    Engine::Transform* GetPlatform() const;
    Engine::Transform* GetPlacePoint() const;
    Engine::Transform* GetSitPoint() const;
    Engine::Transform* GetLiePoint() const;
    Engine::Transform* GetStackPoint() const;
    virtual Engine::Transform* GetDestroyPoint() const;
    float GetHeight() const;
    // The own collider's size factor along x or y at the kind's size, whatever the drag zoom; a zero local scale
    // counts as 1. Needs the own collider.
    float RestScale(bool alongX) const;

    // Where an item comes to rest: rays, then growing boxes, against one physics layer.
    struct PlacePointData {
        bool result = false;
        Engine::Vector2 position;
    };
    static constexpr int PHYSICS_LAYER_GROUND = 8;
    static constexpr int PLACE_TYPE_ANY_PLACEABLE = 0;
    static constexpr int PLACE_TYPE_CHARACTER = 1024;
    static constexpr int PLACE_TYPE_ALL = 6666;
    static constexpr int WATER_SCRIPT_TYPE = 40;
    static const std::array<Engine::Vector2, 16> checkDirs;
    PlacePointData CheckPlatform(Engine::Vector2 startPoint, int layer, const Engine::Transform* parent,
                                 bool onlyCheckDown, bool calPlacePoint, float placeAngle, bool needBoxCast);
    static std::vector<Engine::RaycastHit2D> RaycastAll(Engine::Vector2 dir, Engine::Vector2 pos, int layer);
    std::optional<PlacePointData> CheckPlatformHits(const std::vector<Engine::RaycastHit2D>& hits,
                                                    std::vector<const Engine::BoxCollider2D*>& checkedPlatforms,
                                                    const Engine::Transform* parent, int layer, bool calPlacePoint,
                                                    float placeAngle);
    PlacePointData GetPlacePoint(const Engine::RaycastHit2D& hit, int layer, bool calculatePoint, float placeAngle);
    PlacePointData CalculatePlacePoint(Engine::Vector2 point, const Engine::BoxCollider2D& box, bool checkLeft,
                                       bool checkRight, float placeAngle);
    // The ground around a point, searched as for a released item.
    PlacePointData SearchGround(Engine::Vector2 startPoint);
    // The ground under the released item; logs when there is none.
    PlacePointData FindGround();
    // The platform row's placing rules; an out-of-range value is logged and taken as 0.
    int GetPlaceAttachType() const;
    int GetCheckDirType() const;
    // The depth group of what is placed on it; out of range, Front.
    DepthType GetPlaceSortType() const;
    // Asked of the platform about an item.
    virtual bool CanPlaceItem(const BaseItem* item) const;
    // Asked of the item about a platform.
    virtual bool CanPlaceOnItem(const BaseItem* platform) const;

    // What each side of a drop answers; the base refuses what characters, bins and other kinds accept.
    virtual bool CanSit(const BaseItem* item) const;
    virtual bool CanDestroyItem(const BaseItem* item) const;
    virtual bool CanLie() const;
    virtual bool CanPlaceOnPoint(const BaseItem* item) const;
    virtual bool CanPlaceOnUpperPoint(const BaseItem* item) const;
    virtual bool CanPlaceOnPlatform(const BaseItem* item) const;
    virtual bool CanPlaceInHead() const;
    virtual bool CanPutHead(const BaseItem* item) const;
    virtual bool CanPlaceInFace() const;
    virtual bool CanPutFace() const;
    virtual bool CanPlaceInBody() const;
    virtual bool CanPutBody() const;
    virtual bool CanPlaceInHand() const;
    virtual bool CanHoldInHand() const;
    virtual bool CanPutHand() const;
    virtual bool CanAttatchItem(const BaseItem* item) const;
    virtual bool CanEat() const;
    virtual void BeEaten(BaseItem* eater);
    // Asks the scene to remove the item with that index and everything it holds or made.
    static void FireRemoveItem(std::uint32_t index);
    virtual bool CanEatThings() const;
    virtual void EatThings(BaseItem* item);
    virtual void PlayDestroyShakeAnim();

    // Platforms the released item touches, in contact order; true when one took it.
    bool CheckPlatforms(Engine::Vector2 checkPoint, const std::vector<ColliderData>& platforms);
    bool PlaceOnPlatform(Engine::Vector2 checkPoint, BaseItem* platform, const Engine::Transform* platformTrans,
                         bool onlyCheckPlace, bool onlyCheckDown);
    float CalculatePlaceAngle(const BaseItem* parent) const;
    // The same in whole degrees as the table holds them: no angle of a row is lost on the way through a float.
    int PlaceAngleOn(const BaseItem* parent) const;

    // Motions of the late pass: the fall with its bounces, the ease to a local point and the bob on water.
    enum class ShaderType { Default = 0, Water = 1 };
    void TickMoveAnim();
    void FreeFall(Engine::Vector2 startPoint, Engine::Vector2 endPoint, bool rebound);
    virtual void FreeFallComplete();
    void MoveToLocalPosition(Engine::Vector2 point);
    // Places a released item on the first water among its platform contacts that takes it.
    bool CheckWater(const std::vector<ColliderData>& platforms);
    // The amplitude and rest height on the water, and the fall down to that height.
    void CalculateFloatData(const BaseItem* waterItem, Engine::Vector2 position, float placeAngle);
    // Enters or leaves the water with the whole subtree.
    void InWater(bool value, float newWaterHeight, bool needWaterLine);
    bool ParentIsWater() const;
    void ResetFloatPosition();
    // Forgets the floating state, the record's copy included.
    void ClearFloatData();
    void ChangeShader(ShaderType type);
    void SetShaderWaterHeight(float value);
    virtual void AddWaterLine();
    void RemoveWaterLine();
    void UpdateWaterLine();
    float CalculateWaterLineScale();
    void LatedUpdateWaterLine();
    Engine::Vector2 moveEndPoint;
    bool needRebound = false;
    float startMoveX = 0;
    float startMoveY = 0;
    float moveTime = 0;
    float accSpeed = 30;
    float accSpeedX = 0;
    float accSpeedY = 0;
    float moveYInitV = 0;
    float newX = 0;
    float newY = 0;
    int reboundNum = 0;
    bool isDown = false;
    bool isArriveX = false;
    bool isArriveY = false;
    Engine::Ref<Engine::Transform> waterLine;

    // The item tree.
    // The ways a character lies on a bed's lie point.
    static bool IsLieType(AttachType type);
    // Holds at least one live child item.
    bool HasChildItems() const;
    virtual bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition);
    // A character's side of being seated or laid down: it takes the pose of the attach type, or answers false;
    // the base has no poses.
    virtual bool TakePose(AttachType type);
    // Where a seated or lying item rests under the seat's or bed's point.
    virtual Engine::Vector2 PoseOffset(AttachType type) const;
    virtual void SetChildItemLayer(BaseItem* item, int layer, int mapId);
    virtual void OnAttachItemComplete(bool updatePosition);
    virtual void ReleaseAttachItem(BaseItem* item);
    virtual void OnReleaseAttachItem(BaseItem* oldParent);
    void ReleaseAllAttachItems();
    bool ContainsChild(const BaseItem* item) const;
    bool ChildsContainCharacter() const;
    bool ParentIsCharacter() const;
    // False for an item that may not leave its map while a character holds it. The save writes such an item as
    // given back to the map, remembering the character, and leaves the live scene as it is.
    bool CheckCanPutOtherScene() const;
    void CheckDontPutOtherSceneItem();
    // Forgets the character the item was taken from, on the item and on its record.
    void ClearPutParent();

    // Items this one made and the item that made it.
    virtual void AddCreateItem(BaseItem* item);
    virtual void RemoveCreateItem(BaseItem* item);

    // The kind's body or content colour; opaque white without a record.
    virtual Main::Model::Color32 GetBodyColor() const;

    // A child item reports what it did, with the item it did it with; the base ignores it.
    virtual void OnChildDoThing(BaseItem* item, ChildDoThingType type, BaseItem* parms);

    // The record.
    virtual void SetLayer(int layer, int mapId);
    virtual void ResetState();
    void ResetArchiveDataPosition();
    void ResetAllArchiveDataPosition();
    void SetArchiveDataPosition(float x, float y);
    virtual void PackData(Json& object);
    void PackBasicData(Json& object);
    // Where the save writes the item: what a character gives back at the save goes on the running map's scene
    // layer with everything it carries, and travels with no character.
    int SavedLayer() const;
    int SavedMapId() const;
    bool ParentIsCharacterAtSave() const;
    static std::string PackUIntList(const std::vector<std::uint32_t>& list);

    // Throws Main::Model::ArchiveValueError on a value of the wrong type.
    static ArchivePtr UnpackData(const RecordFields& fields, const ItemData* itemData);
    static ArchivePtr UnpackData(const Json& object, const ItemData* itemData);
    static std::vector<ChildNodeData> UnpackNodeData(const std::string& text);
    static ArchivePtr CreateBasicData(const ItemData* itemData, int layer, float x, float y, bool needNodes);

    // Leaves the parent and the depth tree, then destroys the object.
    void DestroySelf();
    Engine::Ref<Manager::AudioPlayer> GetAudioPlayer(bool is3DAudio);
    void RemoveAudioPlayer();

    // The depth tree's view of the item.
    float GetRecordY() const override;
    void UpdateFrontDepth() override;
    void UpdateBackDepth() override;

    void OnDestroyed() override;

    // The last drag index handed out; shared by all items.
    static inline int globalDragIndex = 0;

    Engine::Ref<Engine::Transform> model;
    ArchivePtr archiveData;
    bool saveChildNodesData = true;
    std::unique_ptr<DepthSystem> depthSystem;
    Engine::Ref<BaseItem> parentItem;
    std::vector<Engine::Ref<BaseItem>> childItems;
    AttachType attachType = AttachType::None;
    Engine::Ref<Engine::Transform> frontMask;
    Engine::Ref<Engine::Transform> backMask;
    bool isDestroy = false;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    Engine::Ref<Manager::AudioPlayer> audioPlayer;
    float curModelOffsetX = 0;
    float targetModelOffsetX = 0;
    float curModelOffsetY = 0;
    float originalModelOffsetX = 0;
    float originalModelOffsetY = 0;
    float targetModelOffsetY = 0;
    MoveAnimType moveAnimType = MoveAnimType::Static;
    bool canDrag = false;
    int dragIndex = 0;
    // From the finger to the item while dragged.
    Engine::Vector2 dragDifVal;
    float originalDifValX = 0;
    float originalDifValY = 0;
    Engine::Vector2 dragPosition;
    Engine::Ref<Engine::Transform> dragEfc;
    float dragEfcZ = 0;
    int dragEfcSortType = 0;
    Engine::Ref<Engine::BoxCollider2D> coll;
    bool isDrag = false;
    ZoomAnimType zoomAnimType = ZoomAnimType::Static;
    float zoomTime = 0;
    DragMoveAnimType dragMoveAnimType = DragMoveAnimType::Static;
    float dragMoveUpTime = 0;
    float dragMoveUpTimePercent = 0;
    Engine::Vector2 lastTouchPoint;
    bool isInSBArea = false;
    RotateAnimType rotateAnimType = RotateAnimType::Static;
    float curAngle = 0;
    float targetAngle = 0;
    bool forceStand = false;
    float angleDif = 0;
    std::vector<Engine::Ref<Engine::Transform>> platforms;
    bool inWater = false;
    float floatValue = 0;
    float floatY = 0;
    float floatRange = 0;
    float waterHeight = 0;
    // Real time since start-up; far in the past until the first touch, so no first release is a double touch.
    float touchDownTime = -1e9f;
    float lastTouchUpTime = -1e9f;

private:
    static void SetPoseOffset(BaseItem& item, AttachType type);
    // Steps of the running motion.
    void TickFreeFall();
    void TickRebound();
    void Land(float fallTime);
    void PlayLandingEffects();
    void TickFloat();

    Engine::Transform* ModelChild(const char* name, const char* missingWarning) const;
    static bool IsCharacterKind(const BaseItem* item);
    static bool IsAnyCharacterKind(const BaseItem* item);
    bool IsGivenBackAtSave() const;
    void PackPutParent(Json& object) const;
    void PlayOneOf(const std::optional<std::vector<std::string>>& sounds);
    static void UnpackKindData(const RecordFields& fields, ItemArchiveData& record);
};

}  // namespace Game::Component
