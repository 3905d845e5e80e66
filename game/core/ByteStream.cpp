/*
 * Reads bytes in order from a borrowed span, with the position never passing the end.
 */
#include "game/core/ByteStream.h"

#include <algorithm>

namespace Game::Utils {

ByteStream::ByteStream(std::span<const std::uint8_t> data) : data(data) {}

bool ByteStream::Read(std::span<std::uint8_t> destination) {
    // Nothing is copied on a short read. An empty destination succeeds even at the end or after a
    // failure.
    if (destination.size() > Remaining()) {
        Fail();
        return false;
    }
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(position), destination.size(), destination.begin());
    position += destination.size();
    return true;
}

bool ByteStream::ReadNext(std::uint8_t& value) {
    if (Remaining() == 0) {
        return false;
    }
    value = data[position];
    ++position;
    return true;
}

void ByteStream::Fail() {
    failed = true;
    // Leaves nothing remaining, so later non-empty reads fail too.
    position = data.size();
}

}  // namespace Game::Utils
