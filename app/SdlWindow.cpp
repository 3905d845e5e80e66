/*
 * Opens one SDL window, passes its events to the engine as pointers, focus changes and a screen
 * size, and draws frames into it. Open has to succeed before the pumping and drawing calls, which
 * use the window, the renderer and the sprite drawer it creates. DrawFrame fills the renderer's
 * back buffer and Present then shows it. The pixel size is shared through Engine::Screen:
 * UpdateSizes writes it and DrawFrame reads it back.
 */
#include "app/SdlWindow.h"

#include <cstdlib>

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/ViewRect.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "engine/ui/ErrorScreen.h"

namespace {

constexpr SDL_Color BACKGROUND{236, 231, 220, 255};

// A variable set to an empty text counts as not set.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

// Goes in reverse order of creation, since the sprite drawer was built on the renderer and the
// renderer on the window. Each step checks its own member, so a window that Open left half made
// comes down the same way.
SdlWindow::~SdlWindow() {
    sprites.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_Quit();
}

bool SdlWindow::HasDisplayVariable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

// The video subsystem must be running, because SDL has no current driver to name before that.
bool SdlWindow::HasRealDriver() {
    // SDL falls back to a driver that shows nothing when the display cannot be reached;
    // only an explicit SDL_VIDEODRIVER may choose one.
    std::string driver = SDL_GetCurrentVideoDriver();
    return IsSet("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SdlWindow::OpenResult SdlWindow::Open(const std::string& title, int width, int height) {
    // This return leaves no reason in error; the failing returns below do.
    if (!HasDisplayVariable()) return OpenResult::NoDisplay;
    // The mouse must not come back as a touch; touches arriving as mouse events are filtered by id.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return OpenResult::NoDisplay;
    }
    // From here on the destructor has to quit SDL, also when a return below gives up.
    videoStarted = true;
    if (!HasRealDriver()) {
        error = std::string("only the ") + SDL_GetCurrentVideoDriver() + " video driver is available";
        return OpenResult::NoDisplay;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A missing window leaves renderer null as well, so the one check below covers both failures.
    if (window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        error = SDL_GetError();
        return OpenResult::Failed;
    }
    sprites = std::make_unique<Engine::SdlRenderer>(renderer);
    UpdateSizes();
    return OpenResult::Opened;
}

bool SdlWindow::PumpEvents(Engine::Runner& runner) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            HandleWindowEvent(event.window, runner);
        }
        // Asked anew for each event: the press that hides the error screen is kept from the game,
        // but events behind it in the same pump reach the translator again.
        if (!Engine::ErrorScreen::IsShown()) {
            pointers.Handle(event);
        } else if (!HandleErrorScreenEvent(event)) {
            return false;
        }
    }
    return true;
}

bool SdlWindow::HandleErrorScreenEvent(const SDL_Event& event) {
    // Pointers still held when the error screen came up are ended here, because their own lift
    // events no longer go to the translator.
    pointers.ReleaseAll();
    if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_FINGERDOWN && event.type != SDL_KEYDOWN) return true;
    if (!Engine::ErrorScreen::CanGoOn()) return false;
    Engine::ErrorScreen::Hide();
    return true;
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, Engine::Runner& runner) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSizes();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            pointers.ReleaseAll();
            runner.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            runner.SetFocus(true);
            break;
        default:
            break;
    }
}

// The translator needs both sizes to turn window units into pixels, for example 800 by 600 units
// on a drawable of 1600 by 1200, while Engine::Screen counts in pixels alone.
void SdlWindow::UpdateSizes() {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    pointers.SetSizes(windowWidth, windowHeight, pixelWidth, pixelHeight);
    Engine::Screen::SetSize(pixelWidth, pixelHeight);
}

void SdlWindow::DrawFrame() {
    SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderClear(renderer);
    // Without a main camera the world is skipped, but the interface and the error screen are still
    // drawn.
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        sprites->Draw(Engine::FrameRecorder::Record(Engine::World::Current()), Engine::ViewRect::Of(*camera));
    }
    const int height = Engine::Screen::GetHeight();
    sprites->DrawUi(Engine::FrameRecorder::RecordUi(Engine::World::Current()), height);
    if (Engine::ErrorScreen::IsShown())
        sprites->DrawUi(Engine::ErrorScreen::Record(Engine::Screen::GetWidth(), height), height);
}

void SdlWindow::Present() { SDL_RenderPresent(renderer); }
