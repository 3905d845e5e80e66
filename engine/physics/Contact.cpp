/*
 * Tells the components on both sides of a touching pair that the contact has begun or ended. The
 * constructor fixes each side's objects, DeliverEnter gathers the receivers from them and records
 * each one it calls, and DeliverExit works from that record, so an exit goes only to a component
 * that was sent the enter.
 */
#include "engine/physics/Contact.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Contact::Contact(BoxCollider2D& first, BoxCollider2D& second) : sides{SideOf(first), SideOf(second)} {}

Contact::Side Contact::SideOf(BoxCollider2D& collider) {
    GameObject* object = collider.GetGameObject();
    Body2D* body = Body2D::Of(*object);
    return {&collider, object, body ? body->GetGameObject() : nullptr, {}};
}

bool Contact::LostACollider() const { return !sides[0].collider || !sides[1].collider; }

// Any callback may destroy a receiver or a collider, so each call looks again.
void Contact::DeliverEnter() {
    for (int i = 0; i < 2; ++i) {
        for (const Ref<Component>& receiver : Receivers(sides[i])) {
            if (LostACollider()) return;
            if (!Hears(receiver)) continue;
            // Recorded before the call, so the exit is still owed when this very callback destroys
            // a collider and ends the loop.
            sides[i].heardEnter.push_back(receiver);
            receiver->OnZoneEnter(sides[1 - i].collider.Get());
        }
    }
}

void Contact::DeliverExit() {
    for (int i = 0; i < 2; ++i) {
        for (const Ref<Component>& receiver : sides[i].heardEnter) {
            if (Hears(receiver)) receiver->OnZoneExit(sides[1 - i].collider.Get());
        }
    }
}

std::vector<Ref<Component>> Contact::Receivers(const Side& side) {
    std::vector<Ref<Component>> receivers;
    // A collider on its body's own object gets null as the second entry, which keeps its
    // components from being gathered twice.
    for (GameObject* object : {side.object.Get(), side.body == side.object ? nullptr : side.body.Get()}) {
        if (!object) continue;
        for (const auto& component : object->Components()) receivers.emplace_back(component.get());
    }
    return receivers;
}

// Like the passes, a component being destroyed hears nothing more.
bool Contact::Hears(const Ref<Component>& receiver) { return receiver && !receiver->IsMarkedForDestroy(); }

}  // namespace Engine
