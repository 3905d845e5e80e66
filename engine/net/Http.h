#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTextureRequest.h"

namespace Engine {

// HTTP GET on a worker thread. Results are revealed on the main thread in the
// clock stage of a later frame, so IsDone never changes under running code.
// Only http:// and https:// URLs are fetched; any other fails on the next
// frame without a transfer.
class Http {
public:
    static constexpr size_t DEFAULT_MAX_BYTES = 4u << 20;
    static constexpr uint64_t DEFAULT_MAX_PIXELS = 2048 * 2048;

    static std::shared_ptr<HttpRequest> Get(const std::string& url, size_t maxBytes = DEFAULT_MAX_BYTES);
    static std::shared_ptr<HttpTextureRequest> GetTexture(const std::string& url, size_t maxBytes = DEFAULT_MAX_BYTES,
                                                          uint64_t maxPixels = DEFAULT_MAX_PIXELS);
    // Case-insensitive "http://" or "https://" prefix.
    static bool IsAllowedUrl(const std::string& url);

    // The runner calls it as every frame begins.
    static void RevealFinished();
    // Cancels transfers in flight, joins the worker and forgets every request
    // not yet revealed (they never complete). A later Get starts a new worker.
    static void Shutdown();

private:
    static void Start(std::shared_ptr<HttpRequest> request);
};

}  // namespace Engine
