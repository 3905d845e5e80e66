#pragma once

#include "tools/packer/TableWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace TestSupport {

// A whole table: the record count, then each record by its record writer.
template <typename Record, typename WriteRecord>
std::vector<std::uint8_t> PackTable(const std::vector<Record>& records, WriteRecord writeRecord) {
    Packer::TableWriter writer;
    writer.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const Record& record : records) {
        writeRecord(writer, record);
    }
    EXPECT_FALSE(writer.Failed());
    return writer.Bytes();
}

}  // namespace TestSupport
