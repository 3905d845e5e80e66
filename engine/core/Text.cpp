/*
 * Lower-cases text byte by byte and splits it at a separator.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::string ToLower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // Without another separator the huge count makes substr take the rest. An empty text gives
        // one empty part, and "a," gives "a" and "".
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace Engine
