#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "engine/net/HttpRequest.h"

namespace Engine {

// One blocking GET through libcurl, run on the worker thread. Only http and
// https are spoken, also across redirects; the body is capped; setting
// cancelled aborts the transfer within about a second.
class CurlTransfer {
public:
    static constexpr long CONNECT_TIMEOUT_MS = 10000;
    static constexpr long TOTAL_TIMEOUT_MS = 30000;
    static constexpr long MAX_REDIRECTS = 5;

    // curl_global_init, once, from the main thread before the worker starts.
    static void InitOnce();
    static HttpResult Get(const std::string& url, size_t maxBytes, const std::atomic<bool>& cancelled);
};

}  // namespace Engine
