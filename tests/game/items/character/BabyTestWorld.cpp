/*
 * Sets up the kinds of item that the baby tests place and gives those tests shortcuts to them. The
 * constructor registers the kinds together with the model trees, sprites and place types they
 * need, so it has to run before BuildBabyScene creates items from placements. Small JSON builders
 * describe the colliders, areas and surfaces, with heights given from the item's origin. The
 * contact helpers build the pairs that a test puts into an item's contact lists.
 */
#include "tests/game/items/character/BabyTestWorld.h"

#include "engine/scene/GameObject.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/managers/AssetBundleManager.h"

namespace TestSupport {

using Game::Const::ItemScriptTypeConst;

namespace {

using Json = nlohmann::ordered_json;

// Named in three places that must agree: the bundle written, the dependency of the garment prefab
// and the asset reference in its SpriteAssets.
constexpr const char* ICON_SPRITES = "assets/sprite/babyicons";
constexpr float SEAT_HEIGHT = 1;
constexpr float BED_HEIGHT = 0.6f;
// A lie type that lays no grown-up or child down.
constexpr std::uint8_t BABY_LIE_TYPE = 5;
// The hook and the shelf list this value in canPlaceTypes and the garments carry it as placeType;
// they fit together only while the two match.
constexpr int HANGING_THINGS = 3;

// The areas that notice items are triggers; the surfaces that items rest on are not.
Json Box(float width, float height, bool trigger) {
    return {{"type", "BoxCollider2D"}, {"fields", {{"size", {width, height}}, {"isTrigger", trigger}}}};
}

// A child of "Model" at a height above the item's origin.
Json Above(const std::string& name, float y, float modelHeight) {
    // "Model" sits half its height above the origin, so that half is taken off: a sit point at 0.8
    // in a model 1 high gets the local y 0.3. The height must be the one given to AddKind.
    return {{"name", name}, {"transform", {{"position", {0, y - modelHeight / 2, 0}}}}};
}

// The box is 0.1 thick and centred on y, so things rest at y + 0.05. The layer marks it as a
// platform surface.
Json Surface(const std::string& name, float y, float modelHeight, float width) {
    Json surface = Above(name, y, modelHeight);
    surface["layer"] = Game::Component::BaseItem::PHYSICS_LAYER_PLATFORM_SURFACE;
    surface["components"] = Json::array({Box(width, 0.1f, false)});
    return surface;
}

Json Area(float modelHeight) {
    Json area = Above("Platform", modelHeight, modelHeight);
    area["components"] = Json::array({Box(2, 0.6f, true)});
    return area;
}

}  // namespace

BabyTestWorld::BabyTestWorld() {
    for (const auto& [id, canDrag] : {std::pair{"baby", true}, std::pair{"sleepy", false}}) {
        ItemData& baby = AddKind(id, ItemScriptTypeConst::BABY, "baby", 1);
        baby.canDrag = canDrag;
        baby.canTouch = true;
        baby.headId = baby.bodyId = baby.topsId = 1;
        baby.browId = baby.eyeId = baby.noseId = baby.mouthId = baby.featureId = 1;
        baby.bodyColor = BODY_COLOR;
    }
    // Both kinds use the model "baby", so one tree serves them; they differ in canDrag alone.
    modelChildren["baby"] = Json::array({BabyTree()});
    AddRows(Game::Manager::AssetBundleManager::BABY_RES_PREFIX);

    for (const auto& [id, sitType] :
         {std::pair{"perch", 1}, std::pair{"stool", 3}, std::pair{"bench", 2}, std::pair{"pouf", 0}}) {
        ItemData& seat = AddKind(id, 0, id, SEAT_HEIGHT);
        seat.canSit = true;
        seat.sitType = static_cast<std::uint8_t>(sitType);
        // "pouf" gets a sit point too, though its sit type is 0, so a test can tell that the
        // surface is used and not the point.
        modelChildren[id] = Json::array({Above("SitPoint", SIT_POINT_Y, SEAT_HEIGHT)});
    }
    for (const char* id : {"bench", "pouf"})
        modelChildren[id].push_back(Surface("Seat", BENCH_SURFACE_Y, SEAT_HEIGHT, 2));

    // The numbers are spelled as std::uint8_t because all tuples in the braces must have one and
    // the same type for the list to be deduced.
    for (const auto& [id, script, lieType] : {std::tuple{"cot", ItemScriptTypeConst::BABY_BED, BABY_LIE_TYPE},
                                              std::tuple{"flatcot", ItemScriptTypeConst::BABY_BED, std::uint8_t{0}},
                                              std::tuple{"highcot", ItemScriptTypeConst::BABY_BED, BABY_LIE_TYPE},
                                              std::tuple{"bed", ItemScriptTypeConst::DEAULT, std::uint8_t{1}}}) {
        AddKind(id, script, id, BED_HEIGHT).lieType = lieType;
        modelChildren[id] = Json::array({Area(BED_HEIGHT), Surface("Mattress", MATTRESS_Y, BED_HEIGHT, 1.6f),
                                         Above("LiePoint", MATTRESS_Y, BED_HEIGHT)});
    }
    // Set after the loop, once the kind exists. The fixture hangs this cot at height 5, so a baby
    // let go at 3 comes from below and is refused.
    Kind("highcot").onlyAboveCanPlace = true;

    bundles.WriteSpriteBundle(ICON_SPRITES, {{"icons", {"1", "2"}}});
    for (int tops : {1, 2}) {
        ItemData& garment =
            AddKind("babytops" + std::to_string(tops), ItemScriptTypeConst::BABY_CLOTHING, "babytops", 0.4f);
        garment.canDrag = true;
        // The number in the kind's id, its topsId and the name of its icon sprite go together:
        // "babytops2" has tops 2 and icon "2".
        garment.topsId = tops;
    }
    bundleDependencies["prefabs/model/babytops"] = {ICON_SPRITES};
    rootComponents["babytops"] = Json::array(
        {{{"type", "SpriteAssets"}, {"fields", {{"data", {{"asset", std::string(ICON_SPRITES) + "#icons"}}}}}}});
    const Json sprite = {{"name", "Sprite"}, {"components", Json::array({{{"type", "SpriteRenderer"}}})}};
    // "Body" starts inactive, so at first the garment shows its folded icon and not the worn
    // shape.
    modelChildren["babytops"] =
        Json::array({{{"name", "Icon"}, {"components", Json::array({{{"type", "SpriteRenderer"}}})}},
                     {{"name", "Body"}, {"active", false}, {"children", Json::array({sprite})}}});

    ItemData& hook = AddKind("hook", 0, "hook", 0.3f);
    hook.type = Game::Const::ItemTypeConst::HANGER;
    hook.canPlaceTypes = std::vector<int>{HANGING_THINGS};
    hook.placeAttachType = 1;
    // "Point" is given no position, so it lies at the middle of the area, at HOOK_POINT_Y above
    // the origin.
    Json area = Above("Platform", HOOK_POINT_Y, 0.3f);
    area["components"] = Json::array({Box(1, 1, true)});
    area["children"] = Json::array({{{"name", "Point"}}});
    modelChildren["hook"] = Json::array({area});
    // At twice SHELF_Y high, the model's middle is at SHELF_Y, which makes the local height of the
    // board 0.4 - 0.4 = 0.
    ItemData& shelf = AddKind("shelf", 0, "shelf", SHELF_Y * 2);
    shelf.canPlaceTypes = std::vector<int>{HANGING_THINGS};
    Json board = Above("Platform", SHELF_Y, SHELF_Y * 2);
    board["components"] = Json::array({Box(2, 0.6f, true)});
    board["children"] = Json::array({{{"name", "Surface"}, {"components", Json::array({Box(2, 0.1f, false)})}}});
    modelChildren["shelf"] = Json::array({board});
    for (const char* garment : {"babytops1", "babytops2"}) Kind(garment).placeType = HANGING_THINGS;
}

void BabyTestWorld::BuildBabyScene(const Json& placements) {
    // A fatal failure while building returns from here, before the input and the removals are
    // hooked up to a scene that is not complete.
    ASSERT_NO_FATAL_FAILURE(BuildCharacters(placements));
    TakeInput();
    removals.emplace();
}

// Null when the item of that kind is not a baby, so it can be asserted on.
BabyTestWorld::BabyItem* BabyTestWorld::Baby(const std::string& kindId) const {
    return dynamic_cast<BabyItem*>(ItemOfKind(kindId));
}

BabyTestWorld::BabyClothingItem* BabyTestWorld::Garment(const std::string& kindId) const {
    return dynamic_cast<BabyClothingItem*>(ItemOfKind(kindId));
}

BabyTestWorld::ColliderData BabyTestWorld::ModelContact(BaseItem* other) { return {other->coll.Get(), other}; }

// The contact of a zone names the trigger component as its other side, where ModelContact names
// the item. The path starts below the owner's model and must exist, as the node is used unchecked.
BabyTestWorld::ColliderData BabyTestWorld::ZoneContact(Game::Component::CharacterItem* owner, const std::string& path) {
    Engine::GameObject* node = owner->model->Find(path)->GetGameObject();
    return {node->GetComponent<Engine::BoxCollider2D>(), node->GetComponent<Game::Component::ItemComponentTrigger>()};
}

// Names make a failed comparison readable. Without a default label the compiler can warn when a
// state is added and not handled here.
std::string BabyTestWorld::FaceState(const Game::Component::CharacterItem* character) {
    using State = Game::Component::Character::Face::State;
    switch (character->face->state) {
        case State::Default:
            return "default";
        case State::Blink:
            return "blink";
        case State::Eat:
            return "eat";
        case State::Sleep:
            return "sleep";
        case State::Happy:
            return "happy";
    }
    return "";
}

}  // namespace TestSupport
