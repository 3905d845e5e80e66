#include "app/SoakRules.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/GameScreen.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ErrorScreen.h"
#include "game/items/base/BaseItem.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Main::Model::SceneModel;
using Game::Main::Model::TouchEventData;
using Game::Main::View::Scene;

// What the rules look at, gathered once for all of them.
struct Sight {
    // Every item on an object that is not being destroyed, in the whole world.
    std::vector<BaseItem*> liveItems;
    std::vector<BaseItem*> draggedItems;
    // The fingers on the screen this frame; one lifted or taken away in this frame is no longer among them.
    std::vector<int> fingersDown;
    // The scene's per-finger records that hold an item.
    std::vector<const TouchEventData*> takingRecords;

    bool IsDown(int finger) const {
        return std::find(fingersDown.begin(), fingersDown.end(), finger) != fingersDown.end();
    }
};

struct Rule {
    const char* name;
    std::string (*broken)(const Sight& sight);
};

std::string Name(const BaseItem& item) {
    return "item " + std::to_string(item.GetIndex()) + " (" + item.itemData().id + ")";
}

// "<item><how> <finger>".
std::string Taken(const TouchEventData& record, const char* how) {
    return Name(*record.selectItem) + how + " " + std::to_string(record.fingerId);
}

void CollectLiveItems(const Engine::Transform& node, std::vector<BaseItem*>& found) {
    const Engine::GameObject& object = *node.GetGameObject();
    if (object.IsMarkedForDestroy()) return;
    for (BaseItem* item : object.GetComponents<BaseItem>()) found.push_back(item);
    for (int child = 0; child < node.GetChildCount(); ++child) CollectLiveItems(*node.GetChild(child), found);
}

Sight Look() {
    Sight sight;
    for (const Engine::GameObject* root : Engine::World::Current().Roots())
        CollectLiveItems(*root->GetTransform(), sight.liveItems);
    std::copy_if(sight.liveItems.begin(), sight.liveItems.end(), std::back_inserter(sight.draggedItems),
                 [](const BaseItem* item) { return item->isDrag; });
    for (const Engine::Touch& touch : Engine::Input::GetTouches()) {
        const bool gone = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
        if (!gone) sight.fingersDown.push_back(touch.fingerId);
    }
    for (const TouchEventData& record : Scene::Instance()->touchEvtDatas) {
        if (record.selectItem) sight.takingRecords.push_back(&record);
    }
    return sight;
}

std::string ErrorScreenStaysAway(const Sight&) {
    return Engine::ErrorScreen::IsShown() ? "it says: " + Engine::ErrorScreen::GetSentence() : "";
}

// The list and the index beside it hold the same items, each once, and every live item is in them.
std::string ItemsRegisteredOnce(const Sight& sight) {
    const Scene& scene = *Scene::Instance();
    std::unordered_set<const BaseItem*> listed;
    for (const Engine::Ref<BaseItem>& entry : scene.items) {
        const BaseItem* item = entry.Get();
        if (!item || item->GetGameObject()->IsMarkedForDestroy()) return "the scene's list holds an item that is gone";
        if (!listed.insert(item).second) return Name(*item) + " is in the scene's list twice";
        if (scene.GetItem(item->GetIndex()) != item) return "the index does not give " + Name(*item) + " for its index";
    }
    if (scene.GetIndexedItemCount() != listed.size()) {
        return "the index holds " + std::to_string(scene.GetIndexedItemCount()) + " items, the list " +
               std::to_string(listed.size());
    }
    for (const BaseItem* item : sight.liveItems) {
        if (!listed.contains(item)) return Name(*item) + " is live but not in the scene's list";
    }
    return "";
}

// The curtain covers every change of place; what a finger does under it is not the player's doing in the place.
std::string NoTouchUnderTheCurtain(const Sight& sight) {
    const Game::Main::Controller::SceneController* controller = GameScreen::Controller();
    if (!controller || !controller->loadingView) return "";
    if (Scene::Instance()->canTouch) return "the scene takes touches while the curtain is up";
    if (!sight.draggedItems.empty()) return Name(*sight.draggedItems.front()) + " is dragged while the curtain is up";
    if (!sight.takingRecords.empty()) {
        return Taken(*sight.takingRecords.front(), " is taken by finger") + " while the curtain is up";
    }
    return "";
}

// An item is let go when its finger is lifted, and a dragged item is held by a finger that is down.
std::string NoDragWithoutItsFinger(const Sight& sight) {
    for (const TouchEventData* record : sight.takingRecords) {
        if (!sight.IsDown(record->fingerId)) return Taken(*record, " is still taken by finger") + ", which is up";
    }
    for (const BaseItem* item : sight.draggedItems) {
        const bool held = std::any_of(sight.takingRecords.begin(), sight.takingRecords.end(), [&](const auto* record) {
            return record->selectItem.Get() == item && sight.IsDown(record->fingerId);
        });
        if (!held) return Name(*item) + " is dragged by no finger that is down";
    }
    return "";
}

// The camera and the storage box are each moved by one finger at the most, and only while it is down.
std::string NoClaimOnAFingerUp(const Sight& sight) {
    const Scene& scene = *Scene::Instance();
    const std::pair<const char*, int> claims[] = {{"camera", scene.clrCameraTouchId},
                                                  {"storage box", scene.clrStorageBoxTouchId}};
    for (const auto& [what, finger] : claims) {
        if (finger != -1 && !sight.IsDown(finger))
            return std::string("the ") + what + " is held by finger " + std::to_string(finger) + ", which is up";
    }
    return "";
}

// In the order they are checked; a new rule is a function of the sight and a line here.
constexpr Rule RULES[] = {
    {"the error screen stays away", ErrorScreenStaysAway},
    {"every live item is registered once", ItemsRegisteredOnce},
    {"no touch under the curtain reaches an item", NoTouchUnderTheCurtain},
    {"no item stays dragged once its finger is up", NoDragWithoutItsFinger},
    {"no finger claim on a finger that is up", NoClaimOnAFingerUp},
};

std::string FirstProblem(const Engine::LogCapture& log) {
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level != Engine::LogLevel::Info) return entry.message;
    }
    return "";
}

}  // namespace

std::string SoakRules::FirstBroken() {
    const Sight sight = Look();
    for (const Rule& rule : RULES) {
        const std::string broken = rule.broken(sight);
        if (!broken.empty()) return std::string(rule.name) + ": " + broken;
    }
    return "";
}

// The file is read back through the game's own load path; memory then holds what the file holds, which is what
// the place left in memory when it was saved.
std::string SoakRules::BrokenArchive(int mapId) {
    SceneModel& model = *SceneModel::Instance();
    const std::shared_ptr<Game::Main::Model::ArchiveList> left = model.FindMapArchive(mapId);
    // Taken before the load, which may refill the same list.
    const size_t leftItems = left ? left->size() : 0;
    const size_t leftInBox = model.storageboxData.size();
    std::string problem;
    {
        Engine::LogCapture log;
        model.LoadArchiveData();
        problem = FirstProblem(log);
    }
    const std::string archive = "the archive saved on leaving place " + std::to_string(mapId);
    if (!problem.empty()) return archive + " does not load: " + problem;
    const std::shared_ptr<Game::Main::Model::ArchiveList> loaded = model.FindMapArchive(mapId);
    if (left && !loaded) return archive + " does not hold the place";
    if (left && loaded->size() != leftItems) {
        return archive + " holds " + std::to_string(loaded->size()) + " of its " + std::to_string(leftItems) + " items";
    }
    if (model.storageboxData.size() != leftInBox) {
        return archive + " holds " + std::to_string(model.storageboxData.size()) + " of the storage box's " +
               std::to_string(leftInBox) + " items";
    }
    return "";
}
