#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// What the kinds that make items share: making one or changing one through the scene, picking a kind and the
// burst shown over what was made.
class ItemMaker {
public:
    static constexpr float BURST_EFFECT_TIME = 1;
    static constexpr float BLINK_EFFECT_TIME = 3;

    // False, with a log line, for a kind id the tables do not know (the scene says nothing of those).
    static bool KnownKind(const BaseItem& maker, const std::string& id);
    // A new item of the kind on the scene layer at the world point; none, with one log line saying why, when it
    // cannot be made.
    static BaseItem* Create(const BaseItem& maker, const std::string& id, Engine::Vector2 at);
    // The item turned into one of the kind, dropping from where it stood; false when the scene could not change it.
    static bool ChangeInto(BaseItem& item, const std::string& id);
    // One id of a list that is not empty, each as likely.
    static const std::string& RandomOf(const std::vector<std::string>& ids);
    // The effect for a second and the blink for three, raised over the point and just in front of it.
    static void ShowBurst(const std::string& effect, Engine::Vector3 at);
};

}  // namespace Game::Component
