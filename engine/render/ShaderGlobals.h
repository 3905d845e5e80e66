#pragma once

#include <map>
#include <string>

#include "engine/math/Vector.h"

namespace Engine {

// Colour properties shared by every material, such as "_SceneLightColor".
class ShaderGlobals {
public:
    static void SetColor(const std::string& name, Color value) { Colors()[name] = value; }
    // White when never set.
    static Color GetColor(const std::string& name);

private:
    static std::map<std::string, Color>& Colors();
};

}  // namespace Engine
