#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::Main::Model {

// One JSON value of the archive, with the key it was found under, as the value readers see it
// whichever parser read it: both readers hand their values over in this form, so they agree on
// every value form. A text points into the parser's document and lives as long as it does.
struct ArchiveField {
    enum class Type {
        // No member, or null.
        Absent,
        Boolean,
        // A number written without fraction or exponent that fits 64-bit signed.
        Integer,
        // Such a number above the signed range.
        LargeInteger,
        Number,
        Text,
        // An array or an object.
        Other,
    };

    static ArchiveField Of(const nlohmann::ordered_json& value, const char* key = "");

    // Named in the reader's error.
    const char* key = "";
    Type type = Type::Absent;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t largeInteger = 0;
    double number = 0;
    std::string_view text{};
};

}  // namespace Game::Main::Model
