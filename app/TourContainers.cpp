/*
 * Taps the listed containers open in one place, checks that their contents can be reached and
 * takes a picture of each. The run ends at the first container that fails, and a place without
 * these containers passes at once.
 */
#include <algorithm>
#include <string>

#include "app/Tour.h"
#include "game/items/base/kinds/ContainerItem.h"
#include "game/items/base/kinds/SlidingContainerItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::ContainerItem;
using Game::Component::SlidingContainerItem;
using Game::Main::View::Scene;

// A box with a lid, a cupboard whose front is its door, a cabinet with a sliding door and a case with two.
constexpr const char* CONTAINERS[] = {"toybox", "cupboard", "slidingcabinet", "displaycase"};

// Open, and done moving its door.
bool StandsOpen(const BaseItem& item) {
    // Hinged and sliding containers are separate classes with their own state and animation
    // fields, so both casts are tried; an item of neither kind never counts as open.
    if (const auto* box = dynamic_cast<const ContainerItem*>(&item)) {
        return box->state == ContainerItem::State::Open && box->anim == ContainerItem::Anim::Static;
    }
    const auto* sliding = dynamic_cast<const SlidingContainerItem*>(&item);
    return sliding && sliding->state == SlidingContainerItem::State::Open && !sliding->isPlayAnim;
}

// Empty slots and children without a collider don't count against the container. An empty
// container passes too, which is why OpenContainer tests for children first.
bool HoldsAllInReach(const BaseItem& item) {
    return std::all_of(item.childItems.begin(), item.childItems.end(),
                       [](const auto& child) { return !child || !child->coll || child->coll->IsEnabled(); });
}

}  // namespace

bool Tour::ContainersInPlace(const Place& place) {
    return place.mapId != CONTAINERS_MAP_ID || OpenTheContainers();
}

bool Tour::OpenTheContainers() {
    return std::all_of(std::begin(CONTAINERS), std::end(CONTAINERS),
                       [this](const char* kindId) { return OpenContainer(kindId); });
}

bool Tour::OpenContainer(const std::string& kindId) {
    if (!TapItem(kindId)) return false;
    const BaseItem* item = Scene::Instance()->GetItemById(kindId);
    if (!WaitUntil("opening the " + kindId, [item] { return StandsOpen(*item); })) return false;
    // Tested after the door has come to rest, when the children's colliders should be enabled.
    if (item->childItems.empty() || !HoldsAllInReach(*item)) {
        return Fail("opening the " + kindId + ": it holds nothing, or nothing that can be reached");
    }
    return Shoot("scene" + std::to_string(CONTAINERS_MAP_ID) + "-" + kindId + "-open");
}
