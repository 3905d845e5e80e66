/*
 * Keeps one process-wide table of named colours; reading an unset name returns a default Color
 * without adding an entry.
 */
#include "engine/render/ShaderGlobals.h"

namespace Engine {

std::map<std::string, Color>& ShaderGlobals::Colors() {
    static std::map<std::string, Color> colors;
    return colors;
}

Color ShaderGlobals::GetColor(const std::string& name) {
    auto found = Colors().find(name);
    return found == Colors().end() ? Color{} : found->second;
}

}  // namespace Engine
