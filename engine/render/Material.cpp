/*
 * Looks up named shader values; a missing name gives the fallback without being added, so HasFloat
 * and HasColor stay correct.
 */
#include "engine/render/Material.h"

namespace Engine {

float Material::GetFloat(const std::string& name) const {
    auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

Color Material::GetColor(const std::string& name) const {
    auto found = colors.find(name);
    return found == colors.end() ? Color{} : found->second;
}

}  // namespace Engine
