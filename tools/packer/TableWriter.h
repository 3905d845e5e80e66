#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Packer {

// Writes the big-endian values of the configuration tables, the counterpart
// of every ParseUtil read. A value the reader could not read back (a string
// over its limit, a list too long for its count) fails the writer for good
// and its bytes are no table; a whole table is checked once at the end.
class TableWriter {
public:
    void WriteByte(std::uint8_t value);
    void WriteBool(bool value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteFloat32(float value);
    void WriteString(const std::string& text);
    // An absent or empty list writes a count of 0, which reads back as absent.
    void WriteInt32Array(const std::optional<std::vector<int>>& values);
    void WriteStringArray(const std::optional<std::vector<std::string>>& values);

    bool Failed() const { return failed; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

private:
    void WriteBigEndian32(std::uint32_t value);
    // False, and the writer failed, when the count does not fit 16 bits.
    bool WriteCount(std::size_t count);

    std::vector<std::uint8_t> bytes;
    bool failed = false;
};

}  // namespace Packer
