/*
 * Turns downloaded JSON text into a bounded list of app records, and lets one bad field cost only
 * that field. Small readers give an empty string or 0 for a member that is absent or of the wrong
 * type, and Read fills each record through them.
 */
#include "game/main/view/PromoAppList.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace Game::Main::View {

namespace {

using Json = nlohmann::ordered_json;

std::string ReadString(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

int ReadStar(const Json& object) {
    constexpr int64_t most = PromoAppList::MAX_STARS;
    auto found = object.find("star");
    if (found == object.end() || !found->is_number_integer()) return 0;
    // An unsigned value may exceed int64_t, so it is capped before any signed conversion; 7 gives
    // 5, while -2 goes to the line below and gives 0.
    if (found->is_number_unsigned()) return static_cast<int>(std::min<uint64_t>(found->get<uint64_t>(), most));
    return static_cast<int>(std::clamp<int64_t>(found->get<int64_t>(), 0, most));
}

// Only web addresses are fetched or opened.
std::string WebAddress(const Json& object, const char* key) {
    std::string address = ReadString(object, key);
    return Engine::Http::IsAllowedUrl(address) ? address : "";
}

}  // namespace

std::optional<std::vector<PromoApp>> PromoAppList::Read(const std::string& text, size_t maxRows) {
    std::string error;
    const std::optional<Json> list = Engine::JsonRead::Parse(text, error);
    if (!list || !list->is_array()) {
        Engine::Log::Warning("the app list is not a JSON array" + (list ? "" : ": " + error));
        return std::nullopt;
    }
    std::vector<PromoApp> apps;
    size_t dropped = 0;
    for (const Json& object : *list) {
        // Entries that are not objects count neither as rows nor as dropped apps.
        if (!object.is_object()) continue;
        if (apps.size() == maxRows) {
            ++dropped;
            continue;
        }
        // The values follow the field order of PromoApp; install keeps its default of false.
        apps.push_back({ReadString(object, "id"), ReadString(object, "title"), ReadString(object, "des"),
                        WebAddress(object, "icon"), ReadStar(object), WebAddress(object, "url")});
    }
    if (dropped > 0) {
        Engine::Log::Warning("the app list has " + std::to_string(dropped) + " apps more than the " +
                             std::to_string(maxRows) + " rows shown; they are left out");
    }
    return apps;
}

}  // namespace Game::Main::View
