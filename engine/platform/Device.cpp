/*
 * Implements the few screen, application and video calls that are not inline, all working on
 * static state shared by the whole process.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace Engine {

namespace {
const SettingKey APP_VERSION{"appVersion", "1.0", "the version the game reports, e.g. to the promotion"};
}  // namespace

void Screen::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

std::string Application::GetVersion() { return Settings::Get(APP_VERSION); }

void Application::Reset() {
    // The same values as the initialisers in the class, so the two must change together.
    targetFrameRate = -1;
    memoryCollections = 0;
    focused = true;
}

void Video::PlayFullScreen(const std::string& fileName) {
    lastRequested = fileName;
    Log::Info("video is not available; skipping " + fileName);
}

}  // namespace Engine
