/*
 * Asks the engine for the folders and the crash-report setting on each call and keeps no copy, so
 * callers get whatever the engine holds at that moment.
 */
#include "game/core/ClientConfig.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"

namespace BasicScript {

namespace {
const Engine::SettingKey CRASH_REPORT_APP_ID{"crashReportAppId", "5a0c3e9b71",
                                             "ten hexadecimal characters naming the game in its crash logs"};
}  // namespace

std::string ClientConfig::PERSISTENT_PATH() { return Engine::DataFolders::GetWritablePath(); }

std::string ClientConfig::ROOT_PATH() { return Engine::DataFolders::GetReadOnlyPath(); }

std::string ClientConfig::CrashReportAppId() { return Engine::Settings::Get(CRASH_REPORT_APP_ID); }

}  // namespace BasicScript
