/*
 * Lays out a configuration bundle for tests: one .bytes file per table in its stored form, and a
 * bundle.json that lists them as text assets.
 */
#include "tests/support/ConfigBundle.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/managers/ConfigManager.h"

namespace TestSupport {

void WriteConfigBundle(const std::filesystem::path& readOnlyFolder, const std::vector<NamedTable>& tables) {
    std::filesystem::path folder = readOnlyFolder / Game::Manager::ConfigManager::CONFIG_BUNDLE;
    std::filesystem::create_directories(folder);
    // Starting from an array keeps the listing [] rather than null when there are no tables.
    nlohmann::json assets = nlohmann::json::array();
    // Each table is copied because DeEncrypt changes the bytes in place. Inverting a bit twice
    // restores it, so the decoding call also encodes.
    for (auto [name, bytes] : tables) {
        Game::Manager::ConfigManager::DeEncrypt(bytes);
        std::ofstream(folder / (name + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        assets.push_back({{"name", name}, {"type", "text"}, {"file", name + ".bytes"}});
    }
    std::ofstream(folder / "bundle.json") << nlohmann::json{{"assets", assets}}.dump();
}

std::vector<uint8_t> EmptyTable() { return {0, 0, 0, 0}; }

std::vector<NamedTable> SixEmptyTables() {
    std::vector<NamedTable> tables;
    for (const char* name : {"item", "compose", "tops", "pants", "shoes", "Body"})
        tables.push_back({name, EmptyTable()});
    return tables;
}

}  // namespace TestSupport
