#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Preferences.h"
#include "fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Engine::Preferences;

std::string Setup() {
    Engine::DataFolders::SetWritablePath(FuzzSupport::ScratchFolder("preferences-fuzz"));
    return Engine::DataFolders::GetWritablePath() + Preferences::FILE_NAME;
}

}  // namespace

// The input is the preferences file at start-up: it is read, every getter asks a
// few keys, and a change saves what was read (or the empty store that replaced it).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = Setup();
    const Engine::LogCapture quiet;
    FuzzSupport::WriteFile(path, data, size);
    Preferences::Reload();
    for (const char* key : {"a", "b", "gameVersion"}) {
        Preferences::HasKey(key);
        Preferences::GetString(key);
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
    }
    Preferences::SetInt("isEnterFreeScene", 1);
    return 0;
}
