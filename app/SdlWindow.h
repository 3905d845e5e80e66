#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/PointerTranslator.h"
#include "engine/render/SdlRenderer.h"

namespace Engine {
class Runner;
}

// The desktop window: SDL video, one window with its renderer, and the event
// pump that feeds the runner pointers, focus changes and the screen size.
class SdlWindow {
public:
    enum class OpenResult { Opened, NoDisplay, Failed };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    OpenResult Open(const std::string& title, int width, int height);
    // Why the last Open failed, when SDL or the driver gave a reason.
    const std::string& GetError() const { return error; }

    // Handles every waiting event; false once the user asked to quit. While the error screen is shown the game
    // gets no pointer: a click, touch or key puts the screen away when the game can go on, and quits otherwise.
    bool PumpEvents(Engine::Runner& runner);
    // Clears, draws the world as the main camera sees it, then the interface on top, then the error screen if
    // one is shown; called at the render stage.
    void DrawFrame();
    void Present();

private:
    static bool HasDisplayVariable();
    static bool HasRealDriver();
    void HandleWindowEvent(const SDL_WindowEvent& event, Engine::Runner& runner);
    // False when the event asks to quit.
    bool HandleErrorScreenEvent(const SDL_Event& event);
    void UpdateSizes();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Engine::SdlRenderer> sprites;
    bool videoStarted = false;
    PointerTranslator pointers;
    std::string error;
};
