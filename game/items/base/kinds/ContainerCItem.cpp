/*
 * Fills in the one-door case of the sliding container: it finds the door, moves it, and gives the
 * container's collider the box of "Open" or "Close".
 */
#include "game/items/base/kinds/ContainerCItem.h"

#include "game/items/base/kinds/ModelParts.h"

namespace Game::Component {

bool ContainerCItem::InitDoors() {
    door = FindPart(frontMask.Get(), "Door");
    // FindPart has already logged a missing door.
    return bool(door);
}

void ContainerCItem::PlaceDoors(float value) { SetDoorCoordinate(door.Get(), value); }

void ContainerCItem::SetOpenColl() { ModelParts::TakeBox(coll.Get(), open.Get(), false); }

void ContainerCItem::SetCloseColl() { ModelParts::TakeBox(coll.Get(), close.Get(), false); }

}  // namespace Game::Component
