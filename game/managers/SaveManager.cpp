/*
 * Stores the compressed archive with one older generation beside it, and small flags in the
 * preferences. Saving compresses the text, copies the present archive to the backup and then
 * writes the new one. Loading hands back raw bytes, so decompressing and judging them is left to
 * the caller, who can pass the backup's bytes to SetArchiveAside when the archive turns out
 * unreadable.
 */
#include "game/managers/SaveManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/ClientConfig.h"
#include "game/core/Compressor.h"

namespace Game::Manager {

using Engine::FileSystem;
using Engine::Log;
using Engine::Preferences;

bool SaveManager::SaveArchive(const std::string& text) {
    std::optional<std::string> failure = WriteArchive(Utils::Compressor::Compress(text));
    if (!failure) return true;
    Log::Error("保存数据时发生异常：" + *failure);
    return false;
}

std::optional<SaveManager::Bytes> SaveManager::LoadArchive() { return FileSystem::ReadAll(ArchivePath()); }

std::optional<SaveManager::Bytes> SaveManager::LoadBackup() { return FileSystem::ReadAll(BackupPath()); }

// The unreadable file is copied aside before its name is reused, so a crash at any point
// leaves it either in place or kept.
void SaveManager::SetArchiveAside(const std::optional<Bytes>& backup) {
    // Nothing may replace or remove the archive until this copy exists, so a failed copy ends the
    // work here.
    if (std::optional<std::string> failure = FileSystem::TryCopyAtomic(ArchivePath(), UnreadablePath())) {
        Log::Error("the unreadable archive stays in place, it cannot be kept aside: " + *failure);
        return;
    }
    Log::Error("the unreadable archive is kept as " + UnreadablePath());
    // With no backup the name is freed, so the next LoadArchive finds no archive instead of the
    // unreadable one again.
    if (!backup) {
        FileSystem::Remove(ArchivePath());
        return;
    }
    if (std::optional<std::string> failure = FileSystem::TryWriteAtomic(ArchivePath(), *backup)) {
        Log::Error("the backup cannot take the place of the unreadable archive: " + *failure);
    }
}

// The copy kept as unreadable is not deleted here.
void SaveManager::ClearArchive() {
    FileSystem::Remove(ArchivePath());
    FileSystem::Remove(BackupPath());
}

bool SaveManager::HasGameVersion() { return Preferences::HasKey(GAME_VERSION); }

std::string SaveManager::GetGameVersion() { return Preferences::GetString(GAME_VERSION); }

void SaveManager::SetGameVersion(const std::string& version) { Preferences::SetString(GAME_VERSION, version); }

bool SaveManager::IsMapViewSun() { return Preferences::GetInt(MAP_VIEW_SUN_OPEN) != 1; }

// Showing the sun stores 0 and hiding it stores 1, matching the != 1 test in IsMapViewSun.
void SaveManager::SetMapViewSun(bool sun) { Preferences::SetInt(MAP_VIEW_SUN_OPEN, sun ? 0 : 1); }

bool SaveManager::IsEnterFreeScene() { return Preferences::GetInt(IS_ENTER_FREE_SCENE) != 0; }

void SaveManager::SetEnterFreeScene(bool entered) { Preferences::SetInt(IS_ENTER_FREE_SCENE, entered ? 1 : 0); }

std::string SaveManager::ArchivePath() { return BasicScript::ClientConfig::GetPersistentPath(ARCHIVE_FILE_NAME); }

std::string SaveManager::BackupPath() { return BasicScript::ClientConfig::GetPersistentPath(BACKUP_FILE_NAME); }

std::string SaveManager::UnreadablePath() { return BasicScript::ClientConfig::GetPersistentPath(UNREADABLE_FILE_NAME); }

// The archive being replaced becomes the backup before the new one is renamed over it: the
// archive and the backup are each a complete file at every instant.
std::optional<std::string> SaveManager::WriteArchive(const Bytes& bytes) {
    const std::string path = ArchivePath();
    std::string folder = std::filesystem::path(path).parent_path().string();
    // The folder may not exist before the first save.
    if (!FileSystem::Exists(folder) && !FileSystem::CreateDirectories(folder)) {
        return "cannot create the folder " + folder;
    }
    // The first save has nothing to back up. After saving A, B and C in turn, the archive holds C
    // and the backup B.
    if (FileSystem::Exists(path)) {
        // Stopping here keeps the old archive untouched when it could not be backed up.
        if (std::optional<std::string> failure = FileSystem::TryCopyAtomic(path, BackupPath())) return failure;
    }
    return FileSystem::TryWriteAtomic(path, bytes);
}

}  // namespace Game::Manager
