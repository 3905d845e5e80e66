/*
 * Duplicates a live object tree in two stages. The constructor only lists the source objects; Copy
 * then walks that list, making the objects and their component clones and noting in a map which
 * copy belongs to which source. That map is what lets references inside the clones be redirected
 * once the last object exists.
 */
#include "engine/assets/SubtreeCopier.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

SubtreeCopier::SubtreeCopier(const GameObject& source) { Collect(source, -1); }

// Lists parents before their children, with the parent given as an index into nodes. For A with
// children B and C, and D under B, the list is A -1, B 0, D 1, C 0. A child marked for destruction
// is left out with its whole subtree.
void SubtreeCopier::Collect(const GameObject& object, int parent) {
    int index = static_cast<int>(nodes.size());
    nodes.push_back({&object, parent});
    for (Transform* child : object.GetTransform()->Children()) {
        if (!child->GetGameObject()->IsMarkedForDestroy()) Collect(*child->GetGameObject(), index);
    }
}

GameObject* SubtreeCopier::Copy(Transform* parent) {
    for (const Node& node : nodes) {
        // The parent's copy is already in the map because parents come first in nodes; only the
        // top node (-1) goes under the caller's parent.
        Transform* copyParent = node.parent < 0 ? parent : copies.at(nodes[node.parent].source)->GetTransform();
        copies[node.source] = CopyObject(*node.source, copyParent);
    }
    Ref<GameObject> root = copies.at(nodes.front().source);
    for (const Ref<Component>& clone : clones) {
        if (clone) clone->RemapReferences(copies);
    }
    // A separate pass, so no OnCreate sees a clone whose references still point into the source.
    for (const Ref<Component>& clone : clones) {
        if (clone) clone->OnCreate();
    }
    return root.Get();
}

GameObject* SubtreeCopier::CopyObject(const GameObject& original, Transform* parent) {
    const RectTransform* fromRect = RectTransform::Of(original);
    GameObject* copy =
        GameObject::Create(original.GetName(), parent, fromRect ? TransformKind::Rect : TransformKind::Plain);
    copy->SetActive(original.IsActiveSelf());
    copy->SetLayer(original.GetLayer());
    if (fromRect) RectTransform::Of(*copy)->CopyLayoutFrom(*fromRect);
    Transform* from = original.GetTransform();
    Transform* to = copy->GetTransform();
    to->SetLocalPosition(from->GetLocalPosition());
    to->SetLocalRotationZ(from->GetLocalRotationZ());
    to->SetLocalScale(from->GetLocalScale());
    CloneComponents(original, copy);
    return copy;
}

void SubtreeCopier::CloneComponents(const GameObject& original, GameObject* copy) {
    for (const auto& owned : original.Components()) {
        const Component& component = *owned;
        // The copy already has its own transform from GameObject::Create, and CopyObject carries
        // the placement over.
        if (&component == original.GetTransform() || component.IsMarkedForDestroy()) continue;
        std::unique_ptr<Component> clone = ComponentRegistry::Clone(component);
        if (!clone) {
            Log::Warning("copy of '" + original.GetName() + "': component type " + typeid(component).name() +
                         " is not registered, skipped");
            continue;
        }
        clones.emplace_back(copy->AttachWithoutCreate(std::move(clone)));
    }
}

}  // namespace Engine
