/*
 * Sends each message either to stderr or to the innermost open LogCapture. Captures form a stack
 * through their previous pointers, with activeCapture as its top.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace Engine {

namespace {
LogCapture* activeCapture = nullptr;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}
}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
    if (activeCapture) {
        // Only the innermost capture gets the message; outer ones do not see it.
        activeCapture->entries.push_back({level, message});
        return;
    }
    std::cerr << "[" << LevelName(level) << "] " << message << std::endl;
}

LogCapture::LogCapture() : previous(activeCapture) { activeCapture = this; }

// Captures must close in the reverse order of opening, or activeCapture would point at one already
// gone.
LogCapture::~LogCapture() { activeCapture = previous; }

bool LogCapture::Contains(const std::string& text) const {
    // Case-sensitive, and matches entries of every level.
    for (const LogEntry& entry : entries) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Engine
