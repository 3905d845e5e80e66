#pragma once

#include "game/core/EventObject.h"
#include "game/core/SingletonRegistry.h"

#include <mutex>

namespace Game::Core {

// The one T of the process, made with T's default constructor on first use.
template <typename T>
class Singleton : public EventObject {
public:
    static T* Instance() {
        if (m_Instance == nullptr) {
            // Held only while creating; a throwing constructor leaves the
            // instance empty and releases the lock.
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Instance = new T();
            SingletonRegistry::Register(typeid(T), &DeleteInstance);
        }
        return m_Instance;
    }

protected:
    Singleton() = default;

private:
    static void DeleteInstance() {
        // Emptied first, so the destructor never reaches a half-deleted T.
        T* instance = m_Instance;
        m_Instance = nullptr;
        delete instance;
    }

    static inline T* m_Instance = nullptr;
    static inline std::mutex m_Lock;
};

}  // namespace Game::Core
