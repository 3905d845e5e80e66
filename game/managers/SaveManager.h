#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace Game::Manager {

// The archive file and the preference keys.
class SaveManager : public Core::Singleton<SaveManager> {
public:
    static constexpr const char* GAME_VERSION = "gameVersion";
    static constexpr const char* MAP_VIEW_SUN_OPEN = "mapViewSunOpen";
    static constexpr const char* IS_ENTER_FREE_SCENE = "isEnterFreeScene";
    static constexpr const char* ARCHIVE_FILE_NAME = "archive_1.0";

    // Replaces the archive as a whole; a failed save leaves the previous file as it was.
    bool SaveArchive(const std::string& text);
    // The still compressed bytes, or none when there is no archive.
    std::optional<std::vector<uint8_t>> LoadArchive();
    void ClearArchive();

    std::string GetGameVersion();
    void SetGameVersion(const std::string& version);
    // Stored inverted, so that nothing stored means the sun is shown.
    bool IsMapViewSun();
    void SetMapViewSun(bool sun);
    bool IsEnterFreeScene();
    void SetEnterFreeScene(bool entered);

private:
    static std::string ArchivePath();
    static std::optional<std::string> WriteArchive(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace Game::Manager
