/*
 * Hands each call to a helper object that lives only for that call: one builds from a template,
 * the other copies a live subtree.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/SubtreeCopier.h"
#include "engine/assets/TemplateInstantiator.h"

namespace Engine {

GameObject* Instantiate(const Template& source, Transform* parent) {
    return TemplateInstantiator(source).Build(parent);
}

GameObject* Instantiate(const GameObject& source, Transform* parent) { return SubtreeCopier(source).Copy(parent); }

}  // namespace Engine
