#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// JSON from outside: parsed without exceptions, nesting capped, and numbers
// read only when they fit the type asked for. Every reader of outside JSON
// parses through here, so nothing recursive later meets a deeper tree.
class JsonRead {
public:
    // Objects and arrays nested inside each other, the outermost included.
    static constexpr int MAX_DEPTH = 64;

    // The document, or nullopt with the reason (the parser's message with its position).
    // The templates are defined for nlohmann::json and nlohmann::ordered_json.
    template <typename Json = nlohmann::ordered_json>
    static std::optional<Json> Parse(std::string_view text, std::string& error);
    // Finite numbers within float range.
    template <typename Json = nlohmann::ordered_json>
    static std::optional<float> Float(const Json& value);
    // Integers within int range.
    template <typename Json = nlohmann::ordered_json>
    static std::optional<int> Int(const Json& value);
    // The member of an object, or null (also when the value is no object).
    static const nlohmann::ordered_json* Member(const nlohmann::ordered_json& object, const char* key);
    // An array of exactly `count` floats.
    static bool IsFloatArray(const nlohmann::ordered_json& value, size_t count);
};

}  // namespace Engine
