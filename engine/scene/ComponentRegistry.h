#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

// Component types by name, so templates and AddComponent by name can make them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <typename T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    static void Register(const std::string& typeName, Factory factory);
    static bool IsRegistered(const std::string& typeName);
    static std::unique_ptr<Component> Create(const std::string& typeName);

private:
    static std::map<std::string, Factory>& Factories();
};

}  // namespace Engine
