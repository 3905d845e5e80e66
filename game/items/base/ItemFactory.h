#pragma once

#include "engine/scene/GameObject.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// The behaviour class each script type adds to an item's object.
class ItemFactory {
public:
    using Creator = BaseItem* (*)(Engine::GameObject* object);

    // Null for a script type the game does not list.
    static Creator Find(int scriptType);
};

}  // namespace Game::Component
