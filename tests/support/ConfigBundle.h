#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

using NamedTable = std::pair<std::string, std::vector<uint8_t>>;

// Writes the configuration bundle under the read-only folder, each table
// stored with its bit inverted as the packer stores it.
void WriteConfigBundle(const std::filesystem::path& readOnlyFolder, const std::vector<NamedTable>& tables);

// A table with no records.
std::vector<uint8_t> EmptyTable();

// The six tables the game knows, each empty.
std::vector<NamedTable> SixEmptyTables();

}  // namespace TestSupport
