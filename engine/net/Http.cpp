/*
 * Start hands an allowed URL to the worker, created on first use, and turns any other into a
 * failed result in Ready. RevealFinished later delivers both kinds to their requests. The worker
 * pointer and the Ready list have no lock, so these calls belong on the main thread.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "engine/net/HttpWorker.h"

namespace Engine {

namespace {

std::unique_ptr<HttpWorker>& Worker() {
    static std::unique_ptr<HttpWorker> worker;
    return worker;
}

// Refused requests, failed on the main thread and revealed as the next frame begins.
std::vector<HttpWorker::Finished>& Ready() {
    static std::vector<HttpWorker::Finished> ready;
    return ready;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    // Only text is lowered, so prefix must already be lower case. The size test comes first
    // because std::equal reads prefix.size() characters of text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char actual) {
               return wanted == std::tolower(static_cast<unsigned char>(actual));
           });
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>(url, maxBytes);
    Start(request);
    return request;
}

std::shared_ptr<HttpTextureRequest> Http::GetTexture(const std::string& url, size_t maxBytes, uint64_t maxPixels) {
    auto request = std::make_shared<HttpTextureRequest>(url, maxBytes, maxPixels);
    Start(request);
    return request;
}

bool Http::IsAllowedUrl(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

void Http::Start(std::shared_ptr<HttpRequest> request) {
    if (!IsAllowedUrl(request->GetUrl())) {
        HttpResult refused;
        refused.error = "only http:// and https:// URLs can be fetched";
        Ready().emplace_back(std::move(request), std::move(refused));
        return;
    }
    if (!Worker()) Worker() = std::make_unique<HttpWorker>();
    Worker()->Enqueue(std::move(request));
}

void Http::RevealFinished() {
    // Emptied before any Reveal runs, so a request refused meanwhile waits for the next call.
    std::vector<HttpWorker::Finished> due = std::exchange(Ready(), {});
    if (Worker()) {
        for (auto& finished : Worker()->TakeFinished()) due.push_back(std::move(finished));
    }
    for (auto& [request, result] : due) request->Reveal(std::move(result));
}

void Http::Shutdown() {
    // Joins the worker first; results it finished but nobody took are destroyed with it.
    Worker().reset();
    Ready().clear();
}

}  // namespace Engine
