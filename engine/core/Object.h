#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;

namespace Detail {
// Shared by an object and every handle to it; cleared when the object dies.
struct Liveness {
    Object* object;
};
}  // namespace Detail

// Base of everything the engine owns: an id, a name and a liveness token
// that weak handles watch.
class Object {
public:
    explicit Object(std::string name = "");
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceId() const { return instanceId; }
    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // Marked by a deferred destroy: passes skip it, handles still see it until the frame ends.
    bool IsMarkedForDestroy() const { return markedForDestroy; }
    void MarkForDestroy() { markedForDestroy = true; }

    const std::shared_ptr<Detail::Liveness>& LivenessToken() const { return liveness; }

protected:
    // A copy is a new object: its own id and liveness, the same name.
    Object(const Object& other);

private:
    uint64_t instanceId;
    std::string name;
    bool markedForDestroy = false;
    std::shared_ptr<Detail::Liveness> liveness;
};

// Weak handle: turns null once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : liveness(target ? target->LivenessToken() : nullptr), pointer(target) {}
    template <typename U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return liveness && liveness->object ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<Detail::Liveness> liveness;
    T* pointer = nullptr;
};

}  // namespace Engine
