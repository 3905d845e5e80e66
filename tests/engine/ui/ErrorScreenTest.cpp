/*
 * Exercises the error screen through its static interface: sentences go in through Show, and the
 * result is read back as state, as log entries or as a drawn picture. The pictures come from two
 * renderers, the software one through Draw and SDL's one on an off-screen surface, and both are
 * judged by the same ShowsErrorSentence check. The shown sentence is state shared by the whole
 * process, so it has to be hidden between tests and between cases.
 */
#include "engine/ui/ErrorScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/ViewRect.h"
#include "tests/support/ErrorScreenPicture.h"

namespace Engine {
namespace {

class ErrorScreenTest : public ::testing::Test {
protected:
    // Hiding here runs even after a failed ASSERT has left the test early, so no sentence leaks
    // into the next test's first IsShown check.
    ~ErrorScreenTest() override { ErrorScreen::Hide(); }

    // Renders an empty black scene first, which gives the frame its size, and then lays the
    // recorded screen over it, as RenderUi takes no size of its own.
    static TestSupport::Picture Draw(int width, int height) {
        SoftwareRenderer frame;
        frame.Render({}, ViewRect{{0, 0}, 5, width, height}, Color{0, 0, 0, 1});
        frame.RenderUi(ErrorScreen::Record(width, height));
        return {frame.GetWidth(), frame.GetHeight(), frame.Pixels()};
    }
};

TEST_F(ErrorScreenTest, EverySentenceIsLoggedAndTheFirstStaysOnTheScreen) {
    LogCapture log;
    EXPECT_FALSE(ErrorScreen::IsShown());

    ErrorScreen::Show("The font was not found in /data/font.", true);
    // A second sentence is logged but does not replace the first on the screen. The flag is not
    // tied to the first call in the same way: after true and then false, CanGoOn is false.
    ErrorScreen::Show("The configuration was not found in /data/config.", false);

    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[1].message, "The configuration was not found in /data/config.");
    EXPECT_TRUE(ErrorScreen::IsShown());
    EXPECT_EQ(ErrorScreen::GetSentence(), "The font was not found in /data/font.");
    EXPECT_FALSE(ErrorScreen::CanGoOn());

    ErrorScreen::Hide();
    EXPECT_FALSE(ErrorScreen::IsShown());
    EXPECT_TRUE(ErrorScreen::CanGoOn());
}

TEST_F(ErrorScreenTest, TheScreenIsTheBackgroundWithTheSentenceInItsMiddle) {
    struct ScreenCase {
        int width;
        int height;
        const char* sentence;
    };
    for (const ScreenCase& c : {ScreenCase{1280, 720, "The game's data folder was not found at /opt/game/data/."},
                                ScreenCase{640, 480,
                                           "MainView could not be loaded from "
                                           "/a/long/path/to/the/installed/game/data/prefabs/ui/mainview."}}) {
        // Without this the second case would still show the first case's sentence, because Show
        // keeps the one already there.
        ErrorScreen::Hide();
        ErrorScreen::Show(c.sentence, false);
        EXPECT_TRUE(TestSupport::ShowsErrorSentence(Draw(c.width, c.height), c.sentence)) << c.sentence;
    }
}

// The window's renderer, on SDL's software renderer so that no display is needed.
TEST_F(ErrorScreenTest, TheWindowsRendererDrawsTheSameScreen) {
    constexpr int WIDTH = 800;
    constexpr int HEIGHT = 450;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    const std::string sentence = "The game's configuration was not found in /data/prefabs/config/gameconfig.";
    ErrorScreen::Show(sentence, false);
    {
        // The inner block ends the renderer's life before SDL_DestroyRenderer is called on the
        // target it draws to.
        SdlRenderer renderer(target);
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        renderer.DrawUi(ErrorScreen::Record(WIDTH, HEIGHT), HEIGHT);
        SDL_RenderPresent(target);
    }
    // The picture is taken while the surface still exists; the check below runs after it has been
    // freed.
    const TestSupport::Picture picture = TestSupport::PictureOf(*surface);
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);

    // SDL places and samples its triangles to within a pixel of the software renderer.
    EXPECT_TRUE(TestSupport::ShowsErrorSentence(picture, sentence, 1));
}

TEST_F(ErrorScreenTest, AnotherSentenceIsADifferentPicture) {
    ErrorScreen::Show("The game's font was not found in /data/assets/font/myfont.", true);
    // Guards the check itself: it must tell two sentences with the same beginning apart, or the
    // tests above would pass on a wrong text.
    EXPECT_FALSE(TestSupport::ShowsErrorSentence(Draw(1280, 720), "The game's font was not found in /elsewhere."));
}

}  // namespace
}  // namespace Engine
