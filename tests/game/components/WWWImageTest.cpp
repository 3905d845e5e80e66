/*
 * Checks that WWWImage downloads a picture into an Image and reports the outcome once through a
 * callback. A local HTTP server supplies good and bad answers and counts the requests it gets.
 * Init hands over address, target image and callback, and Load starts the work; the result
 * normally arrives while network frames run, so tests step frames until the callback has been
 * recorded. A placeholder sprite and an unusual starting size reveal whether a failure touched the
 * image.
 */
#include "game/components/WWWImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/LocalHttpServer.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/SolidPng.h"

namespace {

using BasicScript::Component::WWWImage;

// Width and height differ, so exchanging them would be noticed.
constexpr int PICTURE_WIDTH = 256;
constexpr int PICTURE_HEIGHT = 128;

struct Call {
    WWWImage* image;
    bool loaded;
};

class WWWImageTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        Engine::GameObject* canvas = UiTest::MakeCanvas();
        image = UiTest::MakeImage("Icon", canvas, {0, 0}, {10, 20});
        image->SetSprite(placeholder);
        loader = image->GetGameObject()->AddComponent<WWWImage>();
    }

    void Load(const std::string& url) {
        loader->Init(url, image, [this](WWWImage& source, bool loaded) { calls.push_back({&source, loaded}); });
        loader->Load();
    }

    // Frames until the callback came, or about 10 s.
    bool FramesUntilCalled() {
        // Waits for a non-empty list, so earlier calls have to be cleared before another load is
        // awaited.
        return NetworkFramesUntil([this] { return !calls.empty(); }, 1000, std::chrono::milliseconds(10));
    }

    Engine::Vector2 Size() const { return Engine::RectTransform::Of(*image->GetGameObject())->GetSizeDelta(); }

    LocalHttpServer server{{
        {"/icon.png", {200, TestSupport::SolidPng(PICTURE_WIDTH, PICTURE_HEIGHT, 200, 100, 50), "image/png"}},
        {"/huge.png", {200, TestSupport::SolidPng(2049, 2049, 200, 100, 50), "image/png"}},
        {"/not-png", {200, "plain words"}},
        {"/broken", {500, "oops"}},
    }};
    std::shared_ptr<Engine::Sprite> placeholder =
        std::make_shared<Engine::Sprite>("placeholder", nullptr, Engine::PixelRect{0, 0, 4, 4}, Engine::Vector2{});
    Engine::Image* image = nullptr;
    WWWImage* loader = nullptr;
    std::vector<Call> calls;
};

TEST_F(WWWImageTest, DownloadedPictureFillsTheImageAtItsOwnSize) {
    Load(server.Url("/icon.png"));
    ASSERT_TRUE(FramesUntilCalled());

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].image, loader);
    EXPECT_TRUE(calls[0].loaded);
    const std::shared_ptr<Engine::Sprite>& sprite = image->GetSprite();
    ASSERT_NE(sprite, placeholder);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.x, 0);
    EXPECT_EQ(sprite->rect.y, 0);
    EXPECT_EQ(sprite->rect.width, PICTURE_WIDTH);
    EXPECT_EQ(sprite->rect.height, PICTURE_HEIGHT);
    EXPECT_EQ(sprite->pivot, (Engine::Vector2{0, 0}));
    EXPECT_EQ(Size(), (Engine::Vector2{PICTURE_WIDTH, PICTURE_HEIGHT}));
    // A few more frames would expose a second callback for the same download.
    Frames(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WWWImageTest, FailedDownloadKeepsTheImageAndReportsFailure) {
    // Four ways to fail: an error status, a path the server has no route for, a body that is not a
    // picture, and a valid PNG of 2049 by 2049. In each the image keeps its sprite and size.
    for (const char* path : {"/broken", "/missing", "/not-png", "/huge.png"}) {
        calls.clear();
        Load(server.Url(path));
        ASSERT_TRUE(FramesUntilCalled()) << path;
        ASSERT_EQ(calls.size(), 1u) << path;
        EXPECT_EQ(calls[0].image, loader) << path;
        EXPECT_FALSE(calls[0].loaded) << path;
        EXPECT_EQ(image->GetSprite(), placeholder) << path;
        EXPECT_EQ(Size(), (Engine::Vector2{10, 20})) << path;
    }
}

TEST_F(WWWImageTest, AddressOutsideTheWebFailsWithoutARequest) {
    const std::string local = "127.0.0.1:" + std::to_string(server.Port()) + "/icon.png";
    // Two of these point at the picture that the server really offers, so the failure comes from
    // the form of the address: a different scheme, or none at all.
    for (const std::string& url : std::vector<std::string>{"ftp://" + local, "file:///etc/passwd", local}) {
        calls.clear();
        Load(url);
        ASSERT_TRUE(FramesUntilCalled()) << url;
        EXPECT_FALSE(calls[0].loaded) << url;
        EXPECT_EQ(image->GetSprite(), placeholder) << url;
    }
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(WWWImageTest, EmptyAddressCompletesAtOnceWithoutARequest) {
    Load("");
    // No frame has run yet, so the callback was made inside Load itself.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].image, loader);
    EXPECT_FALSE(calls[0].loaded);
    Frames(20);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(image->GetSprite(), placeholder);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(WWWImageTest, ImageGoneBeforeTheDownloadEndsIsLeftAloneButStillCalledBack) {
    // The loader sits on another object than its target. On the image's own object it would be
    // destroyed together with the image.
    Engine::GameObject* other =
        UiTest::MakeImage("Other", UiTest::MakeCanvas("Other canvas"), {0, 0}, {5, 5})->GetGameObject();
    auto* detached = other->AddComponent<WWWImage>();
    detached->Init(server.Url("/icon.png"), image, [this](WWWImage& source, bool loaded) {
        calls.push_back({&source, loaded});
    });
    // Destroying is deferred to the end of the frame.
    Engine::Destroy(image->GetGameObject());
    Frames(1);
    // The image is already gone when the download starts. The loader must notice this, report
    // false and still make its callback.
    detached->Load();
    ASSERT_TRUE(FramesUntilCalled());
    EXPECT_EQ(calls[0].image, detached);
    EXPECT_FALSE(calls[0].loaded);
}

TEST_F(WWWImageTest, DestroyingTheObjectEndsTheDownloadWithoutACallback) {
    Load(server.Url("/icon.png"));
    Engine::Destroy(image->GetGameObject());
    // The request did reach the server, so the silence that follows is not due to a download that
    // never began.
    ASSERT_TRUE(server.WaitForRequests(1));
    // About 0.3 s of frames gives a late callback time to appear.
    NetworkFrames(30, std::chrono::milliseconds(10));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
