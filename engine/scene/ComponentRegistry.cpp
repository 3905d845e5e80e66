#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace Engine {

std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
    static std::map<std::string, Factory> factories;
    return factories;
}

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) { return Factories().contains(typeName); }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto found = Factories().find(typeName);
    if (found == Factories().end()) {
        Log::Error("unknown component type: " + typeName);
        return nullptr;
    }
    return found->second();
}

}  // namespace Engine
