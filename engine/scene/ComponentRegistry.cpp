/*
 * Keeps two separate tables, factories by name and cloners by C++ type; a failed lookup gives
 * null, logged for a name but silent for a clone.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace Engine {

std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
    // Built on the first call, so registering from a static initializer elsewhere works in
    // whatever order those run.
    static std::map<std::string, Factory> factories;
    return factories;
}

std::map<std::type_index, ComponentRegistry::Cloner>& ComponentRegistry::Cloners() {
    static std::map<std::type_index, Cloner> cloners;
    return cloners;
}

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

void ComponentRegistry::RegisterCloner(std::type_index type, Cloner cloner) { Cloners()[type] = std::move(cloner); }

bool ComponentRegistry::IsRegistered(const std::string& typeName) { return Factories().contains(typeName); }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto found = Factories().find(typeName);
    if (found == Factories().end()) {
        Log::Error("unknown component type: " + typeName);
        return nullptr;
    }
    return found->second();
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& source) {
    // Looks up the dynamic class, so a derived class without a cloner is not copied as its base.
    auto found = Cloners().find(typeid(source));
    return found == Cloners().end() ? nullptr : found->second(source);
}

}  // namespace Engine
