#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Screen size in pixels (origin bottom left) and the screen settings the game asks for.
class Screen {
public:
    static int GetWidth() { return width; }
    static int GetHeight() { return height; }
    static void SetSize(int newWidth, int newHeight);

    static int GetSleepTimeout() { return sleepTimeout; }
    static void SetSleepTimeout(int seconds) { sleepTimeout = seconds; }

private:
    static inline int width = 1280;
    static inline int height = 720;
    static inline int sleepTimeout = 0;
};

// Process-level requests: frame rate, memory collection, focus.
class Application {
public:
    static int GetTargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    // There is no collector to run; the request is counted so it can be observed.
    static void CollectMemory() { ++memoryCollections; }
    static int GetMemoryCollectionCount() { return memoryCollections; }

    static bool IsFocused() { return focused; }
    static void SetFocused(bool value) { focused = value; }

    // The "appVersion" setting, "1.0" when unset.
    static std::string GetVersion();

    static void Reset();

private:
    static inline int targetFrameRate = -1;
    static inline int memoryCollections = 0;
    static inline bool focused = true;
};

// Full-screen video is not available here: a request is recorded and ends at once.
class Video {
public:
    static void PlayFullScreen(const std::string& fileName);
    static const std::string& GetLastRequested() { return lastRequested; }
    static void Reset() { lastRequested.clear(); }

private:
    static inline std::string lastRequested;
};

}  // namespace Engine
