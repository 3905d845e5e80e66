/*
 * Decompresses the archive, parses it with simdjson and copies its parts into the scene model.
 * Parse must have returned true before Load, which walks the parsed document from its root.
 * Members are looked up through Member, and single values pass through FieldOf into the form
 * ArchiveValue reads. How much bad input costs depends on the part: an array of records ends at
 * its first bad element, while a bad map or camera entry is skipped alone and an unreadable
 * maximum index gives way to the minimum.
 */
#include "game/main/model/ArchiveReader.h"

#include <simdjson.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/core/Compressor.h"
#include "game/main/model/ArchiveJson.h"
#include "game/main/model/ArchiveValue.h"
#include "game/main/model/SceneModel.h"

namespace Game::Main::Model {

using Engine::Log;

namespace {

using Element = simdjson::dom::element;
using ElementType = simdjson::dom::element_type;
using Json = nlohmann::ordered_json;

constexpr std::string_view MAP_KEY = "key";
constexpr std::string_view MAP_DATA = "data";

// A part in the log as nlohmann writes it, a key given twice once.
std::string Text(Element value) { return ArchiveJson::Text(Json::parse(simdjson::to_string(value))); }

// Of an element whose type was checked; a copy, so that a loop over it outlives the result.
simdjson::dom::object ObjectOf(Element value) { return value.get_object().value_unsafe(); }
simdjson::dom::array ArrayOf(Element value) { return value.get_array().value_unsafe(); }

ArchiveField FieldOf(Element value, const char* key) {
    ArchiveField field;
    field.key = key;
    switch (value.type()) {
        case ElementType::BOOL:
            field.type = ArchiveField::Type::Boolean;
            field.boolean = value.get_bool().value_unsafe();
            break;
        case ElementType::INT64:
            field.type = ArchiveField::Type::Integer;
            field.integer = value.get_int64().value_unsafe();
            break;
        // simdjson reports UINT64 only for whole numbers above the signed range, so no test of the
        // value is needed to agree with ArchiveField::Of.
        case ElementType::UINT64:
            field.type = ArchiveField::Type::LargeInteger;
            field.largeInteger = value.get_uint64().value_unsafe();
            break;
        case ElementType::DOUBLE:
            field.type = ArchiveField::Type::Number;
            field.number = value.get_double().value_unsafe();
            break;
        case ElementType::STRING:
            field.type = ArchiveField::Type::Text;
            field.text = value.get_string().value_unsafe();
            break;
        case ElementType::NULL_VALUE:
            break;
        default:
            field.type = ArchiveField::Type::Other;
            break;
    }
    return field;
}

RecordFields FieldsOf(simdjson::dom::object object) {
    RecordFields fields;
    for (const simdjson::dom::key_value_pair member : object) fields.Set(member.key, FieldOf(member.value, ""));
    return fields;
}

// The value of the last member named key, as a JSON object keeps it.
std::optional<Element> Member(Element object, std::string_view key) {
    std::optional<Element> found;
    for (const simdjson::dom::key_value_pair member : ObjectOf(object)) {
        // The scan goes on after a match, so {"a":1,"a":2} gives 2; simdjson's own lookup by key
        // would return the first.
        if (member.key == key) found = member.value;
    }
    return found;
}

ArchiveField MemberField(Element object, const char* key) {
    const std::optional<Element> value = Member(object, key);
    // A missing member still carries its key, so that the value reader can name it in its error.
    return value ? FieldOf(*value, key) : ArchiveField{.key = key};
}

// For [record, 5, record] the list holds the first record only: the 5 throws, the catch logs the
// whole array, and what was read before is returned. The try therefore encloses the loop.
ArchiveList ReadRecords(const SceneModel& model, Element array) {
    ArchiveList list;
    try {
        if (!array.is_array()) throw ArchiveValueError("not an array");
        for (const Element element : ArrayOf(array)) {
            if (!element.is_object()) throw ArchiveValueError("not an object");
            // An empty result from UnpackRecord drops that record without ending the read.
            if (auto record = model.UnpackRecord(FieldsOf(ObjectOf(element)))) {
                list.push_back(std::move(record));
            }
        }
    } catch (const std::exception& failure) {
        Log::Error(ArchiveJson::BadRecordsLine(failure, Text(array)));
    }
    return list;
}

std::optional<int> ReadMapKey(Element entry) {
    const std::optional<Element> key = Member(entry, MAP_KEY);
    // The key must be text: "3" is read as 3, a bare number 3 is refused.
    if (!key || !key->is_string()) return std::nullopt;
    return Engine::ParseNumber<int>(key->get_string().value_unsafe());
}

void LoadMaps(SceneModel& model, Element maps) {
    if (!maps.is_array()) {
        Log::Error("Archive \"mapsData\" is not an array");
        return;
    }
    for (const Element entry : ArrayOf(maps)) {
        const bool isObject = entry.is_object();
        const std::optional<int> mapId = isObject ? ReadMapKey(entry) : std::nullopt;
        const std::optional<Element> data = isObject ? Member(entry, MAP_DATA) : std::nullopt;
        if (!mapId || !data || !data->is_array()) {
            Log::Error("Archive map entry skipped, it needs a decimal \"key\" and a \"data\" array: " + Text(entry));
            continue;
        }
        auto records = std::make_shared<ArchiveList>(ReadRecords(model, *data));
        // The text covers the whole array, including elements from a bad one onwards that records
        // does not hold.
        std::string text = simdjson::to_string(*data);
        auto stored = std::find_if(model.mapsData.begin(), model.mapsData.end(),
                                   [&mapId](const SceneModel::MapArchive& map) { return map.mapId == *mapId; });
        // A map id given twice keeps the later entry. mapsData is not emptied beforehand, so a map
        // that the file lacks keeps its present entry.
        if (stored != model.mapsData.end()) {
            stored->records = std::move(records);
            stored->text = std::move(text);
        } else {
            model.mapsData.push_back({*mapId, std::move(records), std::move(text)});
        }
    }
}

void ReadCameras(Element basic, SceneModel& model) {
    const std::optional<Element> list = Member(basic, SceneModel::MAP_BASIC_DATA);
    if (!list) return;
    if (!list->is_array()) {
        Log::Error("Archive \"mapBasicData\" camera list is not an array: " + Text(*list));
        return;
    }
    for (const Element entry : ArrayOf(*list)) {
        // The try sits inside the loop, so one bad camera costs only itself.
        try {
            if (!entry.is_object()) throw ArchiveValueError("not an object");
            model.SetCamera(ArchiveValue::ReadInt(MemberField(entry, SceneModel::MAP_ID)),
                            ArchiveValue::ReadFloat(MemberField(entry, SceneModel::CAMERA_X)));
        } catch (const ArchiveValueError& failure) {
            Log::Error(std::string("Archive camera entry skipped: ") + failure.what() + "  ->  " + Text(entry));
        }
    }
}

std::uint32_t ReadMaxItemIndex(Element basic) {
    const std::optional<Element> index = Member(basic, SceneModel::MAX_ITEM_INDEX);
    if (!index) return SceneModel::MIN_INDEX;
    try {
        return ArchiveValue::ReadIndex(FieldOf(*index, SceneModel::MAX_ITEM_INDEX));
    } catch (const ArchiveValueError& failure) {
        Log::Error(std::string("Archive \"maxItemIndex\" ignored: ") + failure.what());
        return SceneModel::MIN_INDEX;
    }
}

void LoadMapBasicData(SceneModel& model, std::optional<Element> basic) {
    // Both are reset before any check, so that a missing or malformed part leaves defaults and
    // nothing from an earlier load.
    model.mapBasicData.clear();
    model.maxItemIndex = SceneModel::MIN_INDEX;
    if (!basic) return;
    if (!basic->is_object()) {
        Log::Error("Archive \"mapBasicData\" is not an object: " + Text(*basic));
        return;
    }
    model.maxItemIndex = ReadMaxItemIndex(*basic);
    ReadCameras(*basic, model);
}

}  // namespace

struct ArchiveReader::Document {
    // simdjson stops at its depth limit before it builds anything deeper.
    simdjson::error_code Parse(const std::string& text) {
        // The depth limit is given to allocate, as parse takes none; the capacity fits this text.
        if (const simdjson::error_code error = parser.allocate(text.size(), MAX_DEPTH)) return error;
        return parser.parse(text).get(root);
    }

    // Owns the memory that root and its strings point into: the parsed text may go after Parse,
    // but the next parse makes the old root invalid.
    simdjson::dom::parser parser;
    Element root;
};

ArchiveReader::ArchiveReader() : document(std::make_unique<Document>()) {}

ArchiveReader::~ArchiveReader() = default;

bool ArchiveReader::Parse(std::span<const std::uint8_t> bytes) {
    const std::optional<std::string> text = Utils::Compressor::UnCompress(bytes);
    if (!text) {
        Log::Error("Archive file does not decompress");
        return false;
    }
    simdjson::error_code error = document->Parse(*text);
    // Text that simdjson refuses but JsonRead accepts is written out again and parsed once more,
    // with bytes that are not UTF-8 replaced on the way. Excess depth is not retried, since
    // rewriting keeps the nesting.
    if (error && error != simdjson::DEPTH_ERROR) {
        std::string reason;
        const std::optional<Json> read = Engine::JsonRead::Parse(*text, reason);
        if (!read) {
            Log::Error("Archive file is not JSON: " + reason);
            return false;
        }
        error = document->Parse(ArchiveJson::Text(*read));
    }
    // Checked after the second attempt as well, because text first refused for another reason may
    // also be too deep.
    if (error == simdjson::DEPTH_ERROR) {
        Log::Error("Archive file is not JSON: nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return false;
    }
    if (error) {
        Log::Error("Archive file is not JSON: " + std::string(simdjson::error_message(error)));
        return false;
    }
    if (!document->root.is_object()) {
        Log::Error("Archive file does not hold an object");
        return false;
    }
    return true;
}

void ArchiveReader::Load(SceneModel& model) const {
    const Element root = document->root;
    if (const std::optional<Element> maps = Member(root, SceneModel::KEY_MAPS_DATA)) LoadMaps(model, *maps);
    model.storageboxData.clear();
    if (const std::optional<Element> box = Member(root, SceneModel::KEY_SB_DATA)) {
        model.storageboxData = ReadRecords(model, *box);
    }
    for (ArchiveContainerData& container : model.archiveContainerData) {
        // Emptied even when the file has no member of this key, so that no riders of an earlier
        // load remain.
        container.archiveData.clear();
        if (const std::optional<Element> riders = Member(root, container.key)) {
            container.archiveData = ReadRecords(model, *riders);
        }
    }
    // Called with an absent member too, since the reset happens inside.
    LoadMapBasicData(model, Member(root, SceneModel::KEY_MAP_BASIC_DATA));
}

}  // namespace Game::Main::Model
