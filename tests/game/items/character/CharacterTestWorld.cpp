/*
 * Builds the world the character tests run in: model trees as JSON, data rows for parts and
 * clothes, and a made-up sprite for the names those rows use. The constructor only fills the
 * fixture's lists. BuildCharacters later starts the game, sorts the sprites into the asset
 * manager's lists by name prefix and builds the scene. Names tie it all together: a row names its
 * sprite, and the node names in the trees form the paths that RendererAt looks up.
 */
#include "tests/game/items/character/CharacterTestWorld.h"

#include "engine/scene/GameObject.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace TestSupport {

using Game::Component::Character::CharacterType;
using Game::Main::Model::BodyData;
using Game::Main::Model::PantsData;
using Game::Main::Model::ShoesData;
using Game::Main::Model::TopsData;
using Game::Manager::AssetBundleManager;

namespace {

using Json = nlohmann::ordered_json;

const std::string CHILD = AssetBundleManager::CHILD_RES_PREFIX;
const std::string BABY = AssetBundleManager::BABY_RES_PREFIX;

// Nested braces turn into an object when each element is a pair led by a string, and into an array
// otherwise, so size becomes [0.3, 0.3] inside the object fields.
const Json COLLIDER = {{"type", "BoxCollider2D"}, {"fields", {{"size", {0.3, 0.3}}}}};

using Children = std::vector<Json>;

Json Node(const std::string& name, const Children& children = {}, bool collider = false) {
    // Starting from explicit arrays keeps children and components as empty lists when nothing is
    // added; a default JSON value would be null.
    Json list = Json::array();
    for (const Json& child : children) list.push_back(child);
    Json components = Json::array();
    if (collider) components.push_back(COLLIDER);
    return {{"name", name},
            {"transform", {{"position", {0, 0, CharacterTestWorld::TEMPLATE_Z}}}},
            {"components", components},
            {"children", list}};
}

// A node with its child "Sprite".
Json Part(const std::string& name, const Children& children = {}, bool collider = false) {
    // The renderer sits on this child and not on the named node, which is why RendererAt adds
    // "/Sprite" to its path. The collider goes on the named node itself.
    Json sprite = Node("Sprite");
    const Json renderer = {{"type", "SpriteRenderer"}};
    sprite["components"].push_back(renderer);
    Children all = {sprite};
    all.insert(all.end(), children.begin(), children.end());
    return Node(name, all, collider);
}

// Index 1 is y. The node must come from Node or Part, which write the position array.
void SetY(Json& node, float y) { node["transform"]["position"][1] = y; }

// The lower arm hangs below the upper arm, giving paths such as LeftHand/UpperArm/LowerArm. The
// lower arm carries the collider, and a child's also has an attach point.
Json Arm(const std::string& name, CharacterType type) {
    Children lowerChildren = {Part("Clothing"), Node("TakePoint")};
    if (type == CharacterType::Child) lowerChildren.push_back(Node("AttachPoint"));
    Json lower = Part("LowerArm", lowerChildren, true);
    return Node(name, {Part("UpperArm", {Part("Clothing"), lower})});
}

// A child's leg ends at the upper leg, which then holds the collider and the attach point. An
// adult has both on the lower leg, together with the shoe.
Json Leg(const std::string& name, CharacterType type) {
    if (type == CharacterType::Child) {
        Json upper = Part("UpperLeg", {Part("Clothing"), Node("AttachPoint")}, true);
        return Node(name, {upper});
    }
    Json lower = Part("LowerLeg", {Part("Clothing"), Part("Shoe"), Node("AttachPoint")}, true);
    return Node(name, {Part("UpperLeg", {Part("Clothing"), lower})});
}

Json Face() {
    return Node("Face", {Part("Brow"), Part("Eye"), Part("Nose"), Part("Mouth", {}, true), Part("Feature")}, true);
}

}  // namespace

CharacterTestWorld::CharacterTestWorld() {
    for (const char* id : {"adult", "kid"}) {
        // One side is made a std::string so that the text is compared and not two pointers.
        ItemData& kind = AddKind(id, 1, id, id == std::string("adult") ? 2.9f : 1.86f);
        kind.canDrag = true;
        kind.headId = kind.hairId = kind.bodyId = kind.topsId = kind.pantsId = kind.shoesId = 1;
        kind.browId = kind.eyeId = kind.noseId = kind.mouthId = kind.featureId = 1;
        kind.bodyColor = BODY_COLOR;
        kind.hairColor = HAIR_COLOR;
    }
    // Relies on the loop above adding "kid" last; another order would turn the adult into the
    // child.
    kinds.back().scriptParams = "Child";
    // Trees are stored by model name, so a kind drawn with the model "kid" gets the child's tree
    // whatever its own type is.
    modelChildren["adult"] = Json::array();
    modelChildren["adult"].push_back(CharacterTree(CharacterType::Adult));
    modelChildren["kid"] = Json::array();
    modelChildren["kid"].push_back(CharacterTree(CharacterType::Child));
    AddRows("");
    AddRows("child_");
}

void CharacterTestWorld::AddRows(const std::string& prefix) {
    for (const char* word :
         {BodyData::PARM_BODY, BodyData::PARM_HEAD, BodyData::PARM_BODY_LEFT_UPPER_ARM,
          BodyData::PARM_BODY_LEFT_LOWER_ARM, BodyData::PARM_BODY_RIGHT_UPPER_ARM, BodyData::PARM_BODY_RIGHT_LOWER_ARM,
          BodyData::PARM_BODY_LEFT_UPPER_LEG, BodyData::PARM_BODY_LEFT_LOWER_LEG, BodyData::PARM_BODY_RIGHT_UPPER_LEG,
          BodyData::PARM_BODY_RIGHT_LOWER_LEG, BodyData::PARM_BROW, BodyData::PARM_EYE, BodyData::PARM_NOSE,
          BodyData::PARM_MOUTH, BodyData::PARM_FEATURE}) {
        // A key is prefix, word and id: "leftUpperLeg" gives leftUpperLeg1 with the sprite
        // leftUpperLeg1_s, and the child's pass puts its prefix in front.
        AddBodyRow(prefix + word + "1");
    }
    for (const char* state : {"eyeClose", "eyeHappy", "eyeIll", "browIll", "mouthOpen", "mouthIll"}) {
        AddBodyRow(prefix + state);
    }
    // The front hair's top: 0.1 above its node plus half of 1.0; the second back hair reaches higher.
    AddBodyRow(prefix + BodyData::PARM_FRONT_HAIR + "1", 0, HAIR_SPRITE_Y);
    // Row 2 is added for the back hair alone, so hair 2 has no front piece.
    AddBodyRow(prefix + BodyData::PARM_BACK_HAIR + "1", 0, HAIR_SPRITE_Y);
    AddBodyRow(prefix + BodyData::PARM_BACK_HAIR + "2", 0, HAIR_SPRITE_Y, 200);

    const std::string tops1 = prefix + "tops1";
    // After the id and a number, each sprite name is followed by its x and y offset. The names
    // have to match the sprites made below.
    tops.push_back({prefix + "1", 0,    tops1,         0.1f, 0.2f, tops1 + "_back", 0.3f, 0.4f, tops1 + "_lu",
                    0.1f,         0.1f, tops1 + "_ll", 0.2f, 0.2f, tops1 + "_ru",   0.3f, 0.3f, tops1 + "_rl",
                    0.4f,         0.4f});
    // A tops without back and without a right lower sleeve.
    const std::string tops2 = prefix + "tops2";
    // The two pieces with an empty name still carry offsets, 0.7 and 0.9, so a test can see what
    // happens to the place of a piece without a sprite.
    tops.push_back({prefix + "2",  0,    tops2, 0.5f,          0.5f, "",   0.7f, 0.7f, tops2 + "_lu", 0.1f, 0.1f,
                    tops2 + "_ll", 0.2f, 0.2f,  tops2 + "_ru", 0.3f, 0.3f, "",   0.9f, 0.9f});
    const std::string pants1 = prefix + "pants1";
    pants.push_back({prefix + "1", 0,    pants1,         0.1f, 0.2f, pants1 + "_back", 0.3f, 0.4f, pants1 + "_lu",
                     0.1f,         0.1f, pants1 + "_ll", 0.2f, 0.2f, pants1 + "_ru",   0.3f, 0.3f, pants1 + "_rl",
                     0.4f,         0.4f});
    for (const std::string& name : {tops1, tops1 + "_back", tops1 + "_lu", tops1 + "_ll", tops1 + "_ru", tops1 + "_rl",
                                    tops2, tops2 + "_lu", tops2 + "_ll", tops2 + "_ru", pants1, pants1 + "_back",
                                    pants1 + "_lu", pants1 + "_ll", pants1 + "_ru", pants1 + "_rl"}) {
        clothing.push_back(MakeSprite(name));
    }
    // Shoe ids are plain numbers without a prefix, so a second pass would add the same rows twice.
    // Whatever is added below this line exists for the adult set only.
    if (!prefix.empty()) return;
    // Shoes 2 has a left shoe only.
    shoes.push_back({1, "shoe1_l", 0.1f, 0.2f, "shoe1_r", 0.3f, 0.4f});
    shoes.push_back({2, "shoe2_l", 0.5f, 0.6f, "", 0.7f, 0.8f});
    for (const char* name : {"shoe1_l", "shoe1_r", "shoe2_l"}) clothing.push_back(MakeSprite(name));
}

void CharacterTestWorld::AddBodyRow(const std::string& key, float x, float y, int spriteHeight) {
    bodies.push_back({key, 0, key + "_s", x, y});
    // The prefix is cut off just to choose the list. With it, a child's brow would not start with
    // "brow" and would land among the clothing. The sprite keeps its full name, because
    // BuildCharacters sorts by that prefix.
    std::string word = key;
    for (const std::string& prefix : {CHILD, BABY}) {
        if (word.starts_with(prefix)) word = word.substr(prefix.size());
    }
    auto& list = word.find("Hair") != std::string::npos ? hair
                 : word.starts_with("brow") || word.starts_with("eye") || word.starts_with("nose") ||
                         word.starts_with("mouth") || word.starts_with("feature")
                     ? faces
                     : clothing;
    list.push_back(MakeSprite(key + "_s", spriteHeight));
}

void CharacterTestWorld::BuildCharacters(const Json& placements) {
    SetMap(1, placements);
    StartGame();
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    // The sprites have to be in the manager's lists before BuildScene, since characters look them
    // up by name while they are built. The conditional yields the chosen list itself, so push_back
    // changes the manager's own list.
    for (const auto& sprite : clothing) {
        const std::string& name = sprite->GetName();
        (name.starts_with(CHILD)  ? bundles->childClothingSprites
         : name.starts_with(BABY) ? bundles->babyClothingSprites
                                  : bundles->clothingSprites)
            .push_back(sprite);
    }
    for (const auto& sprite : faces) {
        const std::string& name = sprite->GetName();
        (name.starts_with(CHILD)  ? bundles->childFaceSprites
         : name.starts_with(BABY) ? bundles->babyFaceSprites
                                  : bundles->faceSprites)
            .push_back(sprite);
    }
    // There is no separate list for babies here: hair without the child prefix goes to the common
    // one.
    for (const auto& sprite : hair) {
        (sprite->GetName().starts_with("child_") ? bundles->childHairSprites : bundles->hairSprites).push_back(sprite);
    }
    // A fatal check needs a function returning void. When this is called from SetUp, a failure
    // also keeps the test body from running.
    ASSERT_TRUE(BuildScene(1));
}

CharacterTestWorld::CharacterItem* CharacterTestWorld::Character(const std::string& kindId) const {
    // Gives null when the item found is not a CharacterItem.
    return dynamic_cast<CharacterItem*>(ItemOfKind(kindId));
}

CharacterTestWorld::CharacterItem* CharacterTestWorld::AddCharacter(
    const std::string& kindId, float x, float y,
    const std::function<void(Game::Main::Model::ItemArchiveData&)>& change) {
    const ItemData* kind = Game::Main::Model::SceneModel::Instance()->GetItemData(kindId);
    auto record = Game::Component::BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, false);
    // Set before the change is applied, so a test can still move the record to another map. An
    // empty change function is skipped.
    record->mapId = GetScene()->GetMapId();
    if (change) change(*record);
    return dynamic_cast<CharacterItem*>(GetScene()->InitItem(record, false, false));
}

std::shared_ptr<Engine::Sprite> CharacterTestWorld::MakeSprite(const std::string& name, int height) {
    // No texture is needed, as tests compare names. The pivot is the centre, so a sprite reaches
    // half its height above its position.
    return std::make_shared<Engine::Sprite>(name, nullptr, Engine::PixelRect{0, 0, 100, height},
                                            Engine::Vector2{0.5f, 0.5f});
}

std::string CharacterTestWorld::SpriteName(const Engine::SpriteRenderer* renderer) {
    // A null renderer and one without a sprite both give the empty string.
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->GetName() : "";
}

Engine::SpriteRenderer* CharacterTestWorld::RendererAt(CharacterItem* character, const std::string& path) {
    // The path starts below the model and leaves out the final "Sprite". A node the model lacks
    // gives null.
    Engine::Transform* node = character->model->Find(path + "/Sprite");
    return node ? node->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

Game::Component::ColliderData CharacterTestWorld::AreaContact(BaseItem* platform) {
    // The platform's model must have a child named Platform, whose box stands for the area
    // touched.
    Engine::Transform* area = platform->model->Find("Platform");
    return {area->GetGameObject()->GetComponent<Engine::BoxCollider2D>(), platform};
}

CharacterTestWorld::Json CharacterTestWorld::CharacterTree(CharacterType type) {
    const bool adult = type == CharacterType::Adult;
    Json frontHair = Part("FrontHair");
    // Set before the node is nested, because JSON values are copied into their parent and a later
    // change would not reach the tree.
    SetY(frontHair, FRONT_HAIR_Y);
    Children headChildren = {Face(), frontHair, Part("BackHair")};
    if (!adult) {
        Json attach = Node("AttachPoint");
        // Only y is scaled, so code that ignores the scale of the attach point gives a different
        // height.
        attach["transform"]["scale"] = {1, CHILD_HEAD_ATTACH_SCALE, 1};
        headChildren.push_back(attach);
    }
    Json head = Part("Head", headChildren, true);
    SetY(head, HEAD_Y);
    Children topsChildren = {Part("Back")};
    // The icon and the pants exist on adults alone, so an adult kind drawn with the child's tree
    // finds neither.
    if (adult) topsChildren.push_back(Part("Icon"));
    Children bodyChildren = {Part("Tops", topsChildren)};
    if (adult) bodyChildren.push_back(Part("Pants", {Part("Back")}));
    for (const Json& child :
         {head, Arm("LeftHand", type), Arm("RightHand", type), Leg("LeftLeg", type), Leg("RightLeg", type)}) {
        bodyChildren.push_back(child);
    }
    return Part("Body", bodyChildren, true);
}

CharacterTestWorld::Json CharacterTestWorld::BabyTree() {
    // A baby has no arms, legs or hair nodes; its colliders are on the body, the head and the face
    // parts.
    return Part("Body", {Part("Tops"), Part("Head", {Face(), Node("AttachPoint")}, true)}, true);
}

}  // namespace TestSupport
