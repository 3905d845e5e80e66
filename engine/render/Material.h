#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Shader.h"

namespace Engine {

// The shader a renderer draws with and the named values that shader reads.
// Each renderer owns its own copy, so changing one leaves the others alone.
class Material {
public:
    static constexpr const char* DEFAULT_SHADER = "Sprites/Default";

    Material() : shader(Shader::Find(DEFAULT_SHADER)) {}

    // Null draws as the default shader does.
    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    void SetShader(std::shared_ptr<Shader> value) { shader = std::move(value); }
    // Empty without a shader.
    std::string GetShaderName() const { return shader ? shader->GetName() : std::string(); }

    bool HasFloat(const std::string& name) const { return floats.contains(name); }
    // 0 when never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }

    bool HasColor(const std::string& name) const { return colors.contains(name); }
    // White when never set.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value) { colors[name] = value; }

private:
    std::shared_ptr<Shader> shader;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
};

}  // namespace Engine
