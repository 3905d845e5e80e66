#pragma once

#include <string>
#include <vector>

namespace Engine {

// ASCII lower case; bundle paths, asset names and locale codes compare this way.
std::string ToLower(std::string text);

// The parts between separators, empty ones included: "a,,b" gives "a", "", "b".
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace Engine
