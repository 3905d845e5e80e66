/*
 * Opens the configuration bundle, then decodes its tables one by one and hands them to the
 * SceneModel parser listed for their name. Parsing is a resumable loop: its position lives in
 * members, so it can stop after a table, report progress and be started again by a timed task. The
 * last table reports completion; a missing bundle or unreadable table shows an error screen and
 * ends the run without that report.
 */
#include "game/managers/ConfigManager.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/ByteStream.h"
#include "game/core/Client.h"
#include "game/core/ClientConfig.h"
#include "game/main/GameEvent.h"
#include "game/main/model/SceneModel.h"

namespace Game::Manager {

using Main::Model::SceneModel;

namespace {

using TableParser = bool (SceneModel::*)(Utils::ByteStream&);

// Keys must be lower case and end in .bytes, because StartParseConfig builds the name that way:
// Item becomes item.bytes.
const std::map<std::string, TableParser>& Parsers() {
    static const std::map<std::string, TableParser> parsers = {
        {"item.bytes", &SceneModel::ParseItemConfig},   {"compose.bytes", &SceneModel::ParseComposeConfig},
        {"tops.bytes", &SceneModel::ParseTopsConfig},   {"pants.bytes", &SceneModel::ParsePantsConfig},
        {"shoes.bytes", &SceneModel::ParseShoesConfig}, {"body.bytes", &SceneModel::ParseBodyConfig},
    };
    return parsers;
}

}  // namespace

void ConfigManager::Init() {
    loadedNum = 0;
    waitSign = 0;
    Client::Instance->StartTask(LoadTask());
}

Engine::Task ConfigManager::LoadTask() {
    std::string path = BasicScript::ClientConfig::GetPath(CONFIG_BUNDLE);
    auto opening = Engine::AssetBundle::LoadFromFileAsync(path);
    co_await *opening;
    if (!opening->bundle) {
        Engine::ErrorScreen::Show("The game's configuration was not found in " + path + ".", false);
        co_return;
    }
    auto loading = opening->bundle->LoadAllAssetsAsync(Engine::AssetKind::Text);
    co_await *loading;
    txtScript.clear();
    for (const auto& asset : loading->allAssets)
        txtScript.push_back(std::static_pointer_cast<Engine::TextAsset>(asset));
    scriptNum = static_cast<int>(txtScript.size());
    StartParseConfig();
}

void ConfigManager::StartParseConfig() {
    while (index < scriptNum) {
        const auto& table = txtScript[index];
        // A copy, because DeEncrypt changes the bytes in place; the loaded asset stays as it was.
        std::vector<uint8_t> bytes = table->bytes;
        std::string name = Engine::ToLower(table->GetName() + ".bytes");
        if (!ParserConfig(name, DeEncrypt(bytes))) {
            // Without its tables the game cannot build a scene; stop here, loudly.
            Engine::ErrorScreen::Show("The configuration table " + name + " could not be read from " +
                                          BasicScript::ClientConfig::GetPath(CONFIG_BUNDLE) + ".",
                                      false);
            return;
        }
        ++loadedNum;
        ++waitSign;
        ++index;
        if (loadedNum >= scriptNum) {
            FireProgress(true);
            return;
        }
        // Once TABLES_BEFORE_PAUSE tables have passed since the last pause, each further check has
        // a 20 in 100 chance (0 to 19) of pausing. The return is needed: PauseTask calls this
        // function again, and going on here would parse the tables before the pause ends.
        if (waitSign >= TABLES_BEFORE_PAUSE && Engine::Random::Main().RangeInclusive(0, 99) <= 19) {
            waitSign = 0;
            FireProgress(false);
            Client::Instance->StartTask(PauseTask());
            return;
        }
    }
}

Engine::Task ConfigManager::PauseTask() {
    co_await Engine::Seconds{PAUSE_SECONDS};
    StartParseConfig();
}

std::vector<uint8_t>& ConfigManager::DeEncrypt(std::vector<uint8_t>& data) {
    // Only this one byte is changed, and data too short to contain it passes through as it is.
    if (data.size() > ENCRYPT_BYTE_INDEX) data[ENCRYPT_BYTE_INDEX] ^= ENCRYPT_BIT_MASK;
    return data;
}

bool ConfigManager::ParserConfig(const std::string& name, const std::vector<uint8_t>& buffer) {
    auto parser = Parsers().find(name);
    // An unlisted table counts as loaded, so loadedNum can still reach scriptNum.
    if (parser == Parsers().end()) {
        Engine::Log::Info("configuration table not listed, skipped: " + name);
        return true;
    }
    Utils::ByteStream stream(buffer);
    return (SceneModel::Instance()->*parser->second)(stream);
}

void ConfigManager::FireProgress(bool done) {
    using Value = Core::EventParameter::Value;
    // The values go by position: done, tables loaded, tables in all.
    Core::BaseEvent evt(Main::Event::GameEvent::PARSE_CONFIG,
                        Core::EventParameter::Array({Value(done), Value(loadedNum), Value(scriptNum)}));
    Fire(evt);
}

}  // namespace Game::Manager
