#pragma once

#include <functional>
#include <typeindex>
#include <vector>

namespace Game::Core {

// Every singleton created so far, with how to delete it.
// The program calls DestroyAll at teardown; test fixtures call it so each
// test starts with fresh managers.
class SingletonRegistry {
public:
    SingletonRegistry() = delete;

    static void Register(std::type_index type, std::function<void()> destroy);
    // The types of the living singletons, oldest first.
    static std::vector<std::type_index> CreatedTypes();
    // Newest first, so a singleton made while another was being constructed
    // outlives the one that needed it.
    static void DestroyAll();

private:
    struct Entry {
        std::type_index type;
        std::function<void()> destroy;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Game::Core
