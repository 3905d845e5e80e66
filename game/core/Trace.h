/*
 * Three public entry points differ only in the level they pass on; they meet in one private
 * writer, which streams the message into text and hands it to the engine log.
 */
#pragma once

#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/ClientConfig.h"

// The switchable logger: prints only while ClientConfig::showLog is on.
class Trace {
public:
    template <typename Message>
    static void Log(const Message& message, const Engine::Object* context = nullptr) {
        Write(Engine::LogLevel::Info, message, context);
    }
    template <typename Message>
    static void LogWarning(const Message& message, const Engine::Object* context = nullptr) {
        Write(Engine::LogLevel::Warning, message, context);
    }
    template <typename Message>
    static void LogError(const Message& message, const Engine::Object* context = nullptr) {
        Write(Engine::LogLevel::Error, message, context);
    }

private:
    template <typename Message>
    static void Write(Engine::LogLevel level, const Message& message, const Engine::Object* context) {
        // Tested before any formatting, so a switched-off log skips the stream work; the caller's
        // message argument has been evaluated by then.
        if (!BasicScript::ClientConfig::showLog) return;
        std::ostringstream text;
        text << message;
        // With a context named Door, "opened" becomes "opened (Door)".
        if (context) text << " (" << context->GetName() << ")";
        Engine::Log::Write(level, text.str());
    }
};
