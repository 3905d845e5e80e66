/*
 * Parses the downloaded promotion text into a value that is either complete or absent. Read
 * gathers the members first, then tests version, addresses and position in turn, and the first
 * failure gives nothing, without a log line. The helpers pass a failure up as an empty optional.
 */
#include "game/main/view/PromoDescriptor.h"

#include <cmath>
#include <string_view>

#include "engine/assets/JsonRead.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"

namespace Game::Main::View {

namespace {

using Json = nlohmann::ordered_json;

std::optional<float> Decimal(std::string_view text) {
    const std::optional<float> value = Engine::ParseNumber<float>(text);
    // A parsed float may still be infinity or NaN, which is no usable button position.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Splits at the first comma: "12.5,-40" gives x 12.5 and y -40, and text without a comma gives
// nothing.
std::optional<Engine::Vector2> Position(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<float> x = Decimal(text.substr(0, comma));
    const std::optional<float> y = Decimal(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Engine::Vector2{*x, *y};
}

std::optional<std::string> TextMember(const Json& object, const char* key) {
    const Json* member = Engine::JsonRead::Member(object, key);
    if (!member || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace

std::optional<PromoDescriptor> PromoDescriptor::Read(const std::string& text, int version) {
    std::string error;
    const std::optional<Json> document = Engine::JsonRead::Parse(text, error);
    if (!document || !document->is_object()) return std::nullopt;
    const std::optional<std::string> icon = TextMember(*document, "icon");
    const std::optional<std::string> url = TextMember(*document, "url");
    const std::optional<std::string> pos = TextMember(*document, "pos");
    const Json* verMember = Engine::JsonRead::Member(*document, "ver");
    const std::optional<int> ver = verMember ? Engine::JsonRead::Int(*verMember) : std::nullopt;
    // The ver member is the lowest version served: with ver 12, version 11 gets nothing and 12 or
    // 13 goes on.
    if (!icon || !url || !pos || !ver || version < *ver) return std::nullopt;
    if (!Engine::Http::IsAllowedUrl(*icon) || !Engine::Http::IsAllowedUrl(*url)) return std::nullopt;
    const std::optional<Engine::Vector2> position = Position(*pos);
    if (!position) return std::nullopt;
    return PromoDescriptor{*icon, *url, *position};
}

}  // namespace Game::Main::View
