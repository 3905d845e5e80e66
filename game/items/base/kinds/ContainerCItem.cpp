#include "game/items/base/kinds/ContainerCItem.h"

#include "game/items/base/kinds/ContainerRules.h"

namespace Game::Component {

bool ContainerCItem::InitDoors() {
    door = ContainerRules::FindPart(*this, frontMask.Get(), "Door");
    return bool(door);
}

void ContainerCItem::PlaceDoors(float value) { SetDoorCoordinate(door.Get(), value); }

void ContainerCItem::SetOpenColl() { ContainerRules::CopyShape(coll.Get(), open.Get()); }

void ContainerCItem::SetCloseColl() { ContainerRules::CopyShape(coll.Get(), close.Get()); }

}  // namespace Game::Component
