/*
 * Converts between bytes and Base64 text, in groups of 3 bytes and 4 digits that share one 24-bit
 * number. Encoding fills missing bytes with zeros and marks them with padding; decoding reverses
 * this and returns no value at the first thing it can't accept.
 */
#include "game/core/Base64.h"

#include <algorithm>

namespace Game::Utils {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PADDING = '=';
constexpr std::size_t GROUP_BYTES = 3;
constexpr std::size_t GROUP_DIGITS = 4;

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups, so 4 bytes reserve 8 characters.
    text.reserve((bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_DIGITS);
    for (std::size_t start = 0; start < bytes.size(); start += GROUP_BYTES) {
        const std::size_t count = std::min(GROUP_BYTES, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < GROUP_BYTES; ++index) {
            group = (group << 8) | (index < count ? bytes[start + index] : 0u);
        }
        for (std::size_t index = 0; index < GROUP_DIGITS; ++index) {
            // Each digit holds 6 bits, so count bytes need count + 1 digits. The single byte 0x4D
            // gives the digits 19 and 16, then two paddings: "TQ==".
            const bool covered = index <= count;
            text.push_back(covered ? ALPHABET[(group >> (18 - 6 * index)) & 0x3F] : PADDING);
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    // Empty text passes this check and decodes to an empty vector.
    if (text.size() % GROUP_DIGITS != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / GROUP_DIGITS * GROUP_BYTES);
    for (std::size_t start = 0; start < text.size(); start += GROUP_DIGITS) {
        const std::string_view digits = text.substr(start, GROUP_DIGITS);
        const bool lastGroup = start + GROUP_DIGITS == text.size();
        // Padding is counted in the last group only. A "=" anywhere else reaches DigitValue, which
        // finds no such digit, and the text is rejected.
        const std::size_t padding = lastGroup ? PaddingLength(digits) : 0;
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < GROUP_DIGITS - padding; ++index) {
            const int value = DigitValue(digits[index]);
            if (value < 0) {
                return std::nullopt;
            }
            group |= static_cast<std::uint32_t>(value) << (18 - 6 * index);
        }
        // The mask covers 8 bits per padding character. "TQ==" gives 0x4D0000, whose low 16 bits
        // are zero, but "TR==" gives 0x4D1000 and is refused.
        const std::size_t count = GROUP_BYTES - padding;
        // Bits below the last whole byte must be zero, so each byte string has one spelling.
        if ((group & ((1u << (8 * padding)) - 1)) != 0) {
            return std::nullopt;
        }
        for (std::size_t index = 0; index < count; ++index) {
            // The shifts are 16, 8 and 0, and the cast keeps just the low byte of each result.
            bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * index)));
        }
    }
    return bytes;
}

std::size_t Base64::PaddingLength(std::string_view digits) {
    // Tested first, because text ending in "==" also ends in a single "=".
    if (digits.ends_with("==")) {
        return 2;
    }
    return digits.ends_with(PADDING) ? 1 : 0;
}

// The position in ALPHABET is the digit's value; -1 marks a character outside it, including the
// padding.
int Base64::DigitValue(char digit) {
    const std::size_t position = ALPHABET.find(digit);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace Game::Utils
