#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/main/model/ArchiveField.h"
#include "game/main/model/ChildNodeData.h"

namespace Game::Main::Model {

// A value of a record that has the wrong type or cannot be read; the archive
// reader logs it and drops the rest of the array.
class ArchiveValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value forms of the archive: fixed-point text, joined lists and the
// readers that accept a number or its decimal text. An absent key reads as
// 0, false, empty or no list. Each reader takes a value with its key, or a
// nlohmann object and the key to look up.
class ArchiveValue {
public:
    using Json = nlohmann::ordered_json;

    // Fixed-point text with 5 or 2 digits after ".", whatever the locale.
    static std::string F5(float value);
    static std::string F2(float value);

    // Decimal numbers joined by "," with no spaces; empty for an empty list.
    static std::string JoinUInt(const std::vector<std::uint32_t>& values);
    static std::string JoinInt(const std::vector<int>& values);
    static std::string JoinText(const std::vector<std::string>& values);
    // Links written as index,attachType joined by "|".
    static std::string JoinNodes(const std::vector<ChildNodeData>& nodes);

    static int ReadInt(const ArchiveField& value);
    static std::uint32_t ReadIndex(const ArchiveField& value);
    static float ReadFloat(const ArchiveField& value);
    static std::uint8_t ReadColorChannel(const ArchiveField& value);
    // A JSON true; false when absent.
    static bool ReadBool(const ArchiveField& value);
    // True only for the number 1.
    static bool ReadOne(const ArchiveField& value);
    static std::string ReadText(const ArchiveField& value);
    static std::vector<std::uint32_t> ReadUIntList(const ArchiveField& value);
    static std::vector<int> ReadIntList(const ArchiveField& value);
    static std::vector<ChildNodeData> ReadNodes(const ArchiveField& value);

    // The same on the member key of a nlohmann object.
    static int ReadInt(const Json& object, const char* key) { return ReadInt(Member(object, key)); }
    static std::uint32_t ReadIndex(const Json& object, const char* key) { return ReadIndex(Member(object, key)); }
    static float ReadFloat(const Json& object, const char* key) { return ReadFloat(Member(object, key)); }
    static std::uint8_t ReadColorChannel(const Json& object, const char* key) {
        return ReadColorChannel(Member(object, key));
    }
    static bool ReadBool(const Json& object, const char* key) { return ReadBool(Member(object, key)); }
    static bool ReadOne(const Json& object, const char* key) { return ReadOne(Member(object, key)); }
    static std::string ReadText(const Json& object, const char* key) { return ReadText(Member(object, key)); }
    static std::vector<std::uint32_t> ReadUIntList(const Json& object, const char* key) {
        return ReadUIntList(Member(object, key));
    }
    static std::vector<int> ReadIntList(const Json& object, const char* key) {
        return ReadIntList(Member(object, key));
    }
    static std::vector<ChildNodeData> ReadNodes(const Json& object, const char* key) {
        return ReadNodes(Member(object, key));
    }

    // A decimal number in a configuration text; fallback when it is none.
    static float ParseFloatOr(const std::string& text, float fallback);
    // "a,b|c,d" as links; empty for an empty text.
    static std::vector<ChildNodeData> ParseNodes(const std::string& text);

private:
    // Absent when the object has no such member.
    static ArchiveField Member(const Json& object, const char* key);
};

}  // namespace Game::Main::Model
