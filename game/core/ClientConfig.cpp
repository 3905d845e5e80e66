#include "game/core/ClientConfig.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"

namespace BasicScript {

std::string ClientConfig::PERSISTENT_PATH() { return Engine::DataFolders::GetWritablePath(); }

std::string ClientConfig::ROOT_PATH() { return Engine::DataFolders::GetReadOnlyPath(); }

std::string ClientConfig::CrashReportAppId() { return Engine::Settings::Get("crashReportAppId", "5a0c3e9b71"); }

}  // namespace BasicScript
