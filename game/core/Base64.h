#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Utils {

// Base64 with the standard alphabet and "=" padding, without line breaks.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    // No value for anything but canonical, padded Base64 (no whitespace either).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

private:
    static std::size_t PaddingLength(std::string_view digits);
    static int DigitValue(char digit);
};

}  // namespace Game::Utils
