#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

// A sprite shader known by name; the renderer approximates each one.
class Shader : public Object {
public:
    explicit Shader(std::string name) : Object(std::move(name)) {}

    // The one shader of this name, or null for a name the renderer does not know.
    static std::shared_ptr<Shader> Find(const std::string& name);
};

}  // namespace Engine
