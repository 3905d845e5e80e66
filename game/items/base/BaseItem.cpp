/*
 * Runs the shared life of an item in a scene: binding its model parts, hanging items on one
 * another, keeping scale, angle and depth right, and turning the state into a save record and
 * back. A record from UnpackData or CreateBasicData goes into Init, which must come before the
 * other calls because they use archiveData and depthSystem without checks. AttachItem and
 * ReleaseAttachItem keep the item links in step with the transforms, and AttachItem adds the depth
 * node as well. ResetState then restores what the record remembers, and PackBasicData writes the
 * live state out again, with items that may not travel returned to the shown map.
 */
#include "game/items/base/BaseItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/const/AttributeName.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/main/model/ArchiveValue.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

using Const::AttributeName;
using Const::ItemScriptTypeConst;
using Main::Model::ArchiveValue;
using Main::View::Scene;

namespace {

constexpr float ITEM_THICKNESS = 0.001f;
constexpr float MASK_THICKNESS = 0.0005f;
constexpr float MASK_Z = 0.00001f;
constexpr float MASK_DEPTH = 0.0005f;
constexpr int ELEVATOR_MAP_ID = Main::Model::SceneModel::MAP_ARCHIVE_CONTAINER_1;
constexpr std::uint8_t FLOAT_STATIC_IN_WATER = 2;

// Walks depth first, so a node's own renderers come before those of its children, and a node with
// several renderers adds them all.
void CollectSprites(Engine::Transform* node, std::vector<Engine::Ref<Engine::SpriteRenderer>>& sprites) {
    for (auto* sprite : node->GetGameObject()->GetComponents<Engine::SpriteRenderer>()) sprites.emplace_back(sprite);
    for (Engine::Transform* child : node->Children()) CollectSprites(child, sprites);
}

// These are the ways of hanging for which PackBasicData saves the local position, so that
// ResetState can put the item back on the same spot of its parent.
bool IsPlaceType(BaseItem::AttachType type) {
    using AttachType = BaseItem::AttachType;
    return type == AttachType::Place || type == AttachType::Sit || type == AttachType::LieLeftPlace;
}

// The live children but those given back to the map, and the stored links to children this run could not build.
void PackNodes(BaseItem::Json& object, const char* key, const std::vector<DepthSystem*>& nodes,
               const std::vector<Main::Model::ChildNodeData>& stored) {
    // Nodes whose item is not a BaseItem, or has no record yet, are passed over. A key is written
    // only when at least one link remains.
    std::vector<Main::Model::ChildNodeData> links;
    for (const DepthSystem* node : nodes) {
        const auto* child = dynamic_cast<const BaseItem*>(node->item);
        if (child && child->archiveData && child->CheckCanPutOtherScene()) {
            links.push_back({child->GetIndex(), static_cast<int>(child->attachType)});
        }
    }
    const Main::Model::UnbuiltRecords& unbuilt = Main::Model::SceneModel::Instance()->unbuiltRecords;
    if (!unbuilt.Empty()) links = unbuilt.MergeLinks(std::move(links), stored);
    if (!links.empty()) object[key] = ArchiveValue::JoinNodes(links);
}

}  // namespace

// InitData comes first because it stores the record. The masks must be found before the thickness
// is summed, and the depth system takes that sum only once, when it is made.
void BaseItem::Init(ArchivePtr archive) {
    InitData(std::move(archive));
    Engine::Transform* own = GetTransform();
    model = own->Find("Model");
    if (model) {
        coll = model->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
        const Engine::Vector3 offset = model->GetLocalPosition();
        // Original, current and target offset start equal, so the model stays where it was built
        // until something sets a new target.
        originalModelOffsetX = curModelOffsetX = targetModelOffsetX = offset.x;
        originalModelOffsetY = curModelOffsetY = targetModelOffsetY = offset.y;
        model->GetGameObject()->SetLayer(PHYSICS_LAYER_ITEM);
        // Smaller z is nearer the camera, so the front mask goes to -0.00001 and the back mask to
        // 0.00001, just either side of the model. UpdateFrontDepth and UpdateBackDepth push them
        // further out to enclose the children.
        frontMask = model->Find("Front");
        if (frontMask)
            frontMask->SetLocalPosition({frontMask->GetLocalPosition().x, frontMask->GetLocalPosition().y, -MASK_Z});
        backMask = model->Find("Back");
        if (backMask)
            backMask->SetLocalPosition({backMask->GetLocalPosition().x, backMask->GetLocalPosition().y, MASK_Z});
        InitPlatform();
    }
    // A plain item is 0.001 thick and each mask adds 0.0005, so an item with both masks takes
    // 0.002 of depth.
    float thickness = ITEM_THICKNESS;
    if (frontMask) thickness += MASK_THICKNESS;
    if (backMask) thickness += MASK_THICKNESS;
    depthSystem = std::make_unique<DepthSystem>(this, own, thickness);
    SetCollilderTriggerEnabled(false);
    // Cleared first, so a second Init does not list the same renderers twice.
    sprites.clear();
    if (model) CollectSprites(model.Get(), sprites);
}

void BaseItem::InitData(ArchivePtr archive) {
    archiveData = std::move(archive);
    forceStand = archiveData->forceStand;
    canDrag = itemData().canDrag;
    // The four water values are taken over together, and only if the height or the float offset is
    // set. A record with just floatRange set leaves the members as they were.
    if (archiveData->waterHeight != 0 || archiveData->floatY != 0) {
        waterHeight = archiveData->waterHeight;
        floatY = archiveData->floatY;
        floatValue = archiveData->floatValue;
        floatRange = archiveData->floatRange;
    }
}

// Sorts the model's platform children into physics layers. Kinds that accept placed items may have
// several, since a name such as Platform2 also matches the prefix, and the first one found becomes
// the parent of placed items. A kind that is only for lying on uses one child named exactly
// Platform and leaves the platforms list alone.
void BaseItem::InitPlatform() {
    const ItemData& kind = itemData();
    if (kind.canPlaceTypes) {
        platforms.clear();
        for (Engine::Transform* child : model->Children()) {
            if (!child->GetGameObject()->GetName().starts_with("Platform")) continue;
            child->GetGameObject()->SetLayer(PHYSICS_LAYER_PLATFORM_AREA);
            platforms.emplace_back(child);
            // With a placeAttachType set, the area itself gets its layer but the children below it
            // keep theirs.
            if (kind.placeAttachType != 0) continue;
            for (Engine::Transform* surface : child->Children()) {
                surface->GetGameObject()->SetLayer(PHYSICS_LAYER_PLATFORM_SURFACE);
            }
        }
        // The item goes on working without a platform: GetPlatformPoint then falls back to the
        // model.
        if (platforms.empty()) Engine::Log::Error("物件" + kind.id + "未配置平台检测区域");
    } else if (kind.lieType != 0) {
        if (Engine::Transform* area = model->Find("Platform"))
            area->GetGameObject()->SetLayer(PHYSICS_LAYER_PLATFORM_AREA);
    }
}

void BaseItem::SetCollilderTriggerEnabled(bool value) {
    if (coll) coll->SetTrigger(value);
}

bool BaseItem::IsCharacter() const { return IsCharacterKind(this); }

// Takes null and items without a record and answers false for both, so callers can pass a parent
// link unchecked.
bool BaseItem::IsCharacterKind(const BaseItem* item) {
    return item && item->archiveData && item->GetScriptType() == ItemScriptTypeConst::CHARACTER;
}

// Babies are characters too.
bool BaseItem::IsAnyCharacterKind(const BaseItem* item) {
    return IsCharacterKind(item) || (item && item->archiveData && item->GetScriptType() == ItemScriptTypeConst::BABY);
}

void BaseItem::SetVisible(bool value) { GetGameObject()->SetActive(value); }

void BaseItem::SetPosition(float x, float y, float z) { GetTransform()->SetPosition({x, y, z}); }

// Keeps the present z, because z carries the depth order and a move in the plane must not disturb
// it.
void BaseItem::SetPosition(float x, float y) { SetPosition(x, y, GetTransform()->GetPosition().z); }

void BaseItem::SetLocalPosition(float x, float y) {
    GetTransform()->SetLocalPosition({x, y, GetTransform()->GetLocalPosition().z});
}

void BaseItem::SetPositionX(float x) {
    const Engine::Vector3 position = GetTransform()->GetPosition();
    SetPosition(x, position.y, position.z);
}

// Without a transform the answer is the origin, which looks the same as an item really standing
// there.
Engine::Vector3 BaseItem::GetPosition() const {
    Engine::Transform* own = GetTransform();
    return own ? own->GetPosition() : Engine::Vector3{};
}

void BaseItem::SetParent(Engine::Transform* parent) { GetTransform()->SetParent(parent, true); }

void BaseItem::SetLocalScale(float x, float y) { CheckParentScale(archiveData->dirX >= 0, x, y); }

void BaseItem::CheckParentScale(bool isFront, float x, float y) {
    // An item worn on a hand keeps a positive local x, so it mirrors together with the hand,
    // whatever its own dirX says.
    if (attachType == AttachType::PutLeftHand || attachType == AttachType::PutRightHand) {
        ResetLocalScale(std::fabs(x), y);
        return;
    }
    Engine::Transform* parent = GetTransform()->GetParent();
    // The lossy scale includes all ancestors, so two mirrored ones cancel out. For an item facing
    // front under a mirrored parent, isFront and parentMirrored are both true, positive becomes
    // false and the local x turns negative; the two negatives then show it facing front.
    const bool parentMirrored = parent && parent->GetLossyScale().x < 0;
    const bool positive = isFront != parentMirrored;
    ResetLocalScale(positive ? std::fabs(x) : -std::fabs(x), y);
}

void BaseItem::ResetLocalScale(float x, float y) {
    const bool onLayerOrPlace =
        attachType == AttachType::None || attachType == AttachType::Place || attachType == AttachType::LieLeftPlace;
    // After a turn of up to 90 degrees either way the item's own y runs along the world's x, so
    // the mirroring has to move to y. At angle 90, scale 2 and input (-1, 1), the swap gives (1,
    // -1) and the result is (2, -2). At angle 0, or beyond 90, the values stay in place.
    if (onLayerOrPlace && targetAngle != 0 && targetAngle >= -90 && targetAngle <= 90) std::swap(x, y);
    const float scale = itemData().scale;
    const Engine::Vector3 current = GetTransform()->GetLocalScale();
    GetTransform()->SetLocalScale({x * scale, y * scale, current.z});
}

// Works the scale out afresh from the present one, after the angle, parent or direction has
// changed. The kind's scale is divided out first because the two-value overload multiplies it in
// again: with scale 0.5, a present x of -0.5 becomes 1 and ends as 0.5 or -0.5, where without the
// division it would shrink to 0.25. The old sign is dropped, since CheckParentScale decides it
// anew, and a scale of 0 returns early to avoid the division.
void BaseItem::ResetLocalScale() {
    const float scale = itemData().scale;
    if (scale == 0) return;
    const Engine::Vector3 current = GetTransform()->GetLocalScale();
    CheckParentScale(archiveData->dirX >= 0, std::fabs(current.x) / scale, std::fabs(current.y) / scale);
}

void BaseItem::SetLocalRotation(float degrees) { GetTransform()->SetLocalRotationZ(degrees); }

float BaseItem::GetRotation() const { return GetTransform()->GetRotationZ(); }

// The order of the tests is the rule: forceStand wins over everything, then come the angles for
// being held or worn, then the resting angle. A parent kind with clrChildAngle set skips the
// middle group, so even an item in its hand goes to PlaceAngleOn. That call also has to cope with
// a null parent, for an item lying free.
int BaseItem::CalculateAngle() {
    if (forceStand) return 0;
    const BaseItem* parent = parentItem.Get();
    if (parent && !parent->itemData().clrChildAngle) {
        const ItemData& kind = itemData();
        switch (attachType) {
            case AttachType::LeftHandTake:
            case AttachType::RightHandTake:
                return kind.holdAngle;
            case AttachType::PutHead:
                return kind.putHeadAngle;
            case AttachType::PutFace:
                return kind.putFaceAngle;
            case AttachType::PutLeftHand:
            case AttachType::PutRightHand:
                return kind.putHandAngle;
            default:
                break;
        }
    }
    // Every other way of hanging on a parent, and none, rests as it would be placed there.
    return PlaceAngleOn(parent);
}

void BaseItem::ResetAngle() {
    const int angle = CalculateAngle();
    targetAngle = curAngle = static_cast<float>(angle);
    // Target, current and shown angle are set together, so the item takes the new angle at once
    // without turning towards it.
    SetLocalRotation(targetAngle);
    // A lying item takes its side at once; the model's height eases in.
    if (coll && (angle > LYING_ANGLE || angle < -LYING_ANGLE)) {
        CalculateModelOffset(angle > LYING_ANGLE);
        curModelOffsetX = targetModelOffsetX;
        model->SetLocalPosition({curModelOffsetX, model->GetLocalPosition().y, model->GetLocalPosition().z});
    }
    // Comes last because the scale's swap of x and y depends on the targetAngle set above.
    ResetLocalScale();
}

// Finds an attachment point and falls back step by step: the named child, then the model, then the
// item's own transform. A kind without the point therefore still works, with its children at a
// rougher spot and a warning in the log.
Engine::Transform* BaseItem::ModelChild(const char* name, const char* missingWarning) const {
    if (!model) {
        Engine::Log::Warning("物件" + itemData().id + missingWarning);
        return GetTransform();
    }
    if (Engine::Transform* child = model->Find(name)) return child;
    Engine::Log::Warning("物件" + itemData().id + missingWarning);
    return model.Get();
}

Engine::Transform* BaseItem::GetPlatformPoint() const {
    if (!platforms.empty() && platforms.front()) return platforms.front().Get();
    return model ? model.Get() : GetTransform();
}

// Unlike GetPlatformPoint this does not fall back to the item's own transform, so the result is
// null when there is neither a platform nor a model.
Engine::Transform* BaseItem::GetPlatform() const {
    if (!platforms.empty() && platforms.front()) return platforms.front().Get();
    return model.Get();
}

Engine::Transform* BaseItem::GetPlacePoint() const { return ModelChild("Platform/Point", " 未配置PlacePoint"); }

Engine::Transform* BaseItem::GetSitPoint() const { return ModelChild("SitPoint", " 未配置SitPoint"); }

Engine::Transform* BaseItem::GetLiePoint() const { return ModelChild("LiePoint", " 未配置LiePoint"); }

Engine::Transform* BaseItem::GetStackPoint() const { return ModelChild("StackPoint", " 未配置StackPoint"); }

Engine::Transform* BaseItem::GetDestroyPoint() const { return ModelChild("DestroyPoint", " 未配置DestroyPoint"); }

// The collider's height is scaled by the kind, so size 2 at scale 0.5 gives 1. Without a collider
// the model's centre is taken to sit at half height, so a local y of 0.6 gives 1.2. Neither way
// takes account of the angle the item lies at.
float BaseItem::GetHeight() const {
    if (coll) return coll->GetSize().y * itemData().scale;
    if (model) return model->GetLocalPosition().y * 2;
    return 0;
}

bool BaseItem::IsLieType(AttachType type) {
    return type == AttachType::LieLeft || type == AttachType::LieRight || type == AttachType::LieCenter ||
           type == AttachType::LieCenterB;
}

// Tests the references themselves and not the size of the list, which can hold empty ones.
bool BaseItem::HasChildItems() const {
    return std::ranges::any_of(childItems, [](const Engine::Ref<BaseItem>& child) { return bool(child); });
}

// Hangs a free item on this one and returns false if it is refused. An item that already has a
// parent must be released first. With updatePosition false the chosen transform becomes the parent
// but the item's position is not set to the point, for callers that place it themselves.
bool BaseItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!item || item->parentItem || item == this) return false;
    if (IsLieType(type) && !IsCharacterKind(item)) return false;
    // Asked last, because a character may change its pose here; no refusal follows that would have
    // to undo it.
    if ((IsLieType(type) || type == AttachType::Sit) && IsCharacterKind(item) && !item->TakePose(type)) return false;
    const ItemData& kind = itemData();
    // Kinds with sitType 1 or 3 have a fixed seat at SitPoint. On other seats the sitter hangs on
    // the model and keeps the spot where it was put down.
    const bool sitOnPoint = kind.sitType == 1 || kind.sitType == 3;
    switch (type) {
        case AttachType::Place:
        case AttachType::LieLeftPlace:
            item->SetParent(GetPlatformPoint());
            break;
        case AttachType::PlacePoint:
            item->SetParent(GetPlacePoint());
            if (updatePosition) item->SetLocalPosition(0, kind.type == 3 ? COAT_HANGER_Y : 0);
            break;
        case AttachType::PlaceUpperPoint:
            item->SetParent(GetPlacePoint());
            // The item's origin goes one full height below the point, so an item 1.2 high gets a
            // local y of -1.2.
            if (updatePosition) item->SetLocalPosition(0, -item->GetHeight());
            break;
        case AttachType::Sit:
            item->SetParent(sitOnPoint ? GetSitPoint() : model ? model.Get() : GetTransform());
            if (updatePosition && sitOnPoint) SetPoseOffset(*item, type);
            break;
        case AttachType::LieLeft:
        case AttachType::LieRight:
        case AttachType::LieCenter:
        case AttachType::LieCenterB:
            item->SetParent(GetLiePoint());
            if (updatePosition) SetPoseOffset(*item, type);
            break;
        case AttachType::Pack:
            item->SetParent(model ? model.Get() : GetTransform());
            break;
        // The held and worn types do not touch the transform's parent here; for them only the
        // links, depth and layer below are set.
        default:
            break;
    }
    item->parentItem = this;
    // The list holds each child once, since releasing, saving and depth updates walk it.
    if (std::find(childItems.begin(), childItems.end(), item) == childItems.end()) childItems.emplace_back(item);
    if (inWater) item->InWater(true, waterHeight, true);
    item->attachType = type;
    // A new hold replaces the remembered one; otherwise the next ResetState could look for the old
    // owner again.
    item->ClearPutParent();
    const bool held = type == AttachType::LeftHandTake || type == AttachType::RightHandTake;
    depthSystem->AddChildNode(item->depthSystem.get(), depthType, held);
    // The child and everything on it take over this item's layer and map, so a whole stack is
    // saved in one place.
    SetChildItemLayer(item, archiveData->layer, archiveData->mapId);
    item->OnAttachItemComplete(updatePosition);
    // Runs after the attachment is complete because it may release items again, even the one just
    // added: an item marked dontPutOtherScene does not stay with a character in the storage box.
    // The result is still true then, so a caller should check parentItem if it matters.
    if (archiveData->layer == Scene::LAYER_STORAGE_BOX) CheckDontPutOtherSceneItem();
    return true;
}

// The base refuses every pose, so a character can sit or lie only where its own class answers
// this.
bool BaseItem::TakePose(AttachType) { return false; }

Engine::Vector2 BaseItem::PoseOffset(AttachType) const { return {0, 0}; }

void BaseItem::SetPoseOffset(BaseItem& item, AttachType type) {
    const Engine::Vector2 offset = item.PoseOffset(type);
    item.SetLocalPosition(offset.x, offset.y);
}

void BaseItem::SetChildItemLayer(BaseItem* item, int layer, int mapId) { item->SetLayer(layer, mapId); }

void BaseItem::OnAttachItemComplete(bool) {}

// Puts a child back on the scene layer and cuts the links on both sides. The item must be a child
// of this one, because its parent link is cleared without comparing. OnReleaseAttachItem comes
// last and gets the former parent, so at that point the item already counts as free.
void BaseItem::ReleaseAttachItem(BaseItem* item) {
    if (!item) return;
    Scene::Instance()->AttachItemToLayer(item, Scene::LAYER_SCENE);
    item->parentItem.Reset();
    std::erase(childItems, item);
    item->attachType = AttachType::None;
    item->OnReleaseAttachItem(this);
}

void BaseItem::OnReleaseAttachItem(BaseItem*) {}

void BaseItem::ReleaseAllAttachItems() {
    // Counts down and checks the index again, since a release can take further children out of the
    // list. If three children shrink to one during the first release, index 1 is skipped and index
    // 0 is still handled.
    for (size_t i = childItems.size(); i-- > 0;) {
        if (i < childItems.size()) ReleaseAttachItem(childItems[i].Get());
    }
}

// Searches the whole tree below this item; the item itself does not count as its own child.
bool BaseItem::ContainsChild(const BaseItem* item) const {
    for (const auto& child : childItems) {
        if (child && (child.Get() == item || child->ContainsChild(item))) return true;
    }
    return false;
}

bool BaseItem::ChildsContainCharacter() const {
    for (const auto& child : childItems) {
        if (child && (child->IsCharacter() || child->ChildsContainCharacter())) return true;
    }
    return false;
}

bool BaseItem::ParentIsCharacter() const {
    // Starts at the parent, so a character standing free answers false.
    for (BaseItem* parent = parentItem.Get(); parent; parent = parent->parentItem.Get()) {
        if (parent->IsCharacter()) return true;
    }
    return false;
}

// Only the direct parent is looked at. A marked item in a character's hand has to stay behind,
// while the same item lying in a box the character holds passes here, unless the box is marked
// too; IsGivenBackAtSave covers that case by walking up.
bool BaseItem::CheckCanPutOtherScene() const {
    return !itemData().dontPutOtherScene || !IsCharacterKind(parentItem.Get());
}

// True for the returned item and for all that hangs on it. With a spoon on a marked tray in a
// character's hand, the spoon passes its own test, the walk reaches the tray, and both are
// returned.
bool BaseItem::IsGivenBackAtSave() const {
    for (const BaseItem* item = this; item; item = item->parentItem.Get()) {
        if (!item->CheckCanPutOtherScene()) return true;
    }
    return false;
}

// Returned items are saved on the scene layer of the shown map, whatever layer and map their
// holder has, so they stay behind when the character goes elsewhere.
int BaseItem::SavedLayer() const { return IsGivenBackAtSave() ? Scene::LAYER_SCENE : archiveData->layer; }

int BaseItem::SavedMapId() const { return IsGivenBackAtSave() ? Scene::Instance()->GetMapId() : archiveData->mapId; }

// Up to the first character, unless something on the way is given back.
bool BaseItem::ParentIsCharacterAtSave() const {
    // The next item is never null, because the loop leaves when there is no parent. For a spoon on
    // a marked tray in a hand, the tray is no character and then fails the loop's test, so the
    // answer is false although a character holds the tray now.
    for (const BaseItem* item = this; item->CheckCanPutOtherScene(); item = item->parentItem.Get()) {
        const BaseItem* parent = item->parentItem.Get();
        if (!parent) return false;
        if (parent->IsCharacter()) return true;
    }
    return false;
}

// An index of 0 means that no hold is remembered; ResetState tests only that field.
void BaseItem::ClearPutParent() {
    archiveData->putParentItemIndex = 0;
    archiveData->putParentItemAttachType = 0;
    archiveData->putParentItemDepthType = 0;
}

void BaseItem::CheckDontPutOtherSceneItem() {
    // Goes backwards with a second check because releasing and dropping change the list. A
    // released child is not searched further, so what it carries comes down with it.
    for (size_t i = childItems.size(); i-- > 0;) {
        if (i >= childItems.size()) continue;
        BaseItem* child = childItems[i].Get();
        if (!child) continue;
        if (child->itemData().dontPutOtherScene && IsAnyCharacterKind(this)) {
            ReleaseAttachItem(child);
            // It stays in the place, and not in the air where the hand was.
            child->DropDown(child->GetPosition(), true);
        } else {
            child->CheckDontPutOtherSceneItem();
        }
    }
}

void BaseItem::AddCreateItem(BaseItem* item) {
    if (!item) return;
    auto& created = archiveData->createIndexs;
    // The list keeps an index once, and the created item points back by index too. Indexes survive
    // a save, where pointers would not.
    if (std::find(created.begin(), created.end(), item->GetIndex()) != created.end()) return;
    created.push_back(item->GetIndex());
    item->archiveData->createParentIndex = GetIndex();
}

void BaseItem::RemoveCreateItem(BaseItem* item) {
    if (!item) return;
    std::erase(archiveData->createIndexs, item->GetIndex());
    item->archiveData->createParentIndex = 0;
}

// Writes layer and map into the records of the whole tree, so a child never names another map than
// the item it hangs on.
void BaseItem::SetLayer(int layer, int mapId) {
    archiveData->layer = layer;
    archiveData->mapId = mapId;
    for (const auto& child : childItems) {
        if (child) child->SetLayer(layer, mapId);
    }
}

// Restores the item once its record is loaded, and the order matters: first the remembered hold,
// because the parent decides the angle and the space for local coordinates; then the angle and
// scale; then the saved place. The owner may be gone, in the storage box or unwilling, and each of
// these ends in a drop.
void BaseItem::ResetState() {
    if (archiveData->putParentItemIndex != 0) {
        BaseItem* owner = Scene::Instance()->GetItem(archiveData->putParentItemIndex);
        const bool takenBack = owner && owner->archiveData->layer != Scene::LAYER_STORAGE_BOX &&
                               owner->AttachItem(this, static_cast<DepthType>(archiveData->putParentItemDepthType),
                                                 static_cast<AttachType>(archiveData->putParentItemAttachType), true);
        // AttachItem clears these fields only when it succeeds, so they are cleared here for the
        // refused case as well.
        ClearPutParent();
        // Saved where the hand held it; without the hand it comes down like anything let go.
        if (!takenBack) DropDown(GetPosition(), true);
    }
    ResetAngle();
    if (archiveData->resetPlace) {
        SetLocalPosition(archiveData->placeX, archiveData->placeY);
        if (inWater) {
            UpdateWaterLine();
        } else {
            // placeX and placeY count from the parent while the record's x and y are world values,
            // so the move has to be carried over into the record.
            ResetArchiveDataPosition();
        }
    }
}

void BaseItem::ResetArchiveDataPosition() {
    const Engine::Vector3 position = GetPosition();
    SetArchiveDataPosition(position.x, position.y);
}

void BaseItem::ResetAllArchiveDataPosition() {
    ResetArchiveDataPosition();
    for (const auto& child : childItems) {
        if (child) child->ResetAllArchiveDataPosition();
    }
}

void BaseItem::SetArchiveDataPosition(float x, float y) {
    archiveData->x = x;
    archiveData->y = y;
}

Main::Model::Color32 BaseItem::GetBodyColor() const {
    // Answers white while the item has no record or kind, so it can be asked before Init.
    if (!archiveData || !archiveData->itemData) return {255, 255, 255, 255};
    return itemData().bodyColor;
}

void BaseItem::OnChildDoThing(BaseItem*, ChildDoThingType, BaseItem*) {}

void BaseItem::PackData(Json& object) { PackBasicData(object); }

void BaseItem::PackBasicData(Json& object) {
    const ItemArchiveData& record = *archiveData;
    // Map and layer follow the whole chain of parents, but givenBack below is about this item
    // alone. A spoon on a returned tray therefore still saves its place on the tray.
    const int mapId = SavedMapId();
    const bool givenBack = !CheckCanPutOtherScene();
    object[AttributeName::INDEX] = record.index;
    object[AttributeName::MAP_ID] = mapId;
    object[AttributeName::ID] = itemData().id;
    // The place of a returned item would be measured from the character's hand, and PackNodes
    // drops that link from the save, so it is left out.
    if (!givenBack && IsPlaceType(attachType)) {
        const Engine::Vector3 local = GetTransform()->GetLocalPosition();
        object[AttributeName::RESET_PLACE] = 1;
        object[AttributeName::PLACE_X] = ArchiveValue::F5(local.x);
        object[AttributeName::PLACE_Y] = ArchiveValue::F5(local.y);
    }
    object[AttributeName::LAYER] = SavedLayer();
    object[AttributeName::DIR_X] = record.dirX;
    // World coordinates mean something only on the map now shown. An item on another map keeps the
    // values of its record.
    const bool onShownMap = mapId == Scene::Instance()->GetMapId();
    const Engine::Vector3 world = GetPosition();
    object[AttributeName::X] = ArchiveValue::F5(onShownMap ? world.x : record.x);
    // An item with any water value saves its water height as y, since its live y moves with the
    // floating and would differ from save to save.
    if (floatValue == 0 && floatY == 0 && floatRange == 0 && waterHeight == 0) {
        object[AttributeName::Y] = ArchiveValue::F5(onShownMap ? world.y : record.y);
    } else {
        // The phase is cut to one span of pi to keep the number small: 7.0 becomes about 0.717.
        // The test below looks at the uncut value, so a phase that happens to end at 0 is still
        // written.
        const float phase = std::fmod(floatValue, std::numbers::pi_v<float>);
        if (floatValue != 0) object[AttributeName::FLOAT_VALUE] = ArchiveValue::F2(phase);
        if (floatY != 0) object[AttributeName::FLOAT_Y] = ArchiveValue::F2(floatY);
        if (floatRange != 0) object[AttributeName::FLOAT_RANGE] = ArchiveValue::F2(floatRange);
        if (waterHeight != 0) object[AttributeName::WATER_HEIGHT] = ArchiveValue::F5(waterHeight);
        object[AttributeName::Y] = ArchiveValue::F5(waterHeight);
    }
    if (record.createParentIndex != 0) object[AttributeName::CREATE_PARENT_INDEX] = record.createParentIndex;
    if (!record.createIndexs.empty()) object[AttributeName::CREATE_INDEXS] = PackUIntList(record.createIndexs);
    if (forceStand) object[AttributeName::FORCE_STAND] = true;
    // Each of the four depth lists has its own key, so a child returns to the same side and order
    // of its parent.
    if (saveChildNodesData && depthSystem) {
        PackNodes(object, AttributeName::FRONT_NODES, depthSystem->frontNodes, record.frontNodes);
        PackNodes(object, AttributeName::AHEAD_NODES, depthSystem->aheadNodes, record.aheadNodes);
        PackNodes(object, AttributeName::BEHIND_NODES, depthSystem->behindNodes, record.behindNodes);
        PackNodes(object, AttributeName::BACK_NODES, depthSystem->backNodes, record.backNodes);
    }
    // On this map a child of an elevator saves its position relative to the cabin. Other items
    // pass on what the record already held, so that a save does not lose it.
    if (mapId == ELEVATOR_MAP_ID) {
        BaseItem* parent = parentItem.Get();
        if (parent && parent->GetScriptType() == ItemScriptTypeConst::ELEVATOR) {
            const Engine::Vector3 local = GetTransform()->GetLocalPosition();
            object[AttributeName::LOCAL_X] = ArchiveValue::F5(local.x);
            object[AttributeName::LOCAL_Y] = ArchiveValue::F5(local.y);
        } else {
            object[AttributeName::LOCAL_X] = record.localX;
            object[AttributeName::LOCAL_Y] = record.localY;
        }
    }
    // givenBack implies a character as parent, so PackPutParent can use parentItem without a
    // check.
    if (givenBack) PackPutParent(object);
}

// The hold a character gives back at the save, for ResetState to restore on the next visit.
void BaseItem::PackPutParent(Json& object) const {
    object[AttributeName::PUT_PARENT_ITEM_INDEX] = parentItem->GetIndex();
    object[AttributeName::PUT_PARENT_ITEM_ATTACH_TYPE] = static_cast<int>(attachType);
    object[AttributeName::PUT_PARENT_ITEM_DEPTH_TYPE] = static_cast<int>(depthSystem->depthType);
}

std::string BaseItem::PackUIntList(const std::vector<std::uint32_t>& list) { return ArchiveValue::JoinUInt(list); }

BaseItem::ArchivePtr BaseItem::UnpackData(const Json& object, const ItemData* itemData) {
    return UnpackData(RecordFields::Of(object), itemData);
}

// Builds a record from saved fields; the kind must not be null. It is stored first because
// UnpackKindData chooses the extra fields by its script type.
BaseItem::ArchivePtr BaseItem::UnpackData(const RecordFields& fields, const ItemData* itemData) {
    using Value = ArchiveValue;
    auto record = std::make_shared<ItemArchiveData>();
    ItemArchiveData& r = *record;
    r.itemData = itemData;
    r.index = Value::ReadIndex(fields.Get(AttributeName::INDEX));
    r.mapId = Value::ReadInt(fields.Get(AttributeName::MAP_ID));
    r.x = Value::ReadFloat(fields.Get(AttributeName::X));
    r.y = Value::ReadFloat(fields.Get(AttributeName::Y));
    r.resetPlace = Value::ReadOne(fields.Get(AttributeName::RESET_PLACE));
    r.placeX = Value::ReadFloat(fields.Get(AttributeName::PLACE_X));
    r.placeY = Value::ReadFloat(fields.Get(AttributeName::PLACE_Y));
    // Saved text can hold any number, so the layer is forced into 0 to 255: 300 becomes 255 and -4
    // becomes 0.
    r.layer = std::clamp(Value::ReadInt(fields.Get(AttributeName::LAYER)), 0, 255);
    r.dirX = Value::ReadInt(fields.Get(AttributeName::DIR_X));
    r.createParentIndex = Value::ReadIndex(fields.Get(AttributeName::CREATE_PARENT_INDEX));
    r.floatValue = Value::ReadFloat(fields.Get(AttributeName::FLOAT_VALUE));
    r.floatY = Value::ReadFloat(fields.Get(AttributeName::FLOAT_Y));
    r.floatRange = Value::ReadFloat(fields.Get(AttributeName::FLOAT_RANGE));
    r.waterHeight = Value::ReadFloat(fields.Get(AttributeName::WATER_HEIGHT));
    r.state = Value::ReadInt(fields.Get(AttributeName::STATE));
    r.createIndexs = Value::ReadUIntList(fields.Get(AttributeName::CREATE_INDEXS));
    r.forceStand = Value::ReadBool(fields.Get(AttributeName::FORCE_STAND));
    r.frontNodes = Value::ReadNodes(fields.Get(AttributeName::FRONT_NODES));
    r.aheadNodes = Value::ReadNodes(fields.Get(AttributeName::AHEAD_NODES));
    r.behindNodes = Value::ReadNodes(fields.Get(AttributeName::BEHIND_NODES));
    r.backNodes = Value::ReadNodes(fields.Get(AttributeName::BACK_NODES));
    r.localX = Value::ReadFloat(fields.Get(AttributeName::LOCAL_X));
    r.localY = Value::ReadFloat(fields.Get(AttributeName::LOCAL_Y));
    r.putParentItemIndex = Value::ReadIndex(fields.Get(AttributeName::PUT_PARENT_ITEM_INDEX));
    r.putParentItemAttachType = Value::ReadInt(fields.Get(AttributeName::PUT_PARENT_ITEM_ATTACH_TYPE));
    r.putParentItemDepthType = Value::ReadInt(fields.Get(AttributeName::PUT_PARENT_ITEM_DEPTH_TYPE));
    UnpackKindData(fields, r);
    return record;
}

// Reads the fields that only some script types have. A field a type saves but does not list here
// is lost on the next load, so saving and reading have to be changed together.
void BaseItem::UnpackKindData(const RecordFields& fields, ItemArchiveData& r) {
    using Value = ArchiveValue;
    const auto color = [&](const char* red, const char* green, const char* blue) {
        // Alpha is not read from the save; each colour comes back fully opaque.
        return Main::Model::Color32{Value::ReadColorChannel(fields.Get(red)),
                                    Value::ReadColorChannel(fields.Get(green)),
                                    Value::ReadColorChannel(fields.Get(blue)), 255};
    };
    const auto bodyColor = [&] {
        return color(AttributeName::BODY_COLOR_R, AttributeName::BODY_COLOR_G, AttributeName::BODY_COLOR_B);
    };
    const auto ownColor = [&] { return color(AttributeName::COLOR_R, AttributeName::COLOR_G, AttributeName::COLOR_B); };
    const auto faceIds = [&] {
        r.headId = Value::ReadInt(fields.Get(AttributeName::HEAD_ID));
        r.bodyId = Value::ReadInt(fields.Get(AttributeName::BODY_ID));
        r.topsId = Value::ReadInt(fields.Get(AttributeName::TOPS_ID));
        r.browId = Value::ReadInt(fields.Get(AttributeName::BROW_ID));
        r.eyeId = Value::ReadInt(fields.Get(AttributeName::EYE_ID));
        r.noseId = Value::ReadInt(fields.Get(AttributeName::NOSE_ID));
        r.mouthId = Value::ReadInt(fields.Get(AttributeName::MOUTH_ID));
        r.featureId = Value::ReadInt(fields.Get(AttributeName::FEATURE_ID));
    };
    switch (r.itemData->scriptType) {
        case ItemScriptTypeConst::CHARACTER:
            r.intParam1 = Value::ReadInt(fields.Get(AttributeName::INT_PARAM_1));
            faceIds();
            r.hairId = Value::ReadInt(fields.Get(AttributeName::HAIR_ID));
            r.topsIconId = Value::ReadInt(fields.Get(AttributeName::TOPS_ICON_ID));
            r.pantsId = Value::ReadInt(fields.Get(AttributeName::PANTS_ID));
            r.shoesId = Value::ReadInt(fields.Get(AttributeName::SHOES_ID));
            r.hairColor = color(AttributeName::HAIR_COLOR_R, AttributeName::HAIR_COLOR_G, AttributeName::HAIR_COLOR_B);
            r.bodyColor = bodyColor();
            r.color = ownColor();
            r.mapX = Value::ReadFloat(fields.Get(AttributeName::MAP_X));
            r.mapY = Value::ReadFloat(fields.Get(AttributeName::MAP_Y));
            break;
        case ItemScriptTypeConst::BABY:
            r.intParam1 = Value::ReadInt(fields.Get(AttributeName::INT_PARAM_1));
            faceIds();
            r.bodyColor = bodyColor();
            r.color = ownColor();
            break;
        case ItemScriptTypeConst::PAINT_BOARD:
            r.pixels = Value::ReadText(fields.Get(AttributeName::PIXELS));
            r.color = ownColor();
            break;
        case ItemScriptTypeConst::CLOTHING:
            r.topsIconId = Value::ReadInt(fields.Get(AttributeName::TOPS_ICON_ID));
            break;
        case ItemScriptTypeConst::PUSH_PULL_CABINET:
        case ItemScriptTypeConst::ROTATE_ITEM:
            r.intParam1 = Value::ReadInt(fields.Get(AttributeName::INT_PARAM_1));
            r.intParam2 = Value::ReadInt(fields.Get(AttributeName::INT_PARAM_2));
            break;
        case ItemScriptTypeConst::FOOD:
            r.bodyColor = bodyColor();
            break;
        case ItemScriptTypeConst::CUP:
            r.floatParam1 = Value::ReadFloat(fields.Get(AttributeName::FLOAT_PARAM_1));
            r.bodyColor = bodyColor();
            break;
        case ItemScriptTypeConst::COLOURLESS_CUP:
        case ItemScriptTypeConst::DRAG_HORIZONTAL_MOVE:
            r.floatParam1 = Value::ReadFloat(fields.Get(AttributeName::FLOAT_PARAM_1));
            break;
        case ItemScriptTypeConst::TREASURE_KEY:
            r.intList = Value::ReadIntList(fields.Get(AttributeName::INT_LIST));
            break;
        case ItemScriptTypeConst::TREASURE_KEY_BOX:
        case ItemScriptTypeConst::ANIMAL_B:
            r.intParam1 = Value::ReadInt(fields.Get(AttributeName::INT_PARAM_1));
            break;
        case ItemScriptTypeConst::ITEM_CREATOR_C:
            r.stringParam = Value::ReadText(fields.Get(AttributeName::STRING_PARAM));
            break;
        default:
            break;
    }
}

std::vector<BaseItem::ChildNodeData> BaseItem::UnpackNodeData(const std::string& text) {
    return ArchiveValue::ParseNodes(text);
}

// Makes the record of a new item from its kind's defaults, the counterpart of UnpackData. Index
// and map are not set here. Script types outside the switch keep the record's own defaults for the
// extra fields.
BaseItem::ArchivePtr BaseItem::CreateBasicData(const ItemData* itemData, int layer, float x, float y, bool) {
    auto record = std::make_shared<ItemArchiveData>();
    ItemArchiveData& r = *record;
    const ItemData& kind = *itemData;
    r.itemData = itemData;
    r.x = x;
    r.y = y;
    r.layer = layer;
    r.dirX = kind.dirX;
    r.forceStand = kind.forceStand;
    r.state = kind.state;
    // All three values start at the same height, so a kind with floatWaterHeight 1.5 gets 1.5 in
    // each. InitData takes the water values over only if they are not 0.
    if (kind.floatType == FLOAT_STATIC_IN_WATER) r.waterHeight = r.floatY = r.waterY = kind.floatWaterHeight;
    const auto faceIds = [&] {
        r.headId = kind.headId;
        r.bodyId = kind.bodyId;
        r.topsId = kind.topsId;
        r.browId = kind.browId;
        r.eyeId = kind.eyeId;
        r.noseId = kind.noseId;
        r.mouthId = kind.mouthId;
        r.featureId = kind.featureId;
        r.bodyColor = kind.bodyColor;
    };
    const auto startFill = [&] {
        // The first entry of the kind's list is the starting amount; a missing or empty list
        // leaves the default, and text that is no number gives 0.
        if (kind.parmsVal && !kind.parmsVal->empty()) {
            r.floatParam1 = Main::Model::ArchiveValue::ParseFloatOr((*kind.parmsVal)[0], 0);
        }
    };
    switch (kind.scriptType) {
        case ItemScriptTypeConst::CHARACTER:
            faceIds();
            r.hairId = kind.hairId;
            r.topsIconId = kind.topsIconId;
            r.pantsId = kind.pantsId;
            r.shoesId = kind.shoesId;
            r.hairColor = kind.hairColor;
            r.mapX = x;
            r.mapY = y;
            break;
        case ItemScriptTypeConst::BABY:
            faceIds();
            break;
        case ItemScriptTypeConst::PAINT_BOARD:
            r.color = kind.color;
            break;
        case ItemScriptTypeConst::CLOTHING:
            r.topsIconId = kind.topsIconId;
            break;
        case ItemScriptTypeConst::PUSH_PULL_CABINET:
            r.intParam1 = 0;
            r.intParam2 = 1;
            break;
        case ItemScriptTypeConst::CUP:
            r.bodyColor = kind.bodyColor;
            startFill();
            break;
        case ItemScriptTypeConst::COLOURLESS_CUP:
            startFill();
            break;
        default:
            break;
    }
    return record;
}

void BaseItem::DestroySelf() {
    // A dragged item's zones hear it leave while it is still whole.
    ClearColls();
    // The parent lets go first, which puts the item on the scene layer. Only then does the depth
    // node leave its parent, so that no depth list still points to the item when its object is
    // destroyed.
    if (BaseItem* parent = parentItem.Get()) parent->ReleaseAttachItem(this);
    if (depthSystem) depthSystem->RemoveFromParent();
    isDrag = false;
    Engine::Destroy(GetGameObject());
}

Engine::Ref<Manager::AudioPlayer> BaseItem::GetAudioPlayer(bool is3DAudio) {
    // Made on first use and then shared, so is3DAudio counts only in the call that creates the
    // player.
    if (!audioPlayer) audioPlayer = Manager::AudioManager::Instance()->CreateAudioPlayer(GetTransform(), is3DAudio);
    return audioPlayer;
}

void BaseItem::RemoveAudioPlayer() {
    if (!audioPlayer) return;
    Manager::AudioManager::Instance()->RemoveAudio(audioPlayer);
    // Emptied after the removal, so the next GetAudioPlayer makes a new player.
    audioPlayer.Reset();
}

float BaseItem::GetRecordY() const { return archiveData ? archiveData->y : 0; }

// Moves what must cover the item in front of its children, then does the same for each child.
// frontThickness has to be up to date before the call.
void BaseItem::UpdateFrontDepth() {
    if (frontMask) {
        const Engine::Vector3 local = frontMask->GetLocalPosition();
        // With a frontThickness of 0.002 the mask goes to a local z of -0.0025, in front of
        // everything held there.
        frontMask->SetLocalPosition({local.x, local.y, -MASK_DEPTH - depthSystem->frontThickness});
    }
    if (waterLine) {
        const Engine::Vector3 line = waterLine->GetPosition();
        // Counted in world z: an item at 1.0 with a frontThickness of 0.002 gets its water line at
        // 0.9973. The gap of 0.0007 is wider than the mask's 0.0005, so on an unscaled item the
        // line lies in front of the mask.
        const float z = GetPosition().z - depthSystem->frontThickness - Const::ZAxisConst::ITEM_WATER_GAP;
        waterLine->SetPosition({line.x, line.y, z});
    }
    for (const auto& child : childItems) {
        if (child) child->UpdateFrontDepth();
    }
}

void BaseItem::UpdateBackDepth() {
    if (backMask) {
        // The back part of something worn on head, face or body has to go behind the wearer and
        // not just behind the item, so the wearer's depth is used. With the wearer at z 1.0 and a
        // backThickness of 0.003 it lands at 1.0035. The value is set in world space because it
        // may come from another item.
        const bool worn =
            attachType == AttachType::PutHead || attachType == AttachType::PutFace || attachType == AttachType::PutBody;
        BaseItem* parent = parentItem.Get();
        const BaseItem& owner = worn && parent ? *parent : *this;
        const float z = owner.GetTransform()->GetPosition().z + owner.depthSystem->backThickness + MASK_DEPTH;
        const Engine::Vector3 world = backMask->GetPosition();
        backMask->SetPosition({world.x, world.y, z});
    }
    for (const auto& child : childItems) {
        if (child) child->UpdateBackDepth();
    }
}

void BaseItem::OnDestroyed() {
    RemoveAudioPlayer();
    RemoveWaterLine();
}

}  // namespace Game::Component
