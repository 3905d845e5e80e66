#include "engine/core/Log.h"
#include "game/main/model/SceneModel.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Most inputs are bad tables; their error lines would drown the fuzzer's output.
    const Engine::LogCapture quiet;
    Game::Main::Model::SceneModel model;
    Game::Utils::ByteStream stream(std::span<const std::uint8_t>(data, size));
    model.ParseComposeConfig(stream);
    return 0;
}
