#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Engine {

// Component types by name, so templates and AddComponent by name can make
// them, and by C++ type, so copies of live objects can clone them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Cloner = std::function<std::unique_ptr<Component>(const Component&)>;

    // Copyable types also become clonable. A type whose members cannot be
    // copied (a container of unique pointers, say) must delete its copy constructor.
    template <typename T>
    static void Register(const std::string& typeName) {
        NoteFrameHooks<T>();
        Register(typeName, [] { return std::make_unique<T>(); });
        if constexpr (std::is_copy_constructible_v<T>) {
            RegisterCloner(typeid(T),
                           [](const Component& source) { return std::make_unique<T>(static_cast<const T&>(source)); });
        }
    }
    static void Register(const std::string& typeName, Factory factory);
    static void RegisterCloner(std::type_index type, Cloner cloner);
    static bool IsRegistered(const std::string& typeName);
    static std::unique_ptr<Component> Create(const std::string& typeName);
    // A copy of the component with its current state, not attached; null when its type has no cloner.
    static std::unique_ptr<Component> Clone(const Component& source);

private:
    static std::map<std::string, Factory>& Factories();
    static std::map<std::type_index, Cloner>& Cloners();
};

}  // namespace Engine
