#pragma once

#include <string>

#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// What the container kinds share: while closed their platforms and everything attached to them are out of reach,
// their click sounds are the door's, and they look up the parts their door and shapes are made of.
class ContainerBaseItem : public BaseItem {
public:
    // The click sounds are played when the door opens and closes, not at the touch.
    void PlayClickSound() override;
    // What goes into a closed container is out of reach at once.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    // What lies in a closed container stays out of reach when the container around it opens.
    void SetAllCollidersEnabled(bool value) override;

    // The collider shape when open and when closed.
    virtual void SetOpenColl() = 0;
    virtual void SetCloseColl() = 0;

protected:
    virtual bool IsOpen() const = 0;
    // The collider shape for the state; the platforms and everything attached on where the inside can be
    // reached, else off.
    void ShowState();
    // Open, and itself within reach: what lies in a container shut inside another stays out of reach until both
    // are open.
    bool InsideReachable() const;
    // clickSound holds the opening and the closing sound; with fewer than two names the door is silent.
    void PlayDoorSound(bool opening) const;

    // The named child of the parent; logged when it is missing.
    Engine::Transform* FindPart(Engine::Transform* parent, const std::string& name) const;
    // The same for a child of "Model" that gives a collider shape, so it carries a box collider.
    Engine::Transform* FindShape(const std::string& name) const;

    // Without the parts it needs a container stays a plain item: it opens nothing and hides nothing.
    bool configured = false;

private:
    void SetInsideEnabled(bool value);
};

}  // namespace Game::Component
