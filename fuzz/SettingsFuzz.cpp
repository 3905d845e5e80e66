#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const Engine::SettingKey TEXT{"a", "", "a setting the fuzzer reads as text"};
const Engine::SettingKey NUMBER{"b", "7", "a setting the fuzzer reads as a number"};

}  // namespace

// The input is a settings file; its values are then read as text and as numbers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = FuzzSupport::ScratchFolder("settings-fuzz") + "settings.json";
    const Engine::LogCapture quiet;
    FuzzSupport::WriteFile(path, data, size);
    Engine::Settings::Clear();
    Engine::Settings::LoadFile(path);
    for (const Engine::SettingKey* key : {&TEXT, &NUMBER}) {
        Engine::Settings::Get(*key);
        Engine::Settings::GetInt(*key);
    }
    return 0;
}
