/*
 * Holds the game's two data folders, adding the trailing separator when a path is set so that
 * callers can append file names directly.
 */
#include "engine/platform/DataFolders.h"

#include <cstdlib>

#include "engine/platform/FileSystem.h"

namespace Engine {

std::string DataFolders::WithSeparator(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string DataFolders::GetReadOnlyPath() { return readOnlyPath; }

std::string DataFolders::GetWritablePath() {
    // Requested on each read, so a path set later gets its folder too.
    FileSystem::CreateDirectories(writablePath);
    return writablePath;
}

void DataFolders::SetReadOnlyPath(const std::string& path) { readOnlyPath = WithSeparator(path); }

void DataFolders::SetWritablePath(const std::string& path) { writablePath = WithSeparator(path); }

std::string DataFolders::DefaultWritablePath(const std::string& appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. With HOME as /home/me and appName demo, the fallback is
    // /home/me/.local/share/demo/.
    if (dataHome && *dataHome) return WithSeparator(dataHome) + appName + "/";
    const char* home = std::getenv("HOME");
    return WithSeparator(home && *home ? home : ".") + ".local/share/" + appName + "/";
}

}  // namespace Engine
