#pragma once

#include <string>

namespace BasicScript {

enum class PlatformType { Editor = 0, PC = 1, Android = 2, IOS = 3 };

// Process-wide settings: the platform, the log switch and the data folders.
class ClientConfig {
public:
    static constexpr PlatformType PLATFORM = PlatformType::PC;
    static inline bool showLog = false;

    // The engine's writable and read-only folders, each ending in the separator.
    static std::string PERSISTENT_PATH();
    static std::string ROOT_PATH();

    static std::string GetPath(const std::string& fileName) { return ROOT_PATH() + fileName; }
    static std::string GetPersistentPath(const std::string& fileName) { return PERSISTENT_PATH() + fileName; }

    // Ten hexadecimal characters naming the game in its crash logs; the "crashReportAppId" setting.
    static std::string CrashReportAppId();
};

}  // namespace BasicScript
