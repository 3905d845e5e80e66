#include "game/managers/SaveManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/ClientConfig.h"
#include "game/core/Compressor.h"

namespace Game::Manager {

using Engine::FileSystem;
using Engine::Preferences;

bool SaveManager::SaveArchive(const std::string& text) {
    std::optional<std::string> failure = WriteArchive(ArchivePath(), Utils::Compressor::Compress(text));
    if (!failure) return true;
    Engine::Log::Error("保存数据时发生异常：" + *failure);
    return false;
}

std::optional<std::vector<uint8_t>> SaveManager::LoadArchive() { return FileSystem::ReadAll(ArchivePath()); }

void SaveManager::ClearArchive() { FileSystem::Remove(ArchivePath()); }

std::string SaveManager::GetGameVersion() { return Preferences::GetString(GAME_VERSION); }

void SaveManager::SetGameVersion(const std::string& version) { Preferences::SetString(GAME_VERSION, version); }

bool SaveManager::IsMapViewSun() { return Preferences::GetInt(MAP_VIEW_SUN_OPEN) != 1; }

void SaveManager::SetMapViewSun(bool sun) { Preferences::SetInt(MAP_VIEW_SUN_OPEN, sun ? 0 : 1); }

bool SaveManager::IsEnterFreeScene() { return Preferences::GetInt(IS_ENTER_FREE_SCENE) != 0; }

void SaveManager::SetEnterFreeScene(bool entered) { Preferences::SetInt(IS_ENTER_FREE_SCENE, entered ? 1 : 0); }

std::string SaveManager::ArchivePath() { return BasicScript::ClientConfig::GetPersistentPath(ARCHIVE_FILE_NAME); }

std::optional<std::string> SaveManager::WriteArchive(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (!FileSystem::Exists(folder) && !FileSystem::CreateDirectories(folder)) {
        return "cannot create the folder " + folder;
    }
    return FileSystem::TryWriteAtomic(path, bytes);
}

}  // namespace Game::Manager
