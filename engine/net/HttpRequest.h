#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

// What a transfer produced: the HTTP status (0 when no response came), the body and, on failure, why.
struct HttpResult {
    long status = 0;
    std::vector<uint8_t> bytes;
    std::string error;
};

// An HTTP GET started by Http::Get. The result is revealed on the main thread
// as a later frame begins; until then IsDone is false and the getters are empty.
class HttpRequest : public AsyncOperation {
public:
    HttpRequest(std::string url, size_t maxBytes) : url(std::move(url)), maxBytes(maxBytes) {}

    bool IsDone() const override { return done; }
    // Done with a 2xx status and a body within the cap.
    bool Succeeded() const { return done && result.error.empty(); }
    long GetStatus() const { return result.status; }
    std::string GetText() const { return std::string(result.bytes.begin(), result.bytes.end()); }
    const std::vector<uint8_t>& GetBytes() const { return result.bytes; }
    const std::string& GetError() const { return result.error; }

    // Fixed at construction, so the worker thread may read them.
    const std::string& GetUrl() const { return url; }
    size_t GetMaxBytes() const { return maxBytes; }

protected:
    // Main thread: further work on a received result before the request counts as done.
    virtual void OnRevealed() {}
    bool Received() const { return result.error.empty(); }
    void Fail(std::string reason) { result.error = std::move(reason); }

private:
    friend class Http;
    void Reveal(HttpResult finished);

    const std::string url;
    const size_t maxBytes;
    HttpResult result;
    bool done = false;
};

}  // namespace Engine
