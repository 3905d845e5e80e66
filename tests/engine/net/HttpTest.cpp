/*
 * Runs HTTP requests against a local server and checks what they report and when. A worker
 * transfers in the background, but a result becomes visible only when a frame runs, so the tests
 * start a request, step frames until it is done and then read it. Failures take the same path: the
 * request finishes without success and carries an error text. The server records what it was asked
 * for, which shows whether a request was sent at all.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/LocalHttpServer.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"
#include "tests/support/SolidPng.h"

namespace Engine {
namespace {

// 3 x 2 gives 6 pixels, one more than the cap of 5 used for the oversized image.
constexpr int IMAGE_WIDTH = 3;
constexpr int IMAGE_HEIGHT = 2;

// Location is passed on as given, so it can be a path on the same server or a URL with another
// scheme.
HttpRoute Redirect(const std::string& location) {
    HttpRoute route(302);
    route.headers = {"Location: " + location};
    return route;
}

std::map<std::string, HttpRoute> Routes() {
    const std::string big(2000, 'x');
    const std::string png = TestSupport::SolidPng(IMAGE_WIDTH, IMAGE_HEIGHT, 10, 20, 30);
    HttpRoute unsized(200, big);
    // Without an announced length the client cannot refuse the body up front and has to count the
    // bytes as they arrive.
    unsized.sendLength = false;
    HttpRoute held(200, "never sent");
    // This route keeps the client waiting, which leaves a request in flight for the shutdown test.
    held.hold = true;
    return {
        {"/hello", {200, "hello"}},
        {"/missing-page", {404, "gone"}},
        {"/broken", {500, "oops"}},
        {"/big", {200, big}},
        {"/big-unsized", unsized},
        {"/moved", Redirect("/hello")},
        {"/to-file", Redirect("file:///etc/passwd")},
        {"/image.png", {200, png, "image/png"}},
        {"/not-png", {200, "<html>no image</html>", "text/html"}},
        {"/truncated.png", {200, png.substr(0, 40), "image/png"}},
        {"/hold", held},
    };
}

class HttpTest : public TestSupport::GameTest {
protected:
    // Frames until the request is revealed; the worker runs in real time, so wait a little between them.
    bool FramesUntilDone(const HttpRequest& request) {
        // The lambda refers to the request, so the caller has to hold its shared pointer until
        // this returns.
        return NetworkFramesUntil([&request] { return request.IsDone(); }, 1000, std::chrono::milliseconds(10));
    }

    // Each test has its own server, so the request counts and paths contain nothing from other
    // tests.
    LocalHttpServer server{Routes()};
};

TEST_F(HttpTest, TextIsRevealedOnlyByALaterFrame) {
    auto request = Http::Get(server.Url("/hello"));
    EXPECT_FALSE(request->IsDone());
    // Makes sure the transfer has really started before the pause below.
    ASSERT_TRUE(server.WaitForRequests(1));
    // Give the worker time to finish: the result must still wait for a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // No frame has run since the call, so the getters must still give their empty values even if
    // the transfer is over.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->GetText(), "");
    EXPECT_EQ(request->GetStatus(), 0);

    ASSERT_TRUE(FramesUntilDone(*request));

    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->GetStatus(), 200);
    EXPECT_EQ(request->GetText(), "hello");
    EXPECT_EQ(request->GetBytes(), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(request->GetError(), "");
}

TEST_F(HttpTest, AwaitingTaskResumesWithTheText) {
    Component* host = GameObject::Create("host")->AddComponent<Component>();
    auto request = Http::Get(server.Url("/hello"));
    std::string seen;
    uint64_t resumedFrame = 0;
    // The pointers are passed as parameters and not captured: the coroutine keeps copies of its
    // parameters, while the lambda object, and any captures with it, is gone after this statement.
    host->StartTask([](std::shared_ptr<HttpRequest> request, std::string* seen, uint64_t* resumedFrame) -> Task {
        co_await *request;
        *seen = request->GetText();
        *resumedFrame = Time::GetFrameCount();
    }(request, &seen, &resumedFrame));

    ASSERT_TRUE(FramesUntilDone(*request));

    EXPECT_EQ(seen, "hello");
    // The task must resume within the very frame that reveals the result, not one later.
    EXPECT_EQ(resumedFrame, Time::GetFrameCount());
    // Rules out a match of 0 with 0, which a task that was not resumed could give.
    EXPECT_GE(resumedFrame, 1u);
}

TEST_F(HttpTest, ErrorStatusFailsAndKeepsTheStatus) {
    struct Case {
        std::string path;
        long status;
    };
    // "/unknown" has no route, so its 404 comes from the server's own fallback.
    for (const Case& item : std::vector<Case>{{"/missing-page", 404}, {"/unknown", 404}, {"/broken", 500}}) {
        SCOPED_TRACE(item.path);
        auto request = Http::Get(server.Url(item.path));
        ASSERT_TRUE(FramesUntilDone(*request));
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->GetStatus(), item.status);
        EXPECT_EQ(request->GetError(), "HTTP status " + std::to_string(item.status));
    }
}

TEST_F(HttpTest, BodyAboveTheCapFails) {
    struct Case {
        std::string path;
        size_t maxBytes;
        bool succeeds;
    };
    // The body has 2000 bytes, so a cap of 1999 fails and a cap of 2000 passes: the cap itself is
    // still allowed, with or without an announced length.
    const std::vector<Case> cases = {
        {"/big", 1999, false},
        {"/big-unsized", 1999, false},
        {"/big", 2000, true},
        {"/big-unsized", 2000, true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.path + " cap " + std::to_string(item.maxBytes));
        auto request = Http::Get(server.Url(item.path), item.maxBytes);
        ASSERT_TRUE(FramesUntilDone(*request));
        EXPECT_EQ(request->Succeeded(), item.succeeds);
        if (item.succeeds) {
            EXPECT_EQ(request->GetBytes().size(), 2000u);
        } else {
            EXPECT_EQ(request->GetError(), "body larger than 1999 bytes");
            // The part received before the cap was hit must not be exposed.
            EXPECT_TRUE(request->GetBytes().empty());
        }
    }
}

TEST_F(HttpTest, OtherSchemesFailOnTheNextFrameWithoutATransfer) {
    // Points at the running server, so a wrongly attempted transfer could show up in its request
    // count.
    const std::string local = "127.0.0.1:" + std::to_string(server.Port()) + "/hello";
    // The list includes an address without a scheme and one with a single slash after "http:".
    const std::vector<std::string> urls = {
        "file:///etc/passwd", "ftp://" + local, "gopher://" + local, local, "", "javascript:alert(1)", "http:/" + local,
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        auto request = Http::Get(url);
        // Even a URL refused at once is reported by a frame, so callers see the same order as with
        // a real transfer.
        EXPECT_FALSE(request->IsDone());
        Frames(1);
        ASSERT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->GetStatus(), 0);
        EXPECT_EQ(request->GetError(), "only http:// and https:// URLs can be fetched");
    }
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST(HttpUrlTest, AcceptsHttpAndHttpsInAnyCase) {
    for (const char* url : {"http://example.org/", "https://example.org/", "HTTP://example.org/", "Https://a"})
        EXPECT_TRUE(Http::IsAllowedUrl(url)) << url;
    // "httpx" merely starts like an allowed scheme, "http:a" lacks the slashes, and a leading
    // space is not trimmed.
    for (const char* url : {"file:///etc/passwd", "ftp://example.org/", "httpx://a", "http:a", " http://a"})
        EXPECT_FALSE(Http::IsAllowedUrl(url)) << url;
}

TEST_F(HttpTest, RedirectsFollowOnlyHttp) {
    auto moved = Http::Get(server.Url("/moved"));
    auto toFile = Http::Get(server.Url("/to-file"));
    ASSERT_TRUE(FramesUntilDone(*moved));
    ASSERT_TRUE(FramesUntilDone(*toFile));

    EXPECT_TRUE(moved->Succeeded());
    EXPECT_EQ(moved->GetText(), "hello");
    EXPECT_FALSE(toFile->Succeeded());
    EXPECT_NE(toFile->GetError(), "");
    EXPECT_TRUE(toFile->GetBytes().empty());
    // The exact list shows that the first request, including its redirect, reaches the server
    // before the second one does.
    EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{"/moved", "/hello", "/to-file"}));
}

TEST_F(HttpTest, PngIsDecodedIntoATexture) {
    auto request = Http::GetTexture(server.Url("/image.png"));
    EXPECT_EQ(request->GetTexture(), nullptr);

    ASSERT_TRUE(FramesUntilDone(*request));

    ASSERT_TRUE(request->Succeeded()) << request->GetError();
    const std::shared_ptr<Texture>& texture = request->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetName(), server.Url("/image.png"));
    EXPECT_EQ(texture->width, IMAGE_WIDTH);
    EXPECT_EQ(texture->height, IMAGE_HEIGHT);
    // Four bytes per pixel: 3 * 2 * 4 = 24.
    ASSERT_EQ(texture->rgba.size(), size_t(IMAGE_WIDTH * IMAGE_HEIGHT * 4));
    // The PNG was made from three colour values, so the decoded alpha must be 255.
    EXPECT_EQ(std::vector<uint8_t>(texture->rgba.begin(), texture->rgba.begin() + 4),
              (std::vector<uint8_t>{10, 20, 30, 255}));
}

TEST_F(HttpTest, BadImageFailsWithoutATexture) {
    struct Case {
        std::string path;
        size_t maxBytes;
        uint64_t maxPixels;
        std::string error;
    };
    // The 40 bytes of the truncated file still hold the PNG signature (8 bytes) and header chunk
    // (25 bytes), so it passes for a PNG at first and breaks only after that.
    const std::vector<Case> cases = {
        {"/not-png", Http::DEFAULT_MAX_BYTES, Http::DEFAULT_MAX_PIXELS, "cannot decode image: not a PNG file"},
        {"/truncated.png", Http::DEFAULT_MAX_BYTES, Http::DEFAULT_MAX_PIXELS, "cannot decode image: "},
        {"/image.png", Http::DEFAULT_MAX_BYTES, 5, "image of 3x2 pixels is above the cap of 5"},
        {"/image.png", 10, Http::DEFAULT_MAX_PIXELS, "body larger than 10 bytes"},
        {"/missing-page", Http::DEFAULT_MAX_BYTES, Http::DEFAULT_MAX_PIXELS, "HTTP status 404"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.path);
        auto request = Http::GetTexture(server.Url(item.path), item.maxBytes, item.maxPixels);
        ASSERT_TRUE(FramesUntilDone(*request));
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->GetTexture(), nullptr);
        // rfind from position 0 tests for a prefix, which leaves the decoder's own wording after
        // "cannot decode image: " open.
        EXPECT_EQ(request->GetError().rfind(item.error, 0), 0u) << request->GetError();
    }
}

TEST_F(HttpTest, RefusedConnectionFails) {
    auto request = Http::Get("http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/hello");

    ASSERT_TRUE(FramesUntilDone(*request));

    EXPECT_FALSE(request->Succeeded());
    // No response arrived, so there is no status to report.
    EXPECT_EQ(request->GetStatus(), 0);
    EXPECT_NE(request->GetError(), "");
}

TEST_F(HttpTest, ShutdownCancelsARequestInFlight) {
    auto held = Http::Get(server.Url("/hold"));
    // The shutdown must meet a transfer that is already at the server, not one still waiting to
    // start.
    ASSERT_TRUE(server.WaitForRequests(1));

    // Without cancelling, the transfer would wait for its 30 s timeout.
    std::future<void> shutdown = std::async(std::launch::async, Http::Shutdown);
    // Shutdown runs on another thread so that this wait can be limited. If the assertion fails,
    // the future's destructor still blocks until Shutdown returns.
    ASSERT_EQ(shutdown.wait_for(std::chrono::seconds(10)), std::future_status::ready);

    Frames(3);
    // A cancelled request stays unfinished: it is not reported as failed.
    EXPECT_FALSE(held->IsDone());
    // Shutdown is not final, as a later Get has to work again.
    auto after = Http::Get(server.Url("/hello"));
    ASSERT_TRUE(FramesUntilDone(*after));
    EXPECT_EQ(after->GetText(), "hello");
}

}  // namespace
}  // namespace Engine
