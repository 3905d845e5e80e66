#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace Game::Component {
class BaseItem;
}

namespace Bench {

// Fingers on the screen of a running scene, each on an item that a touch there takes.
class DragFingers {
public:
    using Wanted = std::function<bool(const Game::Component::BaseItem&)>;

    // A finger goes down on each of up to count wanted items, in scene order, whose origin is seen within the given
    // shares of the screen's width and where no other finger is; the next frame dispatches the presses.
    void TakeItems(int count, float minShare, float maxShare, const Wanted& wanted);
    // Every finger this many pixels right of where it went down.
    void MoveBy(float offset) const;
    // Every finger on a triangle wave through where it went down, this share of the screen's width to either side,
    // there and back in period frames; frame counts them.
    void Sweep(int frame, int period, float share) const;
    int Count() const { return static_cast<int>(fingers.size()); }
    // The items of the scene that a finger drags now.
    static int DraggedItems();

private:
    bool Free(Engine::Vector2 screen) const;
    // The item a touch-down there takes: the first touchable one under the point.
    static const Game::Component::BaseItem* FirstTouchableAt(Engine::Vector2 world);

    std::vector<Engine::Vector2> fingers;
};

}  // namespace Bench
