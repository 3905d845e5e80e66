/*
 * Appends values to one growing buffer, high byte first, with strings and lists led by a 16-bit
 * length. An oversized one sets the failed flag and is skipped, yet later writes still append, so
 * the bytes count only while that flag is clear.
 */
#include "tools/packer/TableWriter.h"

#include "game/core/ParseUtil.h"

#include <bit>
#include <limits>

namespace Packer {

void TableWriter::WriteByte(std::uint8_t value) { bytes.push_back(value); }

void TableWriter::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void TableWriter::WriteInt16(std::int16_t value) { WriteUInt16(static_cast<std::uint16_t>(value)); }

void TableWriter::WriteUInt16(std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

void TableWriter::WriteInt32(std::int32_t value) { WriteBigEndian32(static_cast<std::uint32_t>(value)); }

void TableWriter::WriteFloat32(float value) { WriteBigEndian32(std::bit_cast<std::uint32_t>(value)); }

void TableWriter::WriteString(const std::string& text) {
    // Tested before anything is written, so a refused string leaves neither length nor text
    // behind.
    if (text.size() > static_cast<std::size_t>(Game::Utils::ParseUtil::MAX_STRING_LENGTH)) {
        failed = true;
        return;
    }
    WriteInt16(static_cast<std::int16_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void TableWriter::WriteInt32Array(const std::optional<std::vector<int>>& values) {
    // An absent list still gets its count of 0; the second test then returns before the empty
    // optional is dereferenced.
    if (!WriteCount(values ? values->size() : 0) || !values) {
        return;
    }
    for (const int value : *values) {
        WriteInt32(value);
    }
}

void TableWriter::WriteStringArray(const std::optional<std::vector<std::string>>& values) {
    if (!WriteCount(values ? values->size() : 0) || !values) {
        return;
    }
    for (const std::string& text : *values) {
        WriteString(text);
    }
}

void TableWriter::WriteBigEndian32(std::uint32_t value) {
    // The shift must be signed: after 24, 16, 8 and 0 it reaches -8, which ends the loop.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

bool TableWriter::WriteCount(std::size_t count) {
    // 65535 still fits; 65536 would be cast to a count of 0 with its elements following.
    if (count > std::numeric_limits<std::uint16_t>::max()) {
        failed = true;
        return false;
    }
    WriteUInt16(static_cast<std::uint16_t>(count));
    return true;
}

}  // namespace Packer
