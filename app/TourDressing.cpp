/*
 * Dresses a grown-up and a child at home by holding new garments over them and letting go. PutOn
 * does the work for both and judges it by the old garment, which must end up on the floor by the
 * wearer's feet. DressTheAdult works down from top to shoes, with a picture between the garments.
 */
#include <cmath>
#include <string>

#include "app/Tour.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/items/character/CharacterItem.h"
#include "game/items/character/ClothingItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Component::ClothingItem;
using Game::Main::View::Scene;

// A garment that came off lies this close to its wearer's x, no higher than its feet.
constexpr float AT_THE_FEET = 0.5f;
// Shoes are let go this far above the wearer's origin, low enough to be put on.
constexpr float SHOES_ABOVE_ORIGIN = 0.1f;
// A garment falls and bounces to the wearer's feet within this.
constexpr int DRESS_SETTLE_FRAMES = 120;

// Null both when the scene has no such item and when the item is not a character.
CharacterItem* CharacterOfKind(const std::string& kind) {
    return dynamic_cast<CharacterItem*>(Scene::Instance()->GetItemById(kind));
}

const Engine::BoxCollider2D* BodyZone(const CharacterItem& character) {
    return character.body ? Tour::BoxOf(character.body->transform.Get()) : nullptr;
}

// Garments with a parent are skipped, since they are still worn or stored. With feet at (3, -2),
// one at (3.4, -2.1) counts, while one at (3.4, -1.9) is too high.
bool LiesAtTheFeet(const std::string& kind, const CharacterItem& wearer) {
    const Engine::Vector3 feet = wearer.GetPosition();
    for (const auto& item : Scene::Instance()->items) {
        if (!item || item->itemData().id != kind || item->parentItem) continue;
        const Engine::Vector3 at = item->GetPosition();
        if (std::fabs(at.x - feet.x) < AT_THE_FEET && at.y <= feet.y) return true;
    }
    return false;
}

}  // namespace

bool Tour::DressingInPlace(const Place& place) {
    if (place.mapId != DRAG_MAP_ID) return true;
    return DressTheAdult() && Shoot("scene1-dressed-adult") && DressTheChild() && Shoot("scene1-dressed-child");
}

bool Tour::DressTheAdult() {
    CharacterItem* adult = CharacterOfKind(DRESSED_ADULT);
    const Engine::BoxCollider2D* body = adult ? BodyZone(*adult) : nullptr;
    if (!body || !adult->leftLeg || !adult->leftLeg->legTrigger) return Fail("dressing: no grown-up at home");
    // Measured once and used for trousers and shoes alike, so the wearer must stay put throughout.
    const Engine::Vector2 leg = MiddleOf(*adult->leftLeg->legTrigger);
    // The offset is taken off so that the unfolded garment's shape, not its origin, is centred on
    // the body: with the body's middle at y 1.5 and an offset of 0.2, it is held at 1.3.
    return PutOn(*adult, "tops2", MiddleOf(*body) - ClothingItem::TOPS_SHAPES.unfold.offset, "tops1") &&
           Shoot("scene1-dressed-tops") &&
           PutOn(*adult, "pants2", leg - ClothingItem::PANTS_SHAPES.unfold.offset, "pants1") &&
           Shoot("scene1-dressed-pants") &&
           PutOn(*adult, "shoes2", {leg.x, adult->GetPosition().y + SHOES_ABOVE_ORIGIN}, "shoes1");
}

bool Tour::DressTheChild() {
    CharacterItem* child = CharacterOfKind(DRESSED_CHILD);
    const Engine::BoxCollider2D* body = child ? BodyZone(*child) : nullptr;
    if (!body) return Fail("dressing: no child at home");
    // The outfit is held with its origin on the body's middle, without an offset.
    return PutOn(*child, "childoutfit3", MiddleOf(*body), "childoutfit2");
}

// The caller must name the garment worn now as old; if the wearer has on something else, the check
// at the feet fails. The new garment itself is not examined.
bool Tour::PutOn(CharacterItem& wearer, const std::string& garment, Engine::Vector2 at, const std::string& old) {
    BaseItem* item = Scene::Instance()->GetItemById(garment);
    if (!item) return Fail("dressing: no " + garment + " at home");
    // Release gets extra frames because the old garment has to fall before it is looked for.
    if (!HoldOver(*item, at) || !Release(*item, DRESS_SETTLE_FRAMES)) return false;
    if (!LiesAtTheFeet(old, wearer)) {
        return Fail("dressing " + wearer.itemData().id + " in " + garment + ": no " + old + " at its feet");
    }
    return true;
}
