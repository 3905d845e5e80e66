#pragma once

#include "game/main/model/BodyData.h"
#include "game/main/model/ComposeData.h"
#include "game/main/model/ItemData.h"
#include "game/main/model/PantsData.h"
#include "game/main/model/ShoesData.h"
#include "game/main/model/TopsData.h"
#include "tools/packer/TableWriter.h"

#include <cstdint>
#include <vector>

namespace Packer {

// Each writes one record in the field order its table's parser reads.
// A table is an int32 record count followed by its records.
void WriteItemData(TableWriter& writer, const Game::Main::Model::ItemData& data);
void WriteComposeData(TableWriter& writer, const Game::Main::Model::ComposeData& data);
void WriteTopsData(TableWriter& writer, const Game::Main::Model::TopsData& data);
void WritePantsData(TableWriter& writer, const Game::Main::Model::PantsData& data);
void WriteShoesData(TableWriter& writer, const Game::Main::Model::ShoesData& data);
void WriteBodyData(TableWriter& writer, const Game::Main::Model::BodyData& data);

// A whole item table of these records, as the game reads it.
std::vector<std::uint8_t> PackItemTable(const std::vector<Game::Main::Model::ItemData>& items);

}  // namespace Packer
