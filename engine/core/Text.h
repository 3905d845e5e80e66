#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// ASCII lower case; bundle paths, asset names and locale codes compare this way.
std::string ToLower(std::string text);

// The parts between separators, empty ones included: "a,,b" gives "a", "", "b".
std::vector<std::string> Split(const std::string& text, char separator);

// A number written as the whole text, in the C locale; none for an empty text,
// one out of range or anything before or after the number.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The same for a finite number: "inf" and "nan" give none.
template <typename Number>
std::optional<Number> ParseFiniteNumber(std::string_view text) {
    const std::optional<Number> value = ParseNumber<Number>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace Engine
