/*
 * Runs one GET to its end on the calling thread and packs status, body and failure text into an
 * HttpResult. Get ties a fresh curl handle to a Sink on its stack; curl then calls WriteBody with
 * the body's chunks and CheckCancelled as it goes, and either can stop the transfer. InitOnce has
 * to come before the first Get.
 */
#include "engine/net/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Engine {

namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";

struct Sink {
    std::vector<uint8_t>& bytes;
    size_t maxBytes;
    const std::atomic<bool>& cancelled;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    size_t length = size * count;
    // Compares with the room left, as a sum could overflow; the subtraction cannot wrap because
    // bytes never grows past maxBytes. With a cap of 10 and 8 bytes held, a chunk of 3 exceeds the
    // 2 left and is refused whole.
    if (length > sink.maxBytes - sink.bytes.size()) {
        sink.tooLarge = true;
        // A count other than length makes curl fail with a general write error; tooLarge keeps the
        // real cause for DescribeFailure.
        return 0;
    }
    sink.bytes.insert(sink.bytes.end(), data, data + length);
    return length;
}

int CheckCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Sink*>(user)->cancelled ? 1 : 0;
}

void SetOptions(CURL* curl, const std::string& url, Sink& sink, char* errorText) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, CurlTransfer::MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, CurlTransfer::CONNECT_TIMEOUT_MS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, CurlTransfer::TOTAL_TIMEOUT_MS);
    // Signals cannot be used for timeouts off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses early when the server declares a larger size; WriteBody still guards bodies of
    // undeclared length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Curl skips the progress callback, and with it cancellation, unless this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
}

std::string DescribeFailure(CURLcode code, const Sink& sink, const char* errorText) {
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "body larger than " + std::to_string(sink.maxBytes) + " bytes";
    if (code == CURLE_ABORTED_BY_CALLBACK) return "cancelled";
    return errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
}

}  // namespace

void CurlTransfer::InitOnce() {
    static std::once_flag initialized;
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult CurlTransfer::Get(const std::string& url, size_t maxBytes, const std::atomic<bool>& cancelled) {
    HttpResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Sink sink{result.bytes, maxBytes, cancelled};
    char errorText[CURL_ERROR_SIZE] = {};
    SetOptions(curl.get(), url, sink, errorText);
    CURLcode code = curl_easy_perform(curl.get());
    // Read before the error check, so a failed transfer still reports a status it received.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
    if (code != CURLE_OK) {
        result.error = DescribeFailure(code, sink, errorText);
        result.bytes.clear();
    } else if (result.status < 200 || result.status > 299) {
        // The body is kept here, unlike after a failed transfer; the error text alone marks the
        // request as failed.
        result.error = "HTTP status " + std::to_string(result.status);
    }
    return result;
}

}  // namespace Engine
