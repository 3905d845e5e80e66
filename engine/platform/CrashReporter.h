#pragma once

#include <string>

namespace Engine {

// Writes a small local crash log (application id, signal, backtrace) when
// the process dies of a fatal signal or an unhandled exception. The signal
// handler runs on a stack of its own, so a stack overflow of the thread that
// called Start is written too.
class CrashReporter {
public:
    static constexpr const char* FILE_NAME = "crash.log";

    static void Start(const std::string& applicationId, const std::string& folder);
    static bool IsStarted();
    static const std::string& GetLogPath();
};

}  // namespace Engine
