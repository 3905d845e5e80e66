/*
 * Converts single archive values to and from their saved form, keeping no state between calls.
 * Writers turn floats into fixed-point text and lists into joined text. Readers switch on the type
 * held by an ArchiveField: whole numbers go through ReadWhole, lists through ReadText and then a
 * split. A value of the wrong type or range ends in Fail, which throws ArchiveValueError, so a
 * caller gets a usable value or an exception.
 */
#include "game/main/model/ArchiveValue.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Text.h"

namespace Game::Main::Model {

namespace {

std::string Fixed(float value, int digits) {
    // NaN and infinity become 0, because to_chars would write them as words and ReadFloat refuses
    // values that are not finite.
    if (!std::isfinite(value)) value = 0;
    // Wide enough for any float: the largest has 39 digits before the point, so with a sign, the
    // point and 5 decimals it takes 46 characters.
    char text[64];
    auto [end, error] =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, digits);
    if (error != std::errc()) return "0";
    // to_chars writes no terminating zero, so the string is built from the range it filled: 1.5
    // with 2 digits gives "1.50".
    return std::string(text, end);
}

template <typename T>
std::string Join(const std::vector<T>& values, const char* separator) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // The separator goes in front of every element but the first, so {4, 5, 6} gives "4,5,6"
        // with nothing trailing.
        if (i > 0) text += separator;
        // The branch must be chosen at compile time, since std::to_string does not accept a
        // std::string.
        if constexpr (std::is_same_v<T, std::string>) {
            text += values[i];
        } else {
            text += std::to_string(values[i]);
        }
    }
    return text;
}

// Being noreturn, it lets the switches below end a case with this call without falling into the
// next one.
[[noreturn]] void Fail(const char* key, const std::string& what) {
    throw ArchiveValueError("key \"" + std::string(key) + "\": " + what);
}

// Both bounds are inclusive, and the check comes before the callers narrow the result, so their
// casts cannot change the value.
long long ParseWhole(std::string_view text, const char* key, long long low, long long high) {
    const std::optional<long long> whole = Engine::ParseNumber<long long>(text);
    if (!whole) Fail(key, "not a whole number: " + std::string(text));
    if (*whole < low || *whole > high) Fail(key, "out of range");
    return *whole;
}

// A whole number from a JSON number or its decimal text, within [low, high].
long long ReadWhole(const ArchiveField& value, long long low, long long high) {
    const char* key = value.key;
    long long whole = 0;
    switch (value.type) {
        case ArchiveField::Type::Absent:
            // Absent skips the range check; 0 lies inside every range the callers here ask for.
            return 0;
        case ArchiveField::Type::Integer:
            whole = value.integer;
            break;
        case ArchiveField::Type::LargeInteger:
            // Refused whatever the range, while ReadFloat converts the same type to a rounded
            // value.
            Fail(key, "out of range");
        case ArchiveField::Type::Number:
            // The check must come before the cast below, since converting a double that does not
            // fit is undefined. NaN needs its own test because both comparisons are false for it.
            if (!std::isfinite(value.number) || value.number < static_cast<double>(low) ||
                value.number > static_cast<double>(high)) {
                Fail(key, "out of range");
            }
            // The fraction is cut towards zero, so 2.9 reads as 2. The range was tested on the
            // uncut number: with a limit of 255, 255.5 is refused rather than read as 255.
            whole = static_cast<long long>(value.number);
            break;
        case ArchiveField::Type::Text:
            return ParseWhole(value.text, key, low, high);
        default:
            Fail(key, "not a number");
    }
    // This check matters for the Integer case; the other cases have tested the range by now.
    if (whole < low || whole > high) Fail(key, "out of range");
    return whole;
}

std::uint32_t ParseIndex(const std::string& text, const char* key) {
    return static_cast<std::uint32_t>(ParseWhole(text, key, 0, std::numeric_limits<std::uint32_t>::max()));
}

int ParseInt(const std::string& text, const char* key) {
    return static_cast<int>(ParseWhole(text, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::string ArchiveValue::F5(float value) { return Fixed(value, 5); }

std::string ArchiveValue::F2(float value) { return Fixed(value, 2); }

std::string ArchiveValue::JoinUInt(const std::vector<std::uint32_t>& values) { return Join(values, ","); }

std::string ArchiveValue::JoinInt(const std::vector<int>& values) { return Join(values, ","); }

std::string ArchiveValue::JoinText(const std::vector<std::string>& values) { return Join(values, ","); }

std::string ArchiveValue::JoinNodes(const std::vector<ChildNodeData>& nodes) {
    std::vector<std::string> links;
    // Links {7, 2} and {9, 0} become "7,2|9,0", the form ParseNodes splits again.
    for (const ChildNodeData& node : nodes) {
        links.push_back(std::to_string(node.index) + "," + std::to_string(node.attachType));
    }
    return Join(links, "|");
}

int ArchiveValue::ReadInt(const ArchiveField& value) {
    return static_cast<int>(ReadWhole(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::uint32_t ArchiveValue::ReadIndex(const ArchiveField& value) {
    return static_cast<std::uint32_t>(ReadWhole(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

float ArchiveValue::ReadFloat(const ArchiveField& value) {
    // Every form is widened to double first, so one range check below covers them all before the
    // value is narrowed.
    double number = 0;
    switch (value.type) {
        case ArchiveField::Type::Absent:
            return 0;
        case ArchiveField::Type::Integer:
            number = static_cast<double>(value.integer);
            break;
        case ArchiveField::Type::LargeInteger:
            number = static_cast<double>(value.largeInteger);
            break;
        case ArchiveField::Type::Number:
            number = value.number;
            break;
        case ArchiveField::Type::Text: {
            const std::optional<double> parsed = Engine::ParseNumber<double>(value.text);
            if (!parsed) Fail(value.key, "not a number: " + std::string(value.text));
            number = *parsed;
            break;
        }
        default:
            Fail(value.key, "not a number");
    }
    // A JSON number such as 1e39 is finite as a double but beyond float, so it is refused here
    // instead of being narrowed.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail(value.key, "out of range");
    return static_cast<float>(number);
}

std::uint8_t ArchiveValue::ReadColorChannel(const ArchiveField& value) {
    // A value of 256 raises an error; a bare cast would wrap it to 0.
    return static_cast<std::uint8_t>(ReadWhole(value, 0, 255));
}

bool ArchiveValue::ReadBool(const ArchiveField& value) {
    if (value.type == ArchiveField::Type::Absent) return false;
    // The numbers 0 and 1 are refused too; ReadOne handles a flag stored as a number.
    if (value.type != ArchiveField::Type::Boolean) Fail(value.key, "not a boolean");
    return value.boolean;
}

bool ArchiveValue::ReadOne(const ArchiveField& value) {
    // Never throws: the text "1", a value typed Number and an absent key all give false.
    return value.type == ArchiveField::Type::Integer && value.integer == 1;
}

std::string ArchiveValue::ReadText(const ArchiveField& value) {
    if (value.type == ArchiveField::Type::Absent) return "";
    if (value.type != ArchiveField::Type::Text) Fail(value.key, "not a text");
    return std::string(value.text);
}

std::vector<std::uint32_t> ArchiveValue::ReadUIntList(const ArchiveField& value) {
    const std::string text = ReadText(value);
    std::vector<std::uint32_t> values;
    // Returning before the split makes empty text an empty list, whatever Split gives for it.
    if (text.empty()) return values;
    // One bad part throws, so the caller never receives a partly read list.
    for (const std::string& part : Engine::Split(text, ',')) values.push_back(ParseIndex(part, value.key));
    return values;
}

std::vector<int> ArchiveValue::ReadIntList(const ArchiveField& value) {
    const std::string text = ReadText(value);
    std::vector<int> values;
    if (text.empty()) return values;
    for (const std::string& part : Engine::Split(text, ',')) values.push_back(ParseInt(part, value.key));
    return values;
}

std::vector<ChildNodeData> ArchiveValue::ReadNodes(const ArchiveField& value) {
    try {
        return ParseNodes(ReadText(value));
    } catch (const ArchiveValueError& error) {
        // ParseNodes knows only the names inside a link, so its error is wrapped with the key of
        // the record. The message then names both, as in key "nodes": key "index": out of range.
        Fail(value.key, error.what());
    }
}

float ArchiveValue::ParseFloatOr(const std::string& text, float fallback) {
    const std::optional<float> number = Engine::ParseNumber<float>(text);
    // Unlike the readers above, bad text gives the fallback instead of an ArchiveValueError, and
    // so does a number that is not finite.
    return number && std::isfinite(*number) ? *number : fallback;
}

ArchiveField ArchiveValue::Member(const Json& object, const char* key) {
    auto found = object.find(key);
    // The missing field still carries its key, so an error raised for it could name it.
    if (found == object.end()) return ArchiveField{.key = key};
    return ArchiveField::Of(*found, key);
}

std::vector<ChildNodeData> ArchiveValue::ParseNodes(const std::string& text) {
    std::vector<ChildNodeData> nodes;
    if (text.empty()) return nodes;
    for (const std::string& link : Engine::Split(text, '|')) {
        std::vector<std::string> parts = Engine::Split(link, ',');
        // Exactly two parts are required: "3,1" is a link, while "3" and "3,1,4" are refused.
        if (parts.size() != 2) throw ArchiveValueError("not a child link: " + link);
        // The index must fit 32 unsigned bits, so "-1" is refused there, while attachType may be
        // negative.
        nodes.push_back({ParseIndex(parts[0], "index"), ParseInt(parts[1], "attachType")});
    }
    return nodes;
}

}  // namespace Game::Main::Model
