#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Game::Main::View {

// One app of the recommendations list.
struct PromoApp {
    std::string id;
    std::string title;
    std::string des;
    std::string icon;
    int star = 0;
    std::string url;
    bool install = false;
};

// The recommendations list the title view downloaded: a JSON array of app
// objects. It comes from the network, so a field of the wrong type counts as
// absent and only web addresses are kept.
class PromoAppList {
public:
    // A long list would cost a row of objects and an icon download each.
    static constexpr int DEFAULT_MAX_ROWS = 50;
    static constexpr int MAX_STARS = 5;

    // The apps of the first maxRows objects, in list order; the rest are
    // dropped with one log line. Nothing, logged, when the text is no JSON array.
    static std::optional<std::vector<PromoApp>> Read(const std::string& text, size_t maxRows);
};

}  // namespace Game::Main::View
