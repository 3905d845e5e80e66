#include "engine/assets/JsonRead.h"

#include <cmath>
#include <limits>

namespace Engine {

using Json = nlohmann::ordered_json;

namespace {

struct TooDeep {};

}  // namespace

template <typename Document>
std::optional<Document> JsonRead::Parse(std::string_view text, std::string& error) {
    // One pass: the parser's callback sees each container open with the number of containers around it.
    auto limitDepth = [](int depth, typename Document::parse_event_t event, Document&) {
        using Event = typename Document::parse_event_t;
        const bool opens = event == Event::object_start || event == Event::array_start;
        if (opens && depth >= MAX_DEPTH) throw TooDeep();
        return true;
    };
    try {
        return Document::parse(text, limitDepth);
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
    } catch (const nlohmann::json::exception& problem) {
        error = problem.what();
    }
    return std::nullopt;
}

template std::optional<nlohmann::json> JsonRead::Parse(std::string_view, std::string&);
template std::optional<nlohmann::ordered_json> JsonRead::Parse(std::string_view, std::string&);

template <typename Document>
std::optional<float> JsonRead::Float(const Document& value) {
    if (!value.is_number()) return std::nullopt;
    double number = value.template get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

template <typename Document>
std::optional<int> JsonRead::Int(const Document& value) {
    if (value.is_number_unsigned()) {
        uint64_t number = value.template get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    int64_t number = value.template get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

template std::optional<float> JsonRead::Float(const nlohmann::json&);
template std::optional<float> JsonRead::Float(const nlohmann::ordered_json&);
template std::optional<int> JsonRead::Int(const nlohmann::json&);
template std::optional<int> JsonRead::Int(const nlohmann::ordered_json&);

const Json* JsonRead::Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool JsonRead::IsFloatArray(const Json& value, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (const auto& item : value) {
        if (!Float(item)) return false;
    }
    return true;
}

}  // namespace Engine
