/*
 * Lower-cases a copy of the text byte by byte, passing unsigned values as tolower requires.
 */
#include "engine/core/TextCase.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace Engine
