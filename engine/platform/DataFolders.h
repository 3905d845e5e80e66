#pragma once

#include <string>

namespace Engine {

// The read-only data folder installed with the game and the writable
// per-user folder. Both are returned with a trailing separator.
class DataFolders {
public:
    static std::string GetReadOnlyPath();
    static std::string GetWritablePath();
    static void SetReadOnlyPath(const std::string& path);
    static void SetWritablePath(const std::string& path);
    // $XDG_DATA_HOME/<appName>/, or ~/.local/share/<appName>/.
    static std::string DefaultWritablePath(const std::string& appName);

private:
    static std::string WithSeparator(std::string path);
    static inline std::string readOnlyPath = "./";
    static inline std::string writablePath = "./";
};

}  // namespace Engine
