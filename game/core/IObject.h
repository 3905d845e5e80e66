/*
 * Lifecycle contract in which Destroy is a call separate from the destructor.
 */
#pragma once

namespace Game::Core {

class IObject {
public:
    virtual ~IObject() = default;

    virtual void Destroy() = 0;
    virtual void Init() = 0;
};

}  // namespace Game::Core
