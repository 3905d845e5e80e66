#pragma once

#include <string>

namespace Engine {

// Hands a web address to the system's opener: the program named by the
// "urlOpener" setting, "xdg-open" by default, started without a shell with
// the address as its only argument. Only http and https addresses are opened.
class UrlOpener {
public:
    // True when the opener was started; it is not waited for.
    static bool Open(const std::string& url);
};

}  // namespace Engine
