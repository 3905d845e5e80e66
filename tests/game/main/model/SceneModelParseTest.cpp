#include "game/main/model/SceneModel.h"

#include "engine/core/Log.h"
#include "tests/tools/packer/PackedTable.h"
#include "tools/packer/RecordWriter.h"
#include "tools/packer/TableWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Game::Main::Model {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Packer::TableWriter;
using Utils::ByteStream;

using Parser = bool (SceneModel::*)(ByteStream&);

// One table: its parser and three packed records, each findable by its index.
struct TableCase {
    std::string tableName;
    Parser parse;
    std::vector<Bytes> records;
    std::function<bool(const SceneModel&, int)> has;
};

template <typename Record, typename WriteRecord>
std::vector<Bytes> PackEach(const std::vector<Record>& records, WriteRecord writeRecord) {
    std::vector<Bytes> packed;
    for (const Record& record : records) {
        TableWriter writer;
        writeRecord(writer, record);
        packed.push_back(writer.Bytes());
    }
    return packed;
}

std::string IdOf(int index) { return "id_" + std::to_string(index); }

ItemData ItemWithLists(int index) {
    ItemData item;
    item.id = IdOf(index);
    item.model = "model_" + std::to_string(index);
    item.canPlaceTypes = std::vector<int>{0, 1024};
    item.dragSound = std::vector<std::string>{"sound_drag"};
    item.parmsKey = std::vector<std::string>{"fill", "speed"};
    item.parmsVal = std::vector<std::string>{"0.5", "2"};
    item.isPoison = true;
    item.holdType = 1;
    return item;
}

std::vector<TableCase> TableCases() {
    const std::vector<int> indexes = {0, 1, 2};
    std::vector<ItemData> items;
    std::vector<ComposeData> recipes;
    std::vector<TopsData> tops;
    std::vector<PantsData> pants;
    std::vector<ShoesData> shoes;
    std::vector<BodyData> bodies;
    for (const int index : indexes) {
        items.push_back(ItemWithLists(index));
        recipes.push_back({IdOf(index), "other", "result"});
        tops.emplace_back().id = IdOf(index);
        tops.back().topsSprite = "tops";
        pants.emplace_back().id = IdOf(index);
        pants.back().rightLowerY = 2.5f;
        shoes.emplace_back().id = index + 10;
        shoes.back().leftSprite = "left";
        bodies.emplace_back().id = IdOf(index);
        bodies.back().sprite = "body";
    }
    return {
        {"item.bytes", &SceneModel::ParseItemConfig, PackEach(items, Packer::WriteItemData),
         [](const SceneModel& model, int index) { return model.GetItemData(IdOf(index)) != nullptr; }},
        {"compose.bytes", &SceneModel::ParseComposeConfig, PackEach(recipes, Packer::WriteComposeData),
         [](const SceneModel& model, int index) { return model.GetComposeData(IdOf(index)).has_value(); }},
        {"tops.bytes", &SceneModel::ParseTopsConfig, PackEach(tops, Packer::WriteTopsData),
         [](const SceneModel& model, int index) { return model.GetTopsData(IdOf(index)) != nullptr; }},
        {"pants.bytes", &SceneModel::ParsePantsConfig, PackEach(pants, Packer::WritePantsData),
         [](const SceneModel& model, int index) { return model.GetPantsData(IdOf(index)) != nullptr; }},
        {"shoes.bytes", &SceneModel::ParseShoesConfig, PackEach(shoes, Packer::WriteShoesData),
         [](const SceneModel& model, int index) { return model.GetShoesData(index + 10) != nullptr; }},
        {"body.bytes", &SceneModel::ParseBodyConfig, PackEach(bodies, Packer::WriteBodyData),
         [](const SceneModel& model, int index) { return model.GetBodyData(IdOf(index)) != nullptr; }},
    };
}

Bytes Table(std::int32_t count, const std::vector<Bytes>& records) {
    TableWriter writer;
    writer.WriteInt32(count);
    Bytes table = writer.Bytes();
    for (const Bytes& record : records) {
        table.insert(table.end(), record.begin(), record.end());
    }
    return table;
}

bool Parse(SceneModel& model, Parser parse, std::span<const std::uint8_t> bytes) {
    ByteStream stream(bytes);
    return (model.*parse)(stream);
}

std::size_t Found(const SceneModel& model, const TableCase& table) {
    std::size_t found = 0;
    for (std::size_t index = 0; index < table.records.size(); ++index) {
        found += table.has(model, static_cast<int>(index)) ? 1 : 0;
    }
    return found;
}

TEST(SceneModelParseTest, WholeTablesParseEveryRecordAndIgnoreBytesAfterThem) {
    for (const TableCase& table : TableCases()) {
        SceneModel model;
        Bytes bytes = Table(3, table.records);
        EXPECT_TRUE(Parse(model, table.parse, bytes)) << table.tableName;
        EXPECT_EQ(Found(model, table), 3u) << table.tableName;

        bytes.push_back(0xAB);
        SceneModel withTrailer;
        EXPECT_TRUE(Parse(withTrailer, table.parse, bytes)) << table.tableName;
        EXPECT_EQ(Found(withTrailer, table), 3u) << table.tableName;
    }
}

TEST(SceneModelParseTest, CountZeroGivesAnEmptyTable) {
    for (const TableCase& table : TableCases()) {
        SceneModel model;
        EXPECT_TRUE(Parse(model, table.parse, Table(0, table.records))) << table.tableName;
        EXPECT_EQ(Found(model, table), 0u) << table.tableName;
    }
}

TEST(SceneModelParseTest, ParsingAgainReplacesTheTable) {
    for (const TableCase& table : TableCases()) {
        SceneModel model;
        ASSERT_TRUE(Parse(model, table.parse, Table(3, table.records)));
        ASSERT_TRUE(Parse(model, table.parse, Table(1, {table.records[2]})));
        EXPECT_FALSE(table.has(model, 0)) << table.tableName;
        EXPECT_FALSE(table.has(model, 1)) << table.tableName;
        EXPECT_TRUE(table.has(model, 2)) << table.tableName;
    }
}

// Every cut keeps exactly the records that end before it and names the table.
TEST(SceneModelParseTest, TableCutShortAnywhereFailsAndKeepsOnlyWholeRecords) {
    for (const TableCase& table : TableCases()) {
        const Bytes bytes = Table(3, table.records);
        std::vector<std::size_t> recordEnds;
        std::size_t end = 4;
        for (const Bytes& record : table.records) {
            end += record.size();
            recordEnds.push_back(end);
        }
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            SceneModel model;
            Engine::LogCapture log;
            EXPECT_FALSE(Parse(model, table.parse, std::span(bytes.data(), cut))) << table.tableName << " " << cut;
            EXPECT_EQ(log.Entries().size(), 1u) << table.tableName << " " << cut;
            EXPECT_TRUE(log.Contains(table.tableName)) << table.tableName << " " << cut;
            for (std::size_t index = 0; index < recordEnds.size(); ++index) {
                EXPECT_EQ(table.has(model, static_cast<int>(index)), recordEnds[index] <= cut)
                    << table.tableName << " cut " << cut << " record " << index;
            }
        }
    }
}

TEST(SceneModelParseTest, BadCountFailsAndEmptiesTheTable) {
    for (const TableCase& table : TableCases()) {
        for (const std::int32_t count : {-1, -2147483647 - 1}) {
            SceneModel model;
            ASSERT_TRUE(Parse(model, table.parse, Table(3, table.records)));
            Engine::LogCapture log;
            EXPECT_FALSE(Parse(model, table.parse, Table(count, table.records))) << table.tableName;
            EXPECT_TRUE(log.Contains(table.tableName + " has no valid record count")) << table.tableName;
            EXPECT_EQ(Found(model, table), 0u) << table.tableName;
        }
    }
}

TEST(SceneModelParseTest, CountBeyondTheDataKeepsTheWholeRecords) {
    for (const TableCase& table : TableCases()) {
        SceneModel model;
        Engine::LogCapture log;
        EXPECT_FALSE(Parse(model, table.parse, Table(2147483647, table.records))) << table.tableName;
        EXPECT_TRUE(log.Contains(table.tableName + " is cut short or corrupt at record 4 of 2147483647"));
        EXPECT_EQ(Found(model, table), 3u) << table.tableName;
    }
}

TEST(SceneModelParseTest, StringCountOverTheLimitInARecordFailsAfterTheGoodOnes) {
    const std::vector<TableCase> tables = TableCases();
    const TableCase& items = tables[0];
    Bytes corrupt = items.records[1];
    // The id's count, 3000, is more than any string may hold.
    corrupt[0] = 0x0B;
    corrupt[1] = 0xB8;
    corrupt.resize(3100, 'x');
    SceneModel model;
    Engine::LogCapture log;
    EXPECT_FALSE(Parse(model, items.parse, Table(3, {items.records[0], corrupt, items.records[2]})));
    EXPECT_TRUE(log.Contains("item.bytes is cut short or corrupt at record 2 of 3; kept the 1 before it"));
    EXPECT_TRUE(items.has(model, 0));
    EXPECT_FALSE(items.has(model, 2));
}

TEST(SceneModelParseTest, SmallRecordsReadTheirFieldsInFileOrder) {
    TableWriter writer;
    writer.WriteInt32(1);
    writer.WriteInt32(-7);
    writer.WriteString("shoes_left");
    writer.WriteFloat32(1.25f);
    writer.WriteFloat32(-2.5f);
    writer.WriteString("shoes_right");
    writer.WriteFloat32(3.75f);
    writer.WriteFloat32(4.0f);
    SceneModel model;
    ASSERT_TRUE(Parse(model, &SceneModel::ParseShoesConfig, writer.Bytes()));
    const ShoesData* shoes = model.GetShoesData(-7);
    ASSERT_NE(shoes, nullptr);
    EXPECT_EQ(*shoes, (ShoesData{-7, "shoes_left", 1.25f, -2.5f, "shoes_right", 3.75f, 4.0f}));

    TableWriter body;
    body.WriteInt32(1);
    body.WriteString("child_brow3");
    body.WriteInt32(12);
    body.WriteString("brow_sprite");
    body.WriteFloat32(0.5f);
    body.WriteFloat32(-0.25f);
    ASSERT_TRUE(Parse(model, &SceneModel::ParseBodyConfig, body.Bytes()));
    const BodyData* brow = model.GetBodyData(std::string("child_") + BodyData::PARM_BROW + std::to_string(3));
    ASSERT_NE(brow, nullptr);
    EXPECT_EQ(*brow, (BodyData{"child_brow3", 12, "brow_sprite", 0.5f, -0.25f}));

    TableWriter recipe;
    recipe.WriteInt32(1);
    recipe.WriteString("bread");
    recipe.WriteString("jam");
    recipe.WriteString("jam_bread");
    ASSERT_TRUE(Parse(model, &SceneModel::ParseComposeConfig, recipe.Bytes()));
    EXPECT_EQ(model.GetComposeData("jam"), (std::vector<ComposeData>{{"bread", "jam", "jam_bread"}}));
}

TEST(SceneModelParseTest, GarmentRecordsReadAnIdATypeAndSixSpriteTriples) {
    const auto write = [](TableWriter& writer) {
        writer.WriteInt32(1);
        writer.WriteString("child_5");
        writer.WriteInt32(2);
        for (int triple = 0; triple < 6; ++triple) {
            writer.WriteString("sprite_" + std::to_string(triple));
            writer.WriteFloat32(static_cast<float>(triple));
            writer.WriteFloat32(-static_cast<float>(triple) - 0.5f);
        }
    };
    TableWriter topsTable;
    write(topsTable);
    TableWriter pantsTable;
    write(pantsTable);
    SceneModel model;
    ASSERT_TRUE(Parse(model, &SceneModel::ParseTopsConfig, topsTable.Bytes()));
    ASSERT_TRUE(Parse(model, &SceneModel::ParsePantsConfig, pantsTable.Bytes()));

    const TopsData* tops = model.GetTopsData("child_5");
    ASSERT_NE(tops, nullptr);
    EXPECT_EQ(*tops,
              (TopsData{"child_5", 2,     "sprite_0", 0, -0.5f, "sprite_1", 1, -1.5f, "sprite_2", 2, -2.5f, "sprite_3",
                        3,         -3.5f, "sprite_4", 4, -4.5f, "sprite_5", 5, -5.5f}));
    const PantsData* pants = model.GetPantsData("child_5");
    ASSERT_NE(pants, nullptr);
    EXPECT_EQ(*pants,
              (PantsData{"child_5", 2,     "sprite_0", 0, -0.5f, "sprite_1", 1, -1.5f, "sprite_2", 2, -2.5f, "sprite_3",
                         3,         -3.5f, "sprite_4", 4, -4.5f, "sprite_5", 5, -5.5f}));
}

}  // namespace
}  // namespace Game::Main::Model
