#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Game::Utils {

// A read position over bytes owned by the caller, which must outlive the stream.
// A read that cannot be completed marks the stream failed for good and moves it
// to the end, so a parser can check once after a whole record.
class ByteStream {
public:
    explicit ByteStream(std::span<const std::uint8_t> data);

    // Copies the next destination.size() bytes; fails the stream if they are not all there.
    bool Read(std::span<std::uint8_t> destination);
    // The next byte, or false at the end (which is not a failure).
    bool ReadNext(std::uint8_t& value);
    void Fail();

    bool Failed() const { return failed; }
    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return data.size() - position; }

private:
    std::span<const std::uint8_t> data;
    std::size_t position = 0;
    bool failed = false;
};

}  // namespace Game::Utils
