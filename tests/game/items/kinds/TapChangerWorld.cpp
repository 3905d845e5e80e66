/*
 * Sets up a place with tap-driven items and the helpers to tap them, revisit the place and read
 * what was saved. The constructor registers kinds, model parts and a sprite bundle, which must all
 * be there before BuildPlace creates the scene. After Revisit the items are new objects, so a test
 * has to look them up again. SavedState reads the archive and not the live item, which lets a test
 * compare the two.
 */
#include "tests/game/items/kinds/TapChangerWorld.h"

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/const/AttributeName.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AudioManager.h"

namespace TestSupport {

using Game::Const::ItemScriptTypeConst;

namespace {

constexpr const char* FRAME_BUNDLE = "assets/sprite/frames";

// Turns a braced list of literals into a vector of strings before it is assigned to a kind's list.
std::vector<std::string> Names(std::initializer_list<std::string> names) { return names; }

}  // namespace

TapChangerWorld::TapChangerWorld() {
    bundles.WriteSpriteBundle(FRAME_BUNDLE, {{"frames", {"f0", "f1", "f2", "f3"}}});
    // The two boxes differ in place and size, so a change of state shows in the collider.
    const Json shapes = Json::array({Shape("Open", 0.2f, 0.1f, 1.2f, 1.4f), Shape("Close", 0, 0, 0.8f, 1)});

    AddKind("gate", ItemScriptTypeConst::CLICK_CHANGER, "gate").quicklyClickSound = Names({"sound_gate_a", "sound_gate_b"});
    modelChildren["gate"] = shapes;
    AddKind("parasol", ItemScriptTypeConst::CLICK_CHANGER, "parasol");
    modelChildren["parasol"] = shapes;
    // Set up like "gate" apart from the sounds, but with a one-shot animation on the model's root.
    modelComponents["parasol"] = Animation(false);

    ItemData& flag = AddKind("flag", ItemScriptTypeConst::CLICK_SHOW, "flag");
    // The path has to match the nodes below: "Cloth" is a child of "Pole".
    flag.scriptParams = "Pole/Cloth";
    flag.quicklyClickSound = Names({"sound_flag_down", "sound_flag_up"});
    modelChildren["flag"] = Json::array({{{"name", "Pole"}, {"children", Json::array({{{"name", "Cloth"}}})}}});

    AddKind("tulip", ItemScriptTypeConst::CLICK_ANIM_CHANGER, "tulip");
    // The template's own box is the first state's, as a saved first state keeps it.
    modelChildren["tulip"] = Json::array({Shape("State1", 0, 0, 0.8f, 1), Shape("State2", 0, 0.1f, 1, 1.2f)});
    modelComponents["tulip"] = Animation(false);

    AddKind("windmill", ItemScriptTypeConst::CLICK_CHANGER_C, "windmill").dragSound = Names({"sound_fan_1"});
    AddKind("fountain", ItemScriptTypeConst::CLICK_CHANGER_G, "fountain").dragSound = Names({"sound_water"});
    for (const char* model : {"windmill", "fountain"}) {
        // The looping animation sits on a child called "Anim" and not on the root.
        modelChildren[model] = Json::array({{{"name", "Anim"}, {"components", Animation(true)}}});
    }

    // The id in changeIds is the kind registered next, which is not placed in the row itself.
    AddKind("dandelion", ItemScriptTypeConst::CLICK_CHANGER_D, "dandelion", 0.6f).changeIds = Names({"puff"});
    AddKind("puff", 0, "puff", 0.6f).canDrag = true;

    AddKind("flowerbed", ItemScriptTypeConst::CLICK_CHANGER_H, "flowerbed");
    // One node for each of the three states, so a third tap comes back to the first.
    modelChildren["flowerbed"] = Json::array({{{"name", "Red"}}, {{"name", "Yellow"}}, {{"name", "Blue"}}});

    AddKind("balloon", ItemScriptTypeConst::CLICK_FLOAT, "balloon", 2);

    AddKind("swing", ItemScriptTypeConst::CLICK_SWING, "swing", 2);
    modelChildren["swing"] = Json::array({{{"name", "Swing"}}});

    // These four models use sprites from the frame bundle, so they have to name it as a
    // dependency. Another model given Animation needs an entry here too.
    for (const char* model : {"parasol", "tulip", "windmill", "fountain"}) {
        bundleDependencies["prefabs/model/" + std::string(model)] = {FRAME_BUNDLE};
    }
}

void TapChangerWorld::BuildPlace() {
    Json placements = Json::array();
    float x = 2;
    for (const char* id :
         {"gate", "parasol", "flag", "tulip", "windmill", "fountain", "dandelion", "flowerbed", "balloon", "swing"}) {
        placements.push_back(Placement(id, x, FLOOR_TOP));
        // Ten items from x 2 in steps of 1.5 put the last one at 15.5.
        x += 1.5f;
    }
    BuildTouchScene(placements);
}

void TapChangerWorld::Revisit() {
    LeaveScene();
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(BuildScene(1));
}

void TapChangerWorld::TapOn(BaseItem* item) {
    ASSERT_NE(item, nullptr);
    // Calls the item directly, without a press, a release or a search for what lies under the
    // finger, so neighbours cannot take the tap.
    item->QuicklyTouch(Game::Main::Model::TouchEventData(0));
}

std::string Shown(const BasicScript::Component::FrameAnimation* animation) {
    // No animation, no renderer and no sprite all give the same empty text.
    if (!animation || !animation->sprite || !animation->sprite->GetSprite()) return "";
    return animation->sprite->GetSprite()->GetName();
}

bool TapChangerWorld::Played(const std::string& sound) {
    return Game::Manager::AudioManager::Instance()->playTimes.contains(sound);
}

// Only the index is taken from the item; the value comes from the first map in the archive that
// has a record for it.
TapChangerWorld::Json TapChangerWorld::SavedState(const BaseItem* item) {
    const Json archive = SavedArchive();
    for (const Json& map : archive["mapsData"]) {
        if (const Json* record = SavedRecord(map["data"], item->GetIndex())) {
            // A record without the key gives null, which differs from a written 0.
            return record->contains(Game::Const::AttributeName::STATE) ? (*record)[Game::Const::AttributeName::STATE]
                                                                        : Json();
        }
    }
    // The failure is recorded here because the null returned next could pass for a state that was
    // simply not written.
    ADD_FAILURE() << "item " << item->GetIndex() << " is not saved";
    return Json();
}

// The animation comes with its renderer on the same node, and the renderer starts on "f0".
TapChangerWorld::Json TapChangerWorld::Animation(bool loop) {
    const Json renderer = {{"type", "SpriteRenderer"},
                           {"fields", {{"sprite", {{"asset", std::string(FRAME_BUNDLE) + "#f0"}}}}}};
    const Json animation = {{"type", "FrameAnimation"},
                            {"fields",
                             {{"assets", {{"asset", std::string(FRAME_BUNDLE) + "#frames"}}},
                              {"interval", FRAME_INTERVAL},
                              {"isLoop", loop}}}};
    return Json::array({renderer, animation});
}

// The point goes into the node's transform and not into the collider, which gets only a size.
TapChangerWorld::Json TapChangerWorld::Shape(const std::string& name, float x, float y, float width, float height) {
    return {{"name", name},
            {"transform", {{"position", {x, y, 0}}}},
            {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {width, height}}}}}}}};
}

}  // namespace TestSupport
