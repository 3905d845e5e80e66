#pragma once

#include <string>

namespace Engine {

// ASCII lower case; bundle paths, asset names and locale codes compare this way.
std::string ToLower(std::string text);

}  // namespace Engine
