#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
// 0, false, empty or no list.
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

    static int ReadInt(const Json& object, const char* key);
    static std::uint32_t ReadIndex(const Json& object, const char* key);
    static float ReadFloat(const Json& object, const char* key);
    static std::uint8_t ReadColorChannel(const Json& object, const char* key);
    // A JSON true; false when absent.
    static bool ReadBool(const Json& object, const char* key);
    // True only for the number 1.
    static bool ReadOne(const Json& object, const char* key);
    static std::string ReadText(const Json& object, const char* key);
    static std::vector<std::uint32_t> ReadUIntList(const Json& object, const char* key);
    static std::vector<int> ReadIntList(const Json& object, const char* key);
    static std::vector<ChildNodeData> ReadNodes(const Json& object, const char* key);
    // A decimal number in a configuration text; fallback when it is none.
    static float ParseFloatOr(const std::string& text, float fallback);
    // "a,b|c,d" as links; empty for an empty text.
    static std::vector<ChildNodeData> ParseNodes(const std::string& text);
};

}  // namespace Game::Main::Model
