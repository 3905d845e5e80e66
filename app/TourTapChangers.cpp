/*
 * Taps the toys of the park one after another and photographs the answer of each. TapTheParkToys
 * walks a table that pairs an item kind with a number of frames to wait and a predicate that reads
 * the item's state. The frames let the animation reach the moment worth picturing, and the
 * predicate must hold before the screenshot is taken. The first toy that is missing or does not
 * answer ends the walk.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "app/Tour.h"
#include "game/items/base/kinds/ClickAnimChangerItem.h"
#include "game/items/base/kinds/ClickChangerCItem.h"
#include "game/items/base/kinds/ClickChangerGItem.h"
#include "game/items/base/kinds/ClickChangerHItem.h"
#include "game/items/base/kinds/ClickChangerItem.h"
#include "game/items/base/kinds/ClickFloatItem.h"
#include "game/items/base/kinds/ClickShowItem.h"
#include "game/items/base/kinds/ClickSwingItem.h"
#include "game/main/view/Scene.h"

namespace {

using namespace Game::Component;
using Game::Main::View::Scene;

// A swing is pictured well out of the vertical.
constexpr float LEAST_SWING_ANGLE = 10;

// Gives null for an item of another class, so the predicates below answer false instead of reading
// fields that are not there.
template <typename Kind>
const Kind* As(const BaseItem& item) {
    return dynamic_cast<const Kind*>(&item);
}

// The state alone is not enough: the animation must be static too, so that the picture shows the
// parasol at rest.
bool Opened(const BaseItem& item) {
    const auto* parasol = As<ClickChangerItem>(item);
    return parasol && parasol->state == ClickChangerItem::State::Open && parasol->anim == ClickChangerItem::Anim::Static;
}

bool Shows(const BaseItem& item) {
    const auto* flag = As<ClickShowItem>(item);
    return flag && flag->state == ClickShowItem::State::Show;
}

// Waits out the blossom: state B with the frames still playing does not count yet.
bool Bloomed(const BaseItem& item) {
    const auto* tulip = As<ClickAnimChangerItem>(item);
    return tulip && tulip->state == ClickAnimChangerItem::State::B && tulip->frameAnim &&
           !tulip->frameAnim->isPlaying;
}

bool Turns(const BaseItem& item) {
    const auto* windmill = As<ClickChangerCItem>(item);
    return windmill && windmill->isPlayAnim && windmill->anim && windmill->anim->isPlaying;
}

// The tap turns the item into another kind, so the answer is read from its id and not from a
// class.
bool WentToSeed(const BaseItem& item) { return item.itemData().id == "dandelionpuff"; }

bool GoesRound(const BaseItem& item) {
    const auto* roundabout = As<ClickChangerGItem>(item);
    return roundabout && roundabout->state == ClickChangerGItem::State::B;
}

bool ShowsTheSecondColour(const BaseItem& item) {
    const auto* bed = As<ClickChangerHItem>(item);
    return bed && bed->index == 1;
}

bool Dips(const BaseItem& item) {
    const auto* balloon = As<ClickFloatItem>(item);
    return balloon && balloon->isPlayAnim;
}

bool Swings(const BaseItem& item) {
    const auto* swing = As<ClickSwingItem>(item);
    if (!swing || !swing->isShake || !swing->swing) return false;
    const float angle = swing->swing->GetLocalRotationZ();
    // Angles above 180 are leanings to the other side: 345 becomes -15 and passes with 15, while
    // 355 becomes -5 and is too close to the vertical.
    return std::fabs(angle > 180 ? angle - 360 : angle) >= LEAST_SWING_ANGLE;
}

struct ParkToy {
    const char* kind;
    // Frames from the tap to the picture: past an animation's end, or into a dip or swing.
    int frames;
    bool (*answered)(const BaseItem& item);
    // Completes the failure message after "it did not", so it is worded as a bare verb phrase.
    const char* answer;
};

// The order here is the order of the taps. A toy's kind serves for the lookup, the tap and the
// screenshot's name.
constexpr ParkToy PARK_TOYS[] = {
    {"parasol", 30, &Opened, "open"},
    {"flagpole", 10, &Shows, "raise its flag"},
    {"tulip", 30, &Bloomed, "bloom"},
    {"windmill", 20, &Turns, "turn"},
    {"dandelion", 60, &WentToSeed, "go to seed"},
    {"carousel", 20, &GoesRound, "go round"},
    {"flowerbed", 10, &ShowsTheSecondColour, "change colour"},
    {"balloon", 45, &Dips, "dip"},
    {"swingset", 24, &Swings, "swing"},
};

}  // namespace

bool Tour::TapTheParkToys() {
    for (const ParkToy& toy : PARK_TOYS) {
        const BaseItem* item = Scene::Instance()->GetItemById(toy.kind);
        if (!item) return Fail(std::string("tapping ") + toy.kind + ": no such item in the park");
        // The index stays when an item changes its kind.
        const std::uint32_t index = item->GetIndex();
        if (!TapItem(toy.kind)) return false;
        Frames(toy.frames);
        // Looked up again by index, since a search by the old kind would miss the dandelion after
        // its change.
        const BaseItem* tapped = Scene::Instance()->GetItem(index);
        if (!tapped || !toy.answered(*tapped)) {
            return Fail(std::string("tapping ") + toy.kind + ": it did not " + toy.answer);
        }
        if (!Shoot(std::string("scene5-") + toy.kind)) return false;
    }
    return true;
}
