/*
 * Looks shaders up in a fixed table that is built on the first call, so repeated lookups of one
 * name share one object.
 */
#include "engine/render/Shader.h"

#include <map>

namespace Engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static const std::map<std::string, std::shared_ptr<Shader>> known = [] {
        std::map<std::string, std::shared_ptr<Shader>> shaders;
        for (const char* shaderName : {"Sprites/Default", "Sprites/Lit", "Sprites/FillLit", "Sprites/WaterLit",
                                       "Sprites/WaterFillLit", "Custom/UIGrey"}) {
            shaders[shaderName] = std::make_shared<Shader>(shaderName);
        }
        return shaders;
    }();
    // The match is exact, including case and the prefix before the slash.
    auto found = known.find(name);
    return found == known.end() ? nullptr : found->second;
}

}  // namespace Engine
