#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Game::Main::Model {

class SceneModel;

// The archive file read with simdjson: the whole text is checked at once, nested at most
// MAX_DEPTH deep, then each part and each record is read in one pass over its members. Text
// that simdjson refuses and nlohmann reads (a number beyond 64 bits, a byte order mark) is
// read as nlohmann writes it again, so such a file loads as it always has.
class ArchiveReader {
public:
    // Objects and arrays inside each other, the outermost included.
    static constexpr std::size_t MAX_DEPTH = 64;

    ArchiveReader();
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // False, with the reason logged, for bytes that hold no archive: not gzip, not JSON,
    // nested too deep, or no object.
    bool Parse(std::span<const std::uint8_t> bytes);
    // The parsed archive into the model: every map with the text of its records, the storage
    // box, the containers, the cameras and the index counter.
    void Load(SceneModel& model) const;

private:
    struct Document;
    std::unique_ptr<Document> document;
};

}  // namespace Game::Main::Model
