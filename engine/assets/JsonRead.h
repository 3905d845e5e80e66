#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// JSON from outside: parsed without exceptions, nesting capped, and numbers
// read only when they fit the type asked for.
class JsonRead {
public:
    static constexpr int MAX_DEPTH = 128;

    // The document, or nullopt with the reason (the parser's message with its position).
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string& error);
    // Finite numbers within float range.
    static std::optional<float> Float(const nlohmann::ordered_json& value);
    // Integers within int range.
    static std::optional<int> Int(const nlohmann::ordered_json& value);
    // The member of an object, or null (also when the value is no object).
    static const nlohmann::ordered_json* Member(const nlohmann::ordered_json& object, const char* key);
    // An array of exactly `count` floats.
    static bool IsFloatArray(const nlohmann::ordered_json& value, size_t count);
};

}  // namespace Engine
