#include "game/core/SingletonRegistry.h"

#include <utility>

namespace Game::Core {

void SingletonRegistry::Register(std::type_index type, std::function<void()> destroy) {
    Entries().push_back({type, std::move(destroy)});
}

std::vector<std::type_index> SingletonRegistry::CreatedTypes() {
    std::vector<std::type_index> types;
    for (const Entry& entry : Entries()) types.push_back(entry.type);
    return types;
}

void SingletonRegistry::DestroyAll() {
    auto& entries = Entries();
    // A destructor may touch a singleton again and register it anew; that one
    // is deleted by this same loop.
    while (!entries.empty()) {
        std::function<void()> destroy = std::move(entries.back().destroy);
        entries.pop_back();
        destroy();
    }
}

std::vector<SingletonRegistry::Entry>& SingletonRegistry::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace Game::Core
