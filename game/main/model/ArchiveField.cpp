/*
 * Sorts a nlohmann value into the archive's own value forms by its stored type, filling only the
 * member that belongs to that form; whole numbers are split by whether they fit 64-bit signed.
 */
#include "game/main/model/ArchiveField.h"

#include <limits>

namespace Game::Main::Model {

ArchiveField ArchiveField::Of(const nlohmann::ordered_json& value, const char* key) {
    using Json = nlohmann::ordered_json;
    ArchiveField field;
    field.key = key;
    switch (value.type()) {
        case Json::value_t::boolean:
            field.type = Type::Boolean;
            field.boolean = value.get<bool>();
            break;
        case Json::value_t::number_integer:
            field.type = Type::Integer;
            field.integer = value.get<std::int64_t>();
            break;
        case Json::value_t::number_unsigned:
            // 9223372036854775807 still becomes an Integer; 9223372036854775808 becomes a
            // LargeInteger, as a signed read would turn it negative.
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                field.type = Type::LargeInteger;
                field.largeInteger = value.get<std::uint64_t>();
            } else {
                field.type = Type::Integer;
                field.integer = value.get<std::int64_t>();
            }
            break;
        case Json::value_t::number_float:
            field.type = Type::Number;
            field.number = value.get<double>();
            break;
        case Json::value_t::string:
            field.type = Type::Text;
            // Taken by reference, since get<std::string>() would leave the view pointing into a
            // temporary.
            field.text = value.get_ref<const std::string&>();
            break;
        case Json::value_t::null:
            break;
        default:
            field.type = Type::Other;
            break;
    }
    return field;
}

}  // namespace Game::Main::Model
