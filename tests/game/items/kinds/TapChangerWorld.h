#pragma once

#include <string>

#include "game/components/FrameAnimation.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace TestSupport {

// The frame the animation's renderer shows; "" for none.
std::string Shown(const BasicScript::Component::FrameAnimation* animation);

// A place with one item of every tap-driven kind, their models carrying the parts the kinds look up; the
// animated ones flip through the four frames "f0" to "f3".
class TapChangerWorld : public SceneTouchWorld {
protected:
    static constexpr int FRAMES = 4;
    static constexpr float FRAME_INTERVAL = 0.2f;

    TapChangerWorld();

    // Builds the place with every kind in a row along the floor.
    void BuildPlace();
    // Saves and leaves the place, then builds it again from the archive.
    void Revisit();

    template <typename Kind>
    Kind* Item(const std::string& id) const {
        return dynamic_cast<Kind*>(ItemOfKind(id));
    }
    // The item's own tap, as the scene's dispatch calls it.
    static void TapOn(BaseItem* item);
    static bool Played(const std::string& sound);
    // The archived "33" of the item in the saved place; null when it is not written.
    static Json SavedState(const BaseItem* item);

    // A frame animation over the four frames, looping or not.
    static Json Animation(bool loop);
    // A node with a box collider of the size at the local point.
    static Json Shape(const std::string& name, float x, float y, float width, float height);
};

}  // namespace TestSupport
