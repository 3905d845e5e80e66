#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace Game::Manager {

// The archive file, its backup and the preference keys.
class SaveManager : public Core::Singleton<SaveManager> {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr const char* GAME_VERSION = "gameVersion";
    static constexpr const char* MAP_VIEW_SUN_OPEN = "mapViewSunOpen";
    static constexpr const char* IS_ENTER_FREE_SCENE = "isEnterFreeScene";
    static constexpr const char* ARCHIVE_FILE_NAME = "archive_1.0";
    static constexpr const char* BACKUP_FILE_NAME = "archive_1.0.bak";
    static constexpr const char* UNREADABLE_FILE_NAME = "archive_1.0.unreadable";

    // Replaces the archive as a whole and keeps the one it replaces as the backup; a failed
    // save leaves the archive as it was.
    bool SaveArchive(const std::string& text);
    // The still compressed bytes, or none when there is no archive.
    std::optional<Bytes> LoadArchive();
    std::optional<Bytes> LoadBackup();
    // Keeps an archive that cannot be read as the unreadable copy (only the newest is kept)
    // and puts the backup's bytes in its place, or leaves no archive without them.
    void SetArchiveAside(const std::optional<Bytes>& backup);
    // Deletes the archive and its backup.
    void ClearArchive();

    bool HasGameVersion();
    std::string GetGameVersion();
    void SetGameVersion(const std::string& version);
    // Stored inverted, so that nothing stored means the sun is shown.
    bool IsMapViewSun();
    void SetMapViewSun(bool sun);
    bool IsEnterFreeScene();
    void SetEnterFreeScene(bool entered);

private:
    static std::string ArchivePath();
    static std::string BackupPath();
    static std::string UnreadablePath();
    static std::optional<std::string> WriteArchive(const Bytes& bytes);
};

}  // namespace Game::Manager
