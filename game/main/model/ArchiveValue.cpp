#include "game/main/model/ArchiveValue.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Text.h"

namespace Game::Main::Model {

namespace {

using Json = ArchiveValue::Json;

std::string Fixed(float value, int digits) {
    if (!std::isfinite(value)) value = 0;
    char text[64];
    auto [end, error] =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, digits);
    if (error != std::errc()) return "0";
    return std::string(text, end);
}

template <typename T>
std::string Join(const std::vector<T>& values, const char* separator) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        if constexpr (std::is_same_v<T, std::string>) {
            text += values[i];
        } else {
            text += std::to_string(values[i]);
        }
    }
    return text;
}

[[noreturn]] void Fail(const char* key, const std::string& what) {
    throw ArchiveValueError("key \"" + std::string(key) + "\": " + what);
}

const Json* Member(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

long long ParseWhole(const std::string& text, const char* key, long long low, long long high) {
    const std::optional<long long> whole = Engine::ParseNumber<long long>(text);
    if (!whole) Fail(key, "not a whole number: " + text);
    if (*whole < low || *whole > high) Fail(key, "out of range");
    return *whole;
}

// A whole number from a JSON number or its decimal text, within [low, high].
long long ReadWhole(const Json& object, const char* key, long long low, long long high) {
    const Json* value = Member(object, key);
    if (!value) return 0;
    long long whole = 0;
    if (value->is_number_integer()) {
        if (value->is_number_unsigned() && value->get<unsigned long long>() > static_cast<unsigned long long>(high)) {
            Fail(key, "out of range");
        }
        whole = value->get<long long>();
    } else if (value->is_number_float()) {
        double number = value->get<double>();
        if (!std::isfinite(number) || number < static_cast<double>(low) || number > static_cast<double>(high)) {
            Fail(key, "out of range");
        }
        whole = static_cast<long long>(number);
    } else if (value->is_string()) {
        return ParseWhole(value->get_ref<const std::string&>(), key, low, high);
    } else {
        Fail(key, "not a number");
    }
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
    for (const ChildNodeData& node : nodes) {
        links.push_back(std::to_string(node.index) + "," + std::to_string(node.attachType));
    }
    return Join(links, "|");
}

int ArchiveValue::ReadInt(const Json& object, const char* key) {
    return static_cast<int>(ReadWhole(object, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::uint32_t ArchiveValue::ReadIndex(const Json& object, const char* key) {
    return static_cast<std::uint32_t>(ReadWhole(object, key, 0, std::numeric_limits<std::uint32_t>::max()));
}

float ArchiveValue::ReadFloat(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return 0;
    double number = 0;
    if (value->is_number()) {
        number = value->get<double>();
    } else if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        const std::optional<double> parsed = Engine::ParseNumber<double>(text);
        if (!parsed) Fail(key, "not a number: " + text);
        number = *parsed;
    } else {
        Fail(key, "not a number");
    }
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) Fail(key, "out of range");
    return static_cast<float>(number);
}

std::uint8_t ArchiveValue::ReadColorChannel(const Json& object, const char* key) {
    return static_cast<std::uint8_t>(ReadWhole(object, key, 0, 255));
}

bool ArchiveValue::ReadBool(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return false;
    if (!value->is_boolean()) Fail(key, "not a boolean");
    return value->get<bool>();
}

bool ArchiveValue::ReadOne(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    return value && value->is_number_integer() && value->get<long long>() == 1;
}

std::string ArchiveValue::ReadText(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return "";
    if (!value->is_string()) Fail(key, "not a text");
    return value->get<std::string>();
}

std::vector<std::uint32_t> ArchiveValue::ReadUIntList(const Json& object, const char* key) {
    const std::string text = ReadText(object, key);
    std::vector<std::uint32_t> values;
    if (text.empty()) return values;
    for (const std::string& part : Engine::Split(text, ',')) values.push_back(ParseIndex(part, key));
    return values;
}

std::vector<int> ArchiveValue::ReadIntList(const Json& object, const char* key) {
    const std::string text = ReadText(object, key);
    std::vector<int> values;
    if (text.empty()) return values;
    for (const std::string& part : Engine::Split(text, ',')) values.push_back(ParseInt(part, key));
    return values;
}

std::vector<ChildNodeData> ArchiveValue::ReadNodes(const Json& object, const char* key) {
    try {
        return ParseNodes(ReadText(object, key));
    } catch (const ArchiveValueError& error) {
        Fail(key, error.what());
    }
}

float ArchiveValue::ParseFloatOr(const std::string& text, float fallback) {
    const std::optional<float> number = Engine::ParseNumber<float>(text);
    return number && std::isfinite(*number) ? *number : fallback;
}

std::vector<ChildNodeData> ArchiveValue::ParseNodes(const std::string& text) {
    std::vector<ChildNodeData> nodes;
    if (text.empty()) return nodes;
    for (const std::string& link : Engine::Split(text, '|')) {
        std::vector<std::string> parts = Engine::Split(link, ',');
        if (parts.size() != 2) throw ArchiveValueError("not a child link: " + link);
        nodes.push_back({ParseIndex(parts[0], "index"), ParseInt(parts[1], "attachType")});
    }
    return nodes;
}

}  // namespace Game::Main::Model
