/*
 * Builds the garment kinds, their model trees and their sprite lists, and offers helpers that
 * place garments and look into them. The constructor fills the tables for kinds, models and rows
 * first; BuildGarments then creates the scene from them, so additions by a derived fixture belong
 * in its constructor. Pieces are found by node path, which ties PieceAt to the trees made by the
 * functions at the top. DropOnZone skips finger and physics by handing a garment the contact that
 * ZoneContact finds.
 */
#include "tests/game/items/character/GarmentTestWorld.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/main/model/SceneModel.h"

namespace TestSupport {

using Game::Component::ColliderData;
using Game::Component::ItemComponentTrigger;
using Game::Const::ItemScriptTypeConst;
using Game::Const::ItemTypeConst;

namespace {

using Json = nlohmann::ordered_json;

constexpr float GARMENT_HEIGHT = 0.4f;
// Garments hang on hooks.
constexpr int HANGING_PLACE_TYPE = 3;

// A node whose child "Sprite" shows the template sprite.
Json Piece(const std::string& name, const std::vector<Json>& children = {}) {
    const Json sprite = {
        {"name", "Sprite"},
        {"components",
         {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", GarmentTestWorld::TEMPLATE_SPRITE}}}}}}}}};
    // Json::array keeps this an array even with a single element; a bare brace list around one
    // object can be taken as a copy of that object. The sprite comes first and nested pieces
    // follow as its siblings, which gives paths such as "Tops/Back/Sprite".
    Json list = Json::array({sprite});
    for (const Json& child : children) list.push_back(child);
    return {{"name", name}, {"children", list}};
}

// A node with no sprite of its own, there only as a step in a path.
Json Holder(const std::string& name, const std::vector<Json>& children) {
    return {{"name", name}, {"children", children}};
}

// The lower part hangs inside the upper one, so an arm gives "LeftHand/UpperArm/Clothing" and
// "LeftHand/UpperArm/LowerArm/Clothing".
Json Limb(const std::string& name, const std::string& upper, const std::string& lower) {
    return Holder(name, {Holder(upper, {Piece("Clothing"), Holder(lower, {Piece("Clothing")})})});
}

// The unfolded garment, hidden until it is first needed: every piece a top, pants or an outfit draws.
Json ClothesBody() {
    return {{"name", "Body"},
            {"active", false},
            {"children",
             {Piece("Tops", {Piece("Back"), Piece("Icon")}), Piece("Pants", {Piece("Back")}),
              Limb("LeftHand", "UpperArm", "LowerArm"), Limb("RightHand", "UpperArm", "LowerArm"),
              Limb("LeftLeg", "UpperLeg", "LowerLeg"), Limb("RightLeg", "UpperLeg", "LowerLeg")}}};
}

// The renderer has no sprite at first; the folded look fills it from the model's icon list.
const Json ICON = {{"name", "Icon"}, {"components", {{{"type", "SpriteRenderer"}}}}};
// The asset name is the same for every model, while modelSpriteLists gives each model its own
// "icons" sprites.
const Json ICON_LIST = {{"type", "SpriteAssets"}, {"fields", {{"data", {{"asset", "icons"}}}}}};

}  // namespace

// Number 7 has a kind but no row, for tests of an unknown number. Outfits keep their number in
// topsId, and shoes and outfits get item type 0 because only tops and pants are given a type here.
GarmentTestWorld::GarmentTestWorld() {
    for (const auto& [id, number] : std::vector<std::pair<std::string, int>>{
             {"tops1", 1}, {"tops2", 2}, {"tops54", 54}, {"tops55", 55}, {"tops7", 7}}) {
        AddGarmentKind(id, ItemScriptTypeConst::CLOTHING, "tops", ItemTypeConst::TOPS).topsId = number;
    }
    for (int number : {1, 2}) {
        const std::string n = std::to_string(number);
        AddGarmentKind("pants" + n, ItemScriptTypeConst::CLOTHING, "pants", ItemTypeConst::PANTS).pantsId = number;
        AddGarmentKind("shoes" + n, ItemScriptTypeConst::SHOES, "shoes", 0).shoesId = number;
        AddGarmentKind("outfit" + n, ItemScriptTypeConst::CHILD_CLOTHING, "outfit", 0).topsId = number;
    }
    // A top that is also a platform: it accepts every place type, and its model gets a platform
    // area. It has a model of its own so that ordinary tops do not become platforms.
    ItemData& stack = AddGarmentKind("stack", ItemScriptTypeConst::CLOTHING, "stack", ItemTypeConst::TOPS);
    stack.topsId = 2;
    stack.canPlaceTypes = std::vector<int>{BaseItem::PLACE_TYPE_ALL};
    for (const char* model : {"tops", "pants", "outfit", "stack"}) {
        modelChildren[model] = Json::array({ICON, ClothesBody()});
        modelComponents[model] = Json::array({ICON_LIST});
    }
    // This has to follow the loop, which assigns the whole child list and would overwrite an area
    // added earlier.
    modelChildren["stack"].push_back(PlatformArea(0.2f, 0.5f));
    modelSpriteLists["stack"] = {{"icons", {"2"}}, {"pieces", {TEMPLATE_SPRITE}}};
    modelSpriteLists["tops"] = {{"icons", {"1", "2", "54"}}, {"pieces", {TEMPLATE_SPRITE}}};
    modelSpriteLists["pants"] = {{"icons", {"1", "2"}}, {"pieces", {TEMPLATE_SPRITE}}};
    modelSpriteLists["outfit"] = {{"icons", {"1", "2"}}, {"pieces", {TEMPLATE_SPRITE}}};
    modelChildren["shoes"] = Json::array({Holder("Body", {Piece("Left"), Piece("Right")})});
    modelSpriteLists["shoes"] = {{"pieces", {TEMPLATE_SPRITE}}};

    ItemData& hook = AddKind("hook", 0, "hook", 1);
    hook.type = ItemTypeConst::HANGER;
    // The hook takes only the place type that AddGarmentKind gives to garments, and this match is
    // what lets them hang on it.
    hook.canPlaceTypes = std::vector<int>{HANGING_PLACE_TYPE};
    hook.placeAttachType = 1;
    modelChildren["hook"] = Json::array({PlatformArea(0.3f, 1, true)});

    // The tops that strip the legs, and the second pants, drawn with sprites the lists hold.
    for (const char* number : {"54", "55"}) {
        tops.push_back({number, 0, "tops2", 0.5f, 0.5f, "", 0, 0, "", 0, 0, "", 0, 0, "", 0, 0, "", 0, 0});
    }
    pants.push_back({"2", 0, "pants1", 0.6f, 0.6f, "", 0, 0, "", 0, 0, "", 0, 0, "", 0, 0, "", 0, 0});
}

// Sets what garments have in common and returns the kind, so that the caller can add the number of
// its tops, pants or shoes. Without canDrag a finger could not carry the item.
GarmentTestWorld::ItemData& GarmentTestWorld::AddGarmentKind(const std::string& id, int scriptType,
                                                             const std::string& model, int type) {
    ItemData& kind = AddKind(id, scriptType, model, GARMENT_HEIGHT);
    kind.type = type;
    kind.canDrag = true;
    kind.placeType = HANGING_PLACE_TYPE;
    return kind;
}

void GarmentTestWorld::BuildGarments(const Json& placements) {
    // A fatal failure in the build ends this function too, so input and the removal list are not
    // set up on a broken scene. The list is created last and starts empty once the placements
    // stand.
    ASSERT_NO_FATAL_FAILURE(BuildCharacters(placements));
    TakeInput();
    removals.emplace();
}

// The change runs after the map id is set and before the item exists, so it can override any field
// of the record. An empty function is skipped, and kindId must name a registered kind.
GarmentTestWorld::BaseItem* GarmentTestWorld::AddRecord(const std::string& kindId, float x, float y,
                                                        const std::function<void(ItemArchiveData&)>& change) {
    const ItemData* kind = Game::Main::Model::SceneModel::Instance()->GetItemData(kindId);
    auto record = BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, false);
    record->mapId = GetScene()->GetMapId();
    if (change) change(*record);
    return GetScene()->InitItem(record, false, false);
}

// Walks the model's tree with an explicit stack and returns the first zone of the type, paired
// with the box collider on the same node. If there is none, the test is marked as failed and the
// caller gets a contact with null members.
ColliderData GarmentTestWorld::ZoneContact(const CharacterItem* character, ZoneType type) {
    std::vector<Engine::Transform*> nodes = {character->model.Get()};
    while (!nodes.empty()) {
        Engine::Transform* node = nodes.back();
        nodes.pop_back();
        auto* zone = node->GetGameObject()->GetComponent<ItemComponentTrigger>();
        if (zone && zone->type == type) return {node->GetGameObject()->GetComponent<Engine::BoxCollider2D>(), zone};
        for (Engine::Transform* child : node->Children()) nodes.push_back(child);
    }
    ADD_FAILURE() << "the character has no zone of the type";
    return {nullptr, static_cast<ItemComponentTrigger*>(nullptr)};
}

// The contact counts wherever the garment is, but its position can still matter to the result, as
// the shoes' height does. CheckColls acts on the list, so the contact must be added first.
void GarmentTestWorld::DropOnZone(BaseItem* garment, const CharacterItem* character, ZoneType type) {
    garment->itemCompColls.push_back(ZoneContact(character, type));
    garment->CheckColls();
}

std::vector<GarmentTestWorld::BaseItem*> GarmentTestWorld::Loose(const std::string& kindId) const {
    std::vector<BaseItem*> found;
    for (BaseItem* item : LiveItems()) {
        if (item->itemData().id == kindId && !item->parentItem) found.push_back(item);
    }
    // Sorting by index makes the order independent of how the live items are listed.
    std::ranges::sort(found, {}, [](const BaseItem* item) { return item->GetIndex(); });
    return found;
}

std::vector<Engine::Vector3> GarmentTestWorld::ShownEffects(const std::string& name) {
    std::vector<Engine::Vector3> shown;
    // Only root objects are looked at, so an effect placed under another node is not found.
    // Several active ones with the same name give one position each.
    for (const Engine::GameObject* object : Engine::World::Current().Roots()) {
        if (object->GetName() == name && object->IsActiveSelf()) shown.push_back(object->GetTransform()->GetPosition());
    }
    return shown;
}

Engine::SpriteRenderer* GarmentTestWorld::PieceAt(const BaseItem* garment, const std::string& path) {
    // The path starts below "Body" and leaves out the final "Sprite" node, so "Tops" reads
    // "Body/Tops/Sprite". An unknown path gives null.
    Engine::Transform* node = garment->model->Find("Body/" + path + "/Sprite");
    return node ? node->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

}  // namespace TestSupport
