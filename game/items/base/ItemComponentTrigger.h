#pragma once

#include <functional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Game::Component {

class BaseItem;

// A trigger zone on a part of its owner item (a hand, the mouth, an outlet); the owner supplies the callbacks.
class ItemComponentTrigger : public Engine::Component {
public:
    enum class Type {
        Default = 0,
        LeftHand = 1,
        RightHand = 2,
        LeftLeg = 3,
        RightLeg = 4,
        Mouth = 5,
        Head = 6,
        Face = 7,
        Body = 8,
        WaterOutlet = 12,
    };

    using Callback = std::function<void(BaseItem*, ItemComponentTrigger*)>;
    // The transform the item is to be attached to, or null.
    using AttachCallback = std::function<Engine::Transform*(BaseItem*, ItemComponentTrigger*)>;

    void Init(BaseItem* owner, Type type, Callback onEnterColl, Callback onExitColl, AttachCallback onAttachItem);

    // Legs notice items touching them whether or not the item is dragged; other zones hear of
    // contacts through the dragged item.
    void OnZoneEnter(Engine::BoxCollider2D* collider) override;
    void OnZoneExit(Engine::BoxCollider2D* collider) override;

    Type type = Type::Default;
    Engine::Ref<BaseItem> owner;
    Callback OnEnterCollision;
    Callback OnExitCollision;
    AttachCallback OnAttachItem;

private:
    BaseItem* LegContactItem(Engine::BoxCollider2D* collider) const;
};

}  // namespace Game::Component
