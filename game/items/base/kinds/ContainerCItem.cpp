#include "game/items/base/kinds/ContainerCItem.h"


namespace Game::Component {

bool ContainerCItem::InitDoors() {
    door = FindPart(frontMask.Get(), "Door");
    return bool(door);
}

void ContainerCItem::PlaceDoors(float value) { SetDoorCoordinate(door.Get(), value); }

void ContainerCItem::SetOpenColl() { CopyShape(coll.Get(), open.Get()); }

void ContainerCItem::SetCloseColl() { CopyShape(coll.Get(), close.Get()); }

}  // namespace Game::Component
