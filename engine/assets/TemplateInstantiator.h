#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class GameObject;
class RectTransform;
class Transform;

// Builds one copy of a template: every object, then every component's
// fields, then every OnCreate, each in creation order.
class TemplateInstantiator {
public:
    explicit TemplateInstantiator(const Template& source);
    GameObject* Build(Transform* parent);

private:
    struct Created {
        Ref<Component> component;
        const nlohmann::ordered_json* fields;
    };
    GameObject* BuildNode(const nlohmann::ordered_json& node, Transform* parent, const std::string& path);
    void PlaceNode(const nlohmann::ordered_json& node, GameObject* object) const;
    void PlaceRect(const nlohmann::ordered_json& layout, RectTransform& rect) const;
    void AddComponents(const nlohmann::ordered_json& node, GameObject* object);

    const Template& source;
    std::map<std::string, GameObject*> objectsByPath;
    std::vector<Created> created;
};

}  // namespace Engine
