/*
 * Reads JSON and reports bad text or unsuitable values as nullopt, null or false instead of
 * throwing. Parse goes over the text twice, first to check syntax and depth, then to build the
 * document. The number readers reject values outside the target type's range, and IsFloatArray
 * relies on Float for its items.
 */
#include "engine/assets/JsonRead.h"

#include <cmath>
#include <limits>

namespace Engine {

using Json = nlohmann::ordered_json;

namespace {

// A first pass that builds nothing: it stops at the first syntax error with
// the parser's message, or as soon as the nesting goes too deep. (The parser's
// own callback is no way to count: at each object's end it walks the whole
// enclosing array, which is quadratic on a long list.)
class SyntaxCheck : public nlohmann::json_sax<Json> {
public:
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // Returning false ends sax_parse. A number too large for a double, such as 1e999, arrives here
    // too.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
        error = problem.what();
        return false;
    }

private:
    bool Enter() {
        // Arrays and objects share one depth count. If the limit were 2, [[1]] would pass and the
        // third bracket of [[[1]]] would stop the parse.
        if (++depth <= JsonRead::MAX_DEPTH) return true;
        error = "nested deeper than " + std::to_string(JsonRead::MAX_DEPTH) + " levels";
        return false;
    }
    bool Leave() {
        --depth;
        return true;
    }

    int depth = 0;
};

}  // namespace

template <typename Document>
std::optional<Document> JsonRead::Parse(std::string_view text, std::string& error) {
    // Must come before the real parse, so that a tree is built only from text whose nesting is
    // within the limit.
    SyntaxCheck check;
    if (!Json::sax_parse(text, &check)) {
        error = check.error.empty() ? "not valid JSON" : check.error;
        return std::nullopt;
    }
    Document document = Document::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return document;
}

template std::optional<nlohmann::json> JsonRead::Parse(std::string_view, std::string&);
template std::optional<nlohmann::ordered_json> JsonRead::Parse(std::string_view, std::string&);

template <typename Document>
std::optional<float> JsonRead::Float(const Document& value) {
    if (!value.is_number()) return std::nullopt;
    double number = value.template get<double>();
    // Compared as a double before narrowing, since casting a value beyond float's range is
    // undefined: 1e39 is finite here but gives nullopt.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

template <typename Document>
std::optional<int> JsonRead::Int(const Document& value) {
    // The parser stores non-negative integers as unsigned, so they are compared as uint64_t:
    // 18446744073709551615 read as int64_t would become -1 and pass the range test below.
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

// The result points into the given object, so it is valid only while that object lives unchanged.
// A key holding JSON null still gives a non-null pointer.
const Json* JsonRead::Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool JsonRead::IsFloatArray(const Json& value, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (const auto& item : value) {
        // Tests whether the optional is set, not its value, so an item of 0 passes.
        if (!Float(item)) return false;
    }
    return true;
}

}  // namespace Engine
