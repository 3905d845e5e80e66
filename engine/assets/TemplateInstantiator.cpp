/*
 * Turns a template's JSON into live objects. Build checks the tree, then BuildNode descends
 * through it, creating and placing objects, recording their paths and attaching components whose
 * fields are not read yet. Only after the last node exists are the recorded components given their
 * fields, and after that OnCreate. The created list carries the components from one stage to the
 * next, and its field pointers lead into the template's own JSON.
 */
#include "engine/assets/TemplateInstantiator.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// The array must already be known to hold three floats, as Build's check guarantees.
Vector3 ReadVector3(const Json& array) {
    return {*JsonRead::Float(array[0]), *JsonRead::Float(array[1]), *JsonRead::Float(array[2])};
}

}  // namespace

TemplateInstantiator::TemplateInstantiator(const Template& source) : source(source) {}

GameObject* TemplateInstantiator::Build(Transform* parent) {
    std::string error;
    // Has to come first: the steps below read names, types and numbers without testing them. A
    // failed check returns before any object has been made.
    if (!Template::CheckTree(source.GetRoot(), error)) {
        Log::Error("cannot instantiate template " + source.GetName() + ": " + error);
        return nullptr;
    }
    Ref<GameObject> root = BuildNode(source.GetRoot(), parent, "");
    // Static because TemplateFields keeps a reference to it. A component without "fields" still
    // gets ReadFields, with an empty object, and so sees its fallbacks.
    static const Json NO_FIELDS = Json::object();
    // Waits until the path map is complete, so a field may name an object that comes later in the
    // tree.
    for (const Created& made : created) {
        if (made.component)
            made.component->ReadFields(TemplateFields(made.fields ? *made.fields : NO_FIELDS, source, objectsByPath));
    }
    // A second loop, so that an OnCreate which looks at another component finds that one's fields
    // already read.
    for (const Created& made : created) {
        if (made.component) made.component->OnCreate();
    }
    return root.Get();
}

GameObject* TemplateInstantiator::BuildNode(const Json& node, Transform* parent, const std::string& path) {
    const Json* name = JsonRead::Member(node, "name");
    // The presence of the key decides the kind, even if its value is malformed; PlaceNode counts
    // on that when it fetches the rect transform.
    TransformKind kind = JsonRead::Member(node, "rectTransform") ? TransformKind::Rect : TransformKind::Plain;
    GameObject* object = GameObject::Create(name ? name->get<std::string>() : "", parent, kind);
    // emplace keeps the first entry: of two siblings named "Item", the path leads to the earlier
    // one. The root is entered first, so "" remains the root even if a child has no name.
    objectsByPath.emplace(path, object);
    PlaceNode(node, object);
    AddComponents(node, object);
    if (const Json* children = JsonRead::Member(node, "children")) {
        for (const Json& child : *children) {
            const Json* childName = JsonRead::Member(child, "name");
            std::string childPath = childName ? childName->get<std::string>() : "";
            BuildNode(child, object->GetTransform(), path.empty() ? childPath : path + "/" + childPath);
        }
    }
    return object;
}

// When both keys are given, "rectTransform" wins and "transform" is not looked at. Keys that are
// absent leave what GameObject::Create set up.
void TemplateInstantiator::PlaceNode(const Json& node, GameObject* object) const {
    if (const Json* active = JsonRead::Member(node, "active")) object->SetActive(active->get<bool>());
    if (const Json* layer = JsonRead::Member(node, "layer")) object->SetLayer(*JsonRead::Int(*layer));
    if (const Json* layout = JsonRead::Member(node, "rectTransform")) {
        PlaceRect(*layout, *RectTransform::Of(*object));
        return;
    }
    const Json* placement = JsonRead::Member(node, "transform");
    if (!placement) return;
    Transform* transform = object->GetTransform();
    if (const Json* position = JsonRead::Member(*placement, "position"))
        transform->SetLocalPosition(ReadVector3(*position));
    if (const Json* rotation = JsonRead::Member(*placement, "rotation"))
        transform->SetLocalRotationZ(*JsonRead::Float(*rotation));
    if (const Json* scale = JsonRead::Member(*placement, "scale")) transform->SetLocalScale(ReadVector3(*scale));
}

// The tree's structure is not checked for rect transforms, so each value falls back when malformed.
void TemplateInstantiator::PlaceRect(const Json& layout, RectTransform& rect) const {
    static const Json NO_FIELDS = Json::object();
    // Only the nodes built so far are in the path map at this point, so object references cannot
    // be relied on here, unlike in the later ReadFields pass.
    TemplateFields fields(layout.is_object() ? layout : NO_FIELDS, source, objectsByPath);
    rect.SetLocalRotationZ(fields.GetFloat("rotation", 0));
    rect.SetLocalScale(fields.GetVector3("scale", {1, 1, 1}));
    Vector3 position = rect.GetLocalPosition();
    // "z" is the only part of the position read here; x and y are handed back as they were, and z
    // too when the key is missing.
    rect.SetLocalPosition({position.x, position.y, fields.GetFloat("z", position.z)});
    rect.ReadFields(fields);
}

void TemplateInstantiator::AddComponents(const Json& node, GameObject* object) {
    const Json* components = JsonRead::Member(node, "components");
    if (!components) return;
    for (const Json& description : *components) {
        // On a const JSON object this operator requires the key to exist, which the check in Build
        // ensures.
        std::string type = description["type"].get<std::string>();
        // An unknown type costs only that component; the object, its other components and its
        // children are still built.
        if (!ComponentRegistry::IsRegistered(type)) {
            Log::Warning("template " + source.GetName() + ": unknown component type " + type + " on '" +
                         object->GetName() + "', skipped");
            continue;
        }
        Component* component = object->AttachWithoutCreate(ComponentRegistry::Create(type));
        if (const Json* enabled = JsonRead::Member(description, "enabled")) component->SetEnabled(enabled->get<bool>());
        // Stores a pointer to the fields, not a copy, so the template must stay alive until Build
        // returns.
        created.push_back({component, JsonRead::Member(description, "fields")});
    }
}

}  // namespace Engine
