/*
 * Checks the JSON record a character packs and the character that is built back from it: its keys
 * and their order, the place on the map, rows that do not exist, and models that lack parts. The
 * fixture adds its kinds and rows in the constructor, because SetUp builds the scene from them
 * before a test body runs. A test then takes an item by kind or adds a fresh one, changes it, and
 * compares the packed record, the parts' fields or the sprite names on the renderers. Where log
 * lines matter, a LogCapture is made just before the calls under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Json = nlohmann::ordered_json;

// Keeps the order and the repeats, so a test can compare the exact list; the shoes case further
// down expects the same line twice.
std::vector<std::string> Lines(const LogCapture& log, LogLevel level) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        if (entry.level == level) lines.push_back(entry.message);
    }
    return lines;
}

bool Mentions(const LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries()) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

// Starts from an empty object, so the result holds what PackData wrote and nothing else. The
// ordered JSON type keeps keys in the order of writing, which the key order test depends on.
Json Packed(BaseItem* item) {
    Json object = Json::object();
    item->PackData(object);
    return object;
}

class CharacterRecordTest : public TestSupport::CharacterTestWorld {
protected:
    // Runs after the base constructor, so the adult and kid kinds and their model trees exist
    // already. Each returned reference is finished with before the next AddKind call, which may
    // grow the list behind it.
    CharacterRecordTest() {
        AddKind("baby", 123, "baby", 1);
        // An adult kind drawn with the child's model, and a character model without parts.
        ItemData& tall = AddKind("tall", 1, "kid", 1.86f);
        tall.headId = tall.bodyId = tall.topsId = tall.pantsId = tall.shoesId = 1;
        ItemData& statue = AddKind("statue", 1, "statue", 2);
        // Ids 4 and 5 differ from the 1s of the other kinds, so a test can tell that they came
        // from this kind when they return under keys 15 and 14.
        statue.bodyId = 4;
        statue.hairId = 5;
        statue.hairColor = HAIR_COLOR;
        // A row whose sprite no list holds.
        bodies.push_back({"head8", 0, "nosuch", 0.5f, 0.25f});
    }

    void SetUp() override {
        // One item of each kind, four units apart. Tests look items up by kind, so those that add
        // a second adult work with the pointer AddCharacter returns.
        BuildCharacters({Placement("adult", 4, 1), Placement("kid", 8, 1), Placement("chair", 12, 1),
                         Placement("tall", 16, 1), Placement("statue", 20, 1)});
    }
};

TEST_F(CharacterRecordTest, TheRecordHoldsThePartsIdsColoursAndThePlaceOnTheShownMap) {
    CharacterItem* adult = Character("adult");
    // The kind starts with id 1 for its parts, so the two 2s set here are what the record must
    // show under keys 16 and 19. The head colour 10, 20, 30 comes back under 30, 31 and 32.
    adult->InitTops(2);
    adult->InitShoes(2);
    adult->headColor = {10, 20, 30, 255};
    adult->SetPosition(6.5f, 1.25f);
    const Json record = Packed(adult);
    const std::pair<const char*, int> numbers[] = {
        {"13", 1},   {"16", 2},   {"15", 1},   {"20", 1},  {"21", 1},  {"22", 1},  {"23", 1},  {"55", 1},
        {"27", 200}, {"28", 150}, {"29", 100}, {"59", 0},  {"30", 10}, {"31", 20}, {"32", 30}, {"14", 1},
        {"17", 0},   {"18", 1},   {"19", 2},   {"24", 90}, {"25", 60}, {"26", 30}};
    for (const auto& [key, value] : numbers) EXPECT_EQ(record[key], value) << key;
    // Coordinates are written as text with five decimals, so 6.5 becomes "6.50000". The kind id
    // under key 1 comes from the base record.
    EXPECT_EQ(record["64"], "6.50000");
    EXPECT_EQ(record["65"], "1.25000");
    EXPECT_FALSE(record.contains("66"));
    EXPECT_EQ(record["1"], "adult");
}

// The keys a character adds to the base record, in the order written.
std::vector<std::string> OwnKeys(BaseItem* item) {
    Json basic = Json::object();
    item->PackBasicData(basic);
    const Json record = Packed(item);
    std::vector<std::string> keys;
    // A key is judged by name alone: one that the base record also writes is left out here even if
    // the character gives it another value.
    for (const auto& [key, value] : record.items()) {
        if (!basic.contains(key)) keys.push_back(key);
    }
    return keys;
}

// The order is that of writing, not of the numbers, and the vectors are compared element by
// element, so moving a key in the packing code breaks the test. Adult and child write the same
// list.
const std::vector<std::string> PARTS_KEYS = {"13", "16", "15", "20", "21", "22", "23", "55", "27", "28", "29",
                                             "59", "30", "31", "32", "14", "17", "18", "19", "24", "25", "26"};

// Takes the first list by value, so appending does not change the shared PARTS_KEYS.
std::vector<std::string> WithKeys(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The map id picks the place keys: the shown map 1 adds 64 and 65, another map such as 3 adds 66
// to 68 as well, and 0 adds none.
TEST_F(CharacterRecordTest, TheRecordWritesItsKeysInOrderAndThePlaceKeysByTheMap) {
    struct Case {
        const char* name;
        const char* kind;
        int mapId;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"adult on the shown map", "adult", 1, WithKeys(PARTS_KEYS, {"64", "65"})},
        {"child on the shown map", "kid", 1, WithKeys(PARTS_KEYS, {"64", "65"})},
        {"adult on another map", "adult", 3, WithKeys(PARTS_KEYS, {"64", "65", "66", "67", "68"})},
        {"child on no map", "kid", 0, PARTS_KEYS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterItem* character = Character(c.kind);
        character->archiveData->mapId = c.mapId;
        EXPECT_EQ(OwnKeys(character), c.keys);
    }
}

// Everything a record sets on a character, as the character shows it.
std::vector<int> LookOf(const CharacterItem& c) {
    // Packs a colour into one int and drops alpha: {1, 2, 3, 255} gives 65536 + 512 + 3 = 66051.
    const auto color = [](Main::Model::Color32 value) { return value.r * 65536 + value.g * 256 + value.b; };
    // Reads the values from the parts and not from the archive data, so it shows what was really
    // applied. It needs a model with all these parts. Positions become whole hundredths: 6.25
    // gives 625.
    return {c.head->headId,
            c.frontHair->hairId,
            c.backHair->hairId,
            c.body->bodyId,
            c.body->topsId,
            c.leftHand->clothingId,
            c.body->topsIconId,
            c.body->pantsId,
            c.leftLeg->clothingId,
            c.leftLeg->shoesId,
            c.rightLeg->shoesId,
            c.face->browId,
            c.face->eyeId,
            c.face->noseId,
            c.face->mouthId,
            c.face->featureId,
            color(c.frontHair->color),
            color(c.body->bodyColor),
            color(c.headColor),
            c.isIll ? 1 : 0,
            static_cast<int>(c.GetPosition().x * 100),
            static_cast<int>(c.GetPosition().y * 100)};
}

TEST_F(CharacterRecordTest, ACharacterWithEveryFieldSetComesBackFromItsRecordLookingTheSame) {
    for (const char* kind : {"adult", "kid"}) {
        SCOPED_TRACE(kind);
        // Apart from hair, tops and shoes, which share 2, the ids differ from one another, and so
        // do the three colours. Two fields swapped on the way through the record would therefore
        // change the look.
        CharacterItem* character = AddCharacter(kind, 6.25f, 1.5f, [](Main::Model::ItemArchiveData& r) {
            r.headId = 3;
            r.hairId = 2;
            r.bodyId = 4;
            r.topsId = 2;
            r.topsIconId = 6;
            r.pantsId = 5;
            r.shoesId = 2;
            r.browId = 7;
            r.eyeId = 8;
            r.noseId = 9;
            r.mouthId = 10;
            r.featureId = 11;
            r.hairColor = {1, 2, 3, 255};
            r.bodyColor = {4, 5, 6, 255};
            r.color = {7, 8, 9, 255};
            r.intParam1 = 1;
        });
        ASSERT_NE(character, nullptr);
        const std::vector<int> look = LookOf(*character);
        const Json record = Packed(character);
        // The look and the record are taken before this, as the old character must not be read
        // once it is removed.
        GetScene()->RemoveItem(character, true);
        Frames(1);
        auto* restored =
            dynamic_cast<CharacterItem*>(GetScene()->InitItem(BaseItem::UnpackData(record, &Kind(kind)), false, false));
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(LookOf(*restored), look);
        // Packing the restored character must give the same values in the same key order, since
        // ordered JSON objects compare as sequences.
        EXPECT_EQ(Packed(restored), record);
        GetScene()->RemoveItem(restored, true);
        Frames(1);
    }
}

TEST_F(CharacterRecordTest, OffTheShownMapTheRecordKeepsItsOwnPlace) {
    CharacterItem* adult = Character("adult");
    Main::Model::ItemArchiveData& stored = *adult->archiveData;
    // With a map other than the shown one, the record takes mapX and mapY from the stored data
    // instead of the live position, so 7.5 is written although the adult stands at x 4.
    stored.mapId = 3;
    stored.mapX = 7.5f;
    stored.mapY = 2;
    stored.resetPlace = true;
    stored.placeX = 0.25f;
    stored.placeY = 0.5f;
    const Json record = Packed(adult);
    EXPECT_EQ(record["64"], "7.50000");
    EXPECT_EQ(record["65"], "2.00000");
    // resetPlace is written as the number 1, and the two place values as plain numbers, unlike the
    // text under 64 and 65.
    EXPECT_EQ(record["66"], 1);
    EXPECT_EQ(record["67"], 0.25);
    EXPECT_EQ(record["68"], 0.5);

    stored.mapId = 0;
    EXPECT_FALSE(Packed(adult).contains("64"));
}

TEST_F(CharacterRecordTest, ASavedCharacterComesBackWhereAndAsItWasLeft) {
    CharacterItem* adult = Character("adult");
    adult->SetPosition(6.5f, 1);
    adult->InitTops(2);
    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    // The scene was torn down and built again, so the earlier pointer is stale and the adult has
    // to be looked up anew.
    adult = Character("adult");
    ASSERT_NE(adult, nullptr);
    EXPECT_FLOAT_EQ(adult->GetPosition().x, 6.5f);
    EXPECT_EQ(adult->body->topsId, 2);
    // The id alone could be right while nothing is drawn, so the sprite is checked too.
    EXPECT_EQ(SpriteName(RendererAt(adult, "Body/Tops")), "tops2");
}

TEST_F(CharacterRecordTest, OnlyAFreeCharacterOnTheShownMapGoesToItsMapPlace) {
    struct Case {
        const char* name;
        int mapId;
        float x;
    };
    // Both characters are created at x 3 with mapX 9. On map 1 the character moves to 9, on map 2
    // it stays at 3, and the archive data follows in both cases.
    for (const Case& c : {Case{"on the shown map", 1, 9}, Case{"on another map", 2, 3}}) {
        SCOPED_TRACE(c.name);
        CharacterItem* adult = AddCharacter("adult", 3, 1, [&](auto& record) {
            record.mapId = c.mapId;
            record.mapX = 9;
        });
        ASSERT_NE(adult, nullptr);
        EXPECT_FLOAT_EQ(adult->GetPosition().x, c.x);
        EXPECT_FLOAT_EQ(adult->archiveData->x, c.x);
        GetScene()->RemoveItem(adult, true);
        Frames(1);
    }
    CharacterItem* seated = Character("adult");
    ASSERT_TRUE(ItemOfKind("chair")->AttachItem(seated, DepthType::Front, BaseItem::AttachType::Sit, false));
    // Read after attaching, because sitting down may move the character. The map place is then put
    // 5 units away, so a reset that ignored the seat would show.
    const float x = seated->GetPosition().x;
    seated->archiveData->mapX = x + 5;
    seated->ResetPosition();
    EXPECT_FLOAT_EQ(seated->GetPosition().x, x);
}

TEST_F(CharacterRecordTest, AMissingRowClearsItsPieceWithItsLine) {
    struct Case {
        const char* name;
        std::function<void(CharacterItem&)> apply;
        std::vector<std::string> errors;
        std::vector<std::string> cleared;
    };
    const std::string missing = "配置不存在";
    // Id 7 has no row. Mouth, feature and hair are cleared without a line, while the others log
    // errors. The body case samples the torso and one renderer from each limb, and the face cases
    // move the 7 along the arguments of InitFace.
    const Case cases[] = {
        {"body",
         [](CharacterItem& c) { c.InitBody(7, BODY_COLOR); },
         {missing, missing, missing, missing, missing},
         {"Body", "Body/LeftHand/UpperArm", "Body/RightHand/UpperArm/LowerArm", "Body/LeftLeg/UpperLeg",
          "Body/RightLeg/UpperLeg/LowerLeg"}},
        {"head", [](CharacterItem& c) { c.InitHead(7); }, {missing}, {"Body/Head"}},
        {"brow", [](CharacterItem& c) { c.InitFace(7, 1, 1, 1, 1); }, {missing}, {"Body/Head/Face/Brow"}},
        {"eyes", [](CharacterItem& c) { c.InitFace(1, 7, 1, 1, 1); }, {missing}, {"Body/Head/Face/Eye"}},
        {"nose", [](CharacterItem& c) { c.InitFace(1, 1, 7, 1, 1); }, {missing}, {"Body/Head/Face/Nose"}},
        {"mouth", [](CharacterItem& c) { c.InitFace(1, 1, 1, 7, 1); }, {}, {"Body/Head/Face/Mouth"}},
        {"feature", [](CharacterItem& c) { c.InitFace(1, 1, 1, 1, 7); }, {}, {"Body/Head/Face/Feature"}},
        {"hair", [](CharacterItem& c) { c.SetHair(7); }, {}, {"Body/Head/FrontHair", "Body/Head/BackHair"}},
        {"tops",
         [](CharacterItem& c) { c.InitTops(7); },
         {"衣服 7 不存在"},
         {"Body/Tops", "Body/Tops/Back", "Body/LeftHand/UpperArm/Clothing"}},
        {"pants",
         [](CharacterItem& c) { c.InitPants(7); },
         {"裤子7不存在"},
         {"Body/Pants", "Body/LeftLeg/UpperLeg/Clothing"}},
        // Each leg looks its shoe up.
        {"shoes",
         [](CharacterItem& c) { c.InitShoes(7); },
         {"鞋子7不存在", "鞋子7不存在"},
         {"Body/LeftLeg/UpperLeg/LowerLeg/Shoe", "Body/RightLeg/UpperLeg/LowerLeg/Shoe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh adult for each case, so a piece cleared by an earlier case cannot make a later
        // one pass.
        CharacterItem* adult = AddCharacter("adult", 3, 1);
        ASSERT_NE(adult, nullptr);
        LogCapture log;
        c.apply(*adult);
        EXPECT_EQ(Lines(log, LogLevel::Error), c.errors);
        for (const std::string& path : c.cleared) EXPECT_EQ(SpriteName(RendererAt(adult, path)), "") << path;
        GetScene()->RemoveItem(adult, true);
        Frames(1);
    }
}

TEST_F(CharacterRecordTest, ARowNamingAnUnknownSpriteDrawsNothingWithOneLine) {
    CharacterItem* adult = Character("adult");
    LogCapture log;
    // Finds the row "head8" from the constructor, whose sprite name is in no list. That is one
    // error about the sprite, not the error for a missing row.
    adult->InitHead(8);
    EXPECT_EQ(Lines(log, LogLevel::Error),
              (std::vector<std::string>{"character sprite nosuch is not in the character sprite lists"}));
    Engine::SpriteRenderer* head = RendererAt(adult, "Body/Head");
    EXPECT_EQ(SpriteName(head), "");
    // The row's offset of 0.5 is applied even though no sprite was found.
    EXPECT_FLOAT_EQ(head->GetTransform()->GetLocalPosition().x, 0.5f);
}

TEST_F(CharacterRecordTest, ABabyRecordOnTheCharacterClassIsRefusedAsAPlainItem) {
    const auto* kind = Main::Model::SceneModel::Instance()->GetItemData("baby");
    Engine::GameObject* root = Engine::GameObject::Create("baby");
    // The object is put together by hand so that a CharacterItem meets a kind of script type 123.
    // The Model child is what the item must still pick up as its model.
    Engine::GameObject::Create("Model", root->GetTransform())->AddComponent<Engine::BoxCollider2D>();
    auto* baby = root->AddComponent<CharacterItem>();
    LogCapture log;
    baby->Init(BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, 3, 1, false));
    ASSERT_EQ(Lines(log, LogLevel::Error).size(), 1u);
    EXPECT_TRUE(Mentions(log, "baby of script type 123 is no adult or child character"));
    EXPECT_FALSE(baby->body);
    EXPECT_FALSE(baby->animator);
    EXPECT_TRUE(baby->model);
    Json basic = Json::object();
    baby->PackBasicData(basic);
    // A refused character adds no keys of its own, so its record equals the base record. The calls
    // below must run through without a body or an animator.
    EXPECT_EQ(Packed(baby), basic);
    baby->OnMove();
    baby->SetColliderEnabled(false);
    Frames(2);
}

TEST_F(CharacterRecordTest, AChildIgnoresTheAdultsPantsShoesAndLogo) {
    CharacterItem* kid = Character("kid");
    LogCapture log;
    // There are no pants or shoes with id 7, and an adult would log that. The child returns
    // without looking, so the log stays empty and the ids stay 0.
    kid->InitPants(7);
    kid->InitShoes(7);
    kid->InitTopsIcon(7);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(kid->body->pantsId, 0);
    EXPECT_EQ(kid->leftLeg->shoesId, 0);
    EXPECT_EQ(SpriteName(RendererAt(kid, "Body/LeftLeg/UpperLeg/Clothing")), "child_pants1_lu");
}

TEST_F(CharacterRecordTest, AnAdultOnAChildsModelLeavesOutThePiecesTheModelLacks) {
    CharacterItem* tall = Character("tall");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->type, CharacterItem::Type::Adult);
    // The child's tree has no Pants node and its legs end at the upper leg, so these members stay
    // null.
    EXPECT_FALSE(tall->body->pants);
    EXPECT_FALSE(tall->leftLeg->lowerLeg);
    EXPECT_FALSE(tall->leftLeg->legTrigger);
    // The sprite names lack the child prefix: the kind, not the model, decides which set of rows
    // is used.
    EXPECT_EQ(SpriteName(RendererAt(tall, "Body/LeftLeg/UpperLeg")), "leftUpperLeg1_s");
    EXPECT_EQ(SpriteName(RendererAt(tall, "Body/LeftLeg/UpperLeg/Clothing")), "pants1_lu");
    LogCapture log;
    // These calls reach for pants, shoes, lower legs and triggers that are not there, and must
    // pass over them silently.
    tall->InitPants(0);
    tall->InitShoes(2);
    tall->ChangeAnimation(Character::CharacterAnimator::AnimName::LieLeft);
    tall->SetComponentTriggerEnabled(true);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CharacterRecordTest, AModelWithoutPartsKeepsTheRecordsIds) {
    CharacterItem* statue = Character("statue");
    ASSERT_NE(statue, nullptr);
    EXPECT_FALSE(statue->body);
    EXPECT_FALSE(statue->leftHand);
    // Without parts to read from, the record falls back on the ids and colours given by the kind.
    // It is packed before the calls below try to change them.
    const Json record = Packed(statue);
    EXPECT_EQ(record["15"], 4);
    EXPECT_EQ(record["14"], 5);
    EXPECT_EQ(record["24"], HAIR_COLOR.r);
    statue->OnMove();
    statue->InitBody(2, BODY_COLOR);
    statue->SetHair(3);
    statue->SetColliderEnabled(false);
    EXPECT_FLOAT_EQ(statue->characterHeight, 2.9f);
    Frames(2);
}

TEST_F(CharacterRecordTest, AModelWithoutPartsSaysSoOnce) {
    // The scene from SetUp was built before a capture existed, so it is left and built again with
    // the log watched.
    LeaveScene();
    LogCapture log;
    ASSERT_TRUE(BuildScene(1));
    int lines = 0;
    for (const std::string& line : Lines(log, LogLevel::Info))
        lines += line == "character statue: model statue has no Body, so no parts";
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace Game::Component
