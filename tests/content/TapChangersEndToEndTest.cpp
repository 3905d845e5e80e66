#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/components/FrameAnimation.h"
#include "game/core/const/AttributeName.h"
#include "game/items/base/BaseItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Game::Component::BaseItem;
using Game::Main::View::Scene;
using TestSupport::PlaceOf;
using TestSupport::Problems;
using Json = nlohmann::ordered_json;

// The park's tap-driven things, each with the frames its answer to a tap takes.
const std::map<std::string, int> PARK_TOYS = {{"parasol", 30}, {"flagpole", 10}, {"tulip", 30},
                                              {"windmill", 20}, {"dandelion", 60}, {"carousel", 20},
                                              {"flowerbed", 10}, {"balloon", 120}, {"swingset", 600}};

// Whether an animation runs and, unless it loops, the frame it stands on.
std::string AnimationOf(const Engine::Transform* node) {
    const auto* animation = node->GetGameObject()->GetComponent<BasicScript::Component::FrameAnimation>();
    if (!animation) return "";
    if (animation->isLoop) return animation->isPlaying ? " running" : " still";
    return " on frame " + std::to_string(animation->curFrame);
}

// Of an item, what the save writes of its kind and state, which parts of its model show and where its
// animations are.
std::string Kept(BaseItem& item) {
    Json record = Json::object();
    item.PackData(record);
    std::string kept = item.itemData().id + " state " +
                       (record.contains(Game::Const::AttributeName::STATE)
                            ? record[Game::Const::AttributeName::STATE].dump()
                            : std::string("none"));
    kept += AnimationOf(item.model.Get());
    for (Engine::Transform* part : item.model->Children()) {
        kept += " " + part->GetGameObject()->GetName() + (part->GetGameObject()->IsActiveSelf() ? "+" : "-");
        kept += AnimationOf(part);
    }
    return kept;
}

class TapChangersEndToEndTest : public TestSupport::PackedGameTest {};

TEST_F(TapChangersEndToEndTest, WhatTheParksTapsChangedIsAsItWasLeftAfterAVisit) {
    Engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    const Tour::Place& park = PlaceOf(Tour::PARK_MAP_ID);
    ASSERT_NO_FATAL_FAILURE(Enter(park));

    std::map<std::uint32_t, std::string> untouched;
    std::map<std::uint32_t, std::string> left;
    for (const auto& [kind, frames] : PARK_TOYS) {
        BaseItem* item = Scene::Instance()->GetItemById(kind);
        ASSERT_NE(item, nullptr) << kind;
        const std::uint32_t index = item->GetIndex();
        untouched[index] = Kept(*item);
        ASSERT_TRUE(tour.TapItem(kind)) << tour.GetFailure();
        Frames(frames);
        left[index] = Kept(*Scene::Instance()->GetItem(index));
    }
    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(Enter(park));

    for (const auto& [index, kept] : left) {
        BaseItem* item = Scene::Instance()->GetItem(index);
        ASSERT_NE(item, nullptr) << kept;
        EXPECT_EQ(Kept(*item), kept);
    }
    // Every state-keeping kind changed; the dip and the swing keep nothing.
    for (const auto& [index, kept] : untouched) {
        const bool keepsNothing = kept.starts_with("balloon") || kept.starts_with("swingset");
        EXPECT_EQ(left[index] == kept, keepsNothing) << kept;
    }
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
