#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/tasks/Task.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// Loads the configuration bundle once and hands each table to the data
// model's parser, paced over frames; announces progress and the end with
// "game.parse_config" on itself.
class ConfigManager : public Core::Singleton<ConfigManager> {
public:
    static constexpr const char* CONFIG_BUNDLE = "prefabs/config/gameconfig";
    // The stored tables have this bit of this byte inverted; the packer writes them so.
    static constexpr size_t ENCRYPT_BYTE_INDEX = 2;
    static constexpr uint8_t ENCRYPT_BIT_MASK = 0x10;
    static constexpr int TABLES_BEFORE_PAUSE = 11;
    static constexpr float PAUSE_SECONDS = 0.04f;

    void Init() override;
    void StartParseConfig();
    static std::vector<uint8_t>& DeEncrypt(std::vector<uint8_t>& data);
    // False when the table could not be read.
    bool ParserConfig(const std::string& name, const std::vector<uint8_t>& buffer);

    int loadedNum = 0;
    int waitSign = 0;
    std::vector<std::shared_ptr<Engine::TextAsset>> txtScript;
    int index = 0;
    int scriptNum = 0;

private:
    Engine::Task LoadTask();
    Engine::Task PauseTask();
    void FireProgress(bool done);
};

}  // namespace Game::Manager
