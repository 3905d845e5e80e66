/*
 * Converts JSON arrays of records into typed records and then into binary tables. Pack finds the
 * named row of TABLES, whose PackRows instance calls ReadRows and passes the records one by one to
 * their writer function. ReadRow matches JSON keys against the FieldsOf list of the record type,
 * and the matching Field calls the ReadValue overload for that member's type. The order of keys in
 * the JSON therefore has no effect on the bytes. Errors gain context on the way up: ReadRow names
 * the key, ReadRows adds the row.
 */
#include "tools/packer/TableSource.h"

#include <functional>

#include "engine/assets/JsonRead.h"

#include "game/main/model/BodyData.h"
#include "game/main/model/ComposeData.h"
#include "game/main/model/ItemData.h"
#include "game/main/model/PantsData.h"
#include "game/main/model/ShoesData.h"
#include "game/main/model/TopsData.h"
#include "tools/packer/RecordWriter.h"
#include "tools/packer/TableWriter.h"

namespace Packer {

namespace {

using Game::Main::Model::BodyData;
using Game::Main::Model::Color32;
using Game::Main::Model::ComposeData;
using Game::Main::Model::ItemData;
using Game::Main::Model::PantsData;
using Game::Main::Model::ShoesData;
using Game::Main::Model::TopsData;
using Json = nlohmann::ordered_json;
using IntList = std::optional<std::vector<int>>;
using TextList = std::optional<std::vector<std::string>>;

// The ReadValue overloads share one contract: false means the JSON has the wrong form, and the
// field then keeps its earlier value. They take the field by non-const reference, so a member type
// without its own overload fails to compile instead of being converted.
bool ReadValue(const Json& value, std::string& field) {
    if (!value.is_string()) return false;
    field = value.get<std::string>();
    return true;
}

// There is no coercion: 1 and "true" are both refused.
bool ReadValue(const Json& value, bool& field) {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
    return true;
}

bool ReadValue(const Json& value, int& field) {
    std::optional<int> number = Engine::JsonRead::Int(value);
    if (!number) return false;
    field = *number;
    return true;
}

// Reads into an int first so the range is checked before narrowing. 255 passes, while 256, which a
// bare cast would turn into 0, is refused, as is -1.
bool ReadValue(const Json& value, std::uint8_t& field) {
    int number = 0;
    if (!ReadValue(value, number) || number < 0 || number > 255) return false;
    field = static_cast<std::uint8_t>(number);
    return true;
}

bool ReadValue(const Json& value, float& field) {
    std::optional<float> number = Engine::JsonRead::Float(value);
    if (!number) return false;
    field = *number;
    return true;
}

// The string and int overloads of ReadValue must stay above this template. A call inside a
// template finds later functions only through the namespaces of its arguments, and those of Json,
// int and std::string do not include this one.
template <typename Item>
bool ReadList(const Json& value, std::optional<std::vector<Item>>& field) {
    if (!value.is_array()) return false;
    // Items are collected in a local vector, so a bad element halfway leaves the field untouched.
    std::vector<Item> items(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (!ReadValue(value[i], items[i])) return false;
    }
    // An empty list is stored as nullopt, not as an empty vector: [4, 7] gives two items, [] gives
    // nullopt. A JSON null is not an array and is refused above.
    field = items.empty() ? std::nullopt : std::optional(std::move(items));
    return true;
}

bool ReadValue(const Json& value, IntList& field) { return ReadList(value, field); }

bool ReadValue(const Json& value, TextList& field) { return ReadList(value, field); }

// Alpha is not stored: colours are opaque.
bool ReadValue(const Json& value, Color32& field) {
    // Exactly three components are needed, so a fourth one for alpha is an error and is not
    // dropped silently.
    if (!value.is_array() || value.size() != 3) return false;
    // Filled locally so that [10, 20, 300], which fails at the third byte, does not leave the
    // field half changed.
    Color32 color;
    if (!ReadValue(value[0], color.r) || !ReadValue(value[1], color.g) || !ReadValue(value[2], color.b)) return false;
    field = color;
    return true;
}

// Gives the wording that follows "must be" in ReadRow's errors. The general template has no body,
// so a member type used without a specialisation breaks the build instead of producing a vague
// message. A new ReadValue overload for a member type therefore needs a matching specialisation
// here.
template <typename Value>
const char* FormOf();
template <>
const char* FormOf<std::string>() {
    return "a string";
}
template <>
const char* FormOf<bool>() {
    return "true or false";
}
template <>
const char* FormOf<std::uint8_t>() {
    return "an integer 0..255";
}
template <>
const char* FormOf<int>() {
    return "a 32-bit integer";
}
template <>
const char* FormOf<float>() {
    return "a number";
}
template <>
const char* FormOf<IntList>() {
    return "a list of 32-bit integers";
}
template <>
const char* FormOf<TextList>() {
    return "a list of strings";
}
template <>
const char* FormOf<Color32>() {
    return "[r, g, b] with bytes 0..255";
}

// Ties one JSON key to one member of Record. The std::function hides the member's type, so fields
// of different types fit in one vector. The two texts are plain pointers and must outlive the
// field lists, as string literals do.
template <typename Record>
struct Field {
    const char* name;
    const char* form;
    std::function<bool(const Json&, Record&)> read;
};

// Both template arguments are deduced from the member pointer: &ComposeData::id1 gives a
// Field<ComposeData> whose form and reader follow from the type of id1. Changing a member's type
// in the model thus changes what the JSON must hold, with no edit to the lists below.
template <typename Record, typename Value>
Field<Record> Member(const char* name, Value Record::*member) {
    return {name, FormOf<Value>(),
            [member](const Json& value, Record& record) { return ReadValue(value, record.*member); }};
}

// One specialisation exists for each record type. Each returns a function-local static that is
// built on the first call and then lives until the program ends, which is why FindField can hand
// out pointers into it.
template <typename Record>
const std::vector<Field<Record>>& FieldsOf();

// These are the keys an item row may use. They are matched exactly as spelled, "parentAngleTyes"
// and "parmsKey" included, so renaming one here makes rows that still use the former key fail as
// an unknown field.
template <>
const std::vector<Field<ItemData>>& FieldsOf<ItemData>() {
    static const std::vector<Field<ItemData>> fields = {
        Member("id", &ItemData::id),
        Member("type", &ItemData::type),
        Member("layer", &ItemData::layer),
        Member("name", &ItemData::name),
        Member("model", &ItemData::model),
        Member("scale", &ItemData::scale),
        Member("scriptType", &ItemData::scriptType),
        Member("canEat", &ItemData::canEat),
        Member("canSit", &ItemData::canSit),
        Member("sitType", &ItemData::sitType),
        Member("lieType", &ItemData::lieType),
        Member("placeType", &ItemData::placeType),
        Member("placeAttachType", &ItemData::placeAttachType),
        Member("placeSortType", &ItemData::placeSortType),
        Member("canPlaceTypes", &ItemData::canPlaceTypes),
        Member("placeAmount", &ItemData::placeAmount),
        Member("placeAnimType", &ItemData::placeAnimType),
        Member("checkDirType", &ItemData::checkDirType),
        Member("onlyAboveCanPlace", &ItemData::onlyAboveCanPlace),
        Member("canDrag", &ItemData::canDrag),
        Member("dragX", &ItemData::dragX),
        Member("dragY", &ItemData::dragY),
        Member("dragAngle", &ItemData::dragAngle),
        Member("dragEfc", &ItemData::dragEfc),
        Member("dragSound", &ItemData::dragSound),
        Member("effect", &ItemData::effect),
        Member("clickSound", &ItemData::clickSound),
        Member("quicklyClickSound", &ItemData::quicklyClickSound),
        Member("canHold", &ItemData::canHold),
        Member("holdX", &ItemData::holdX),
        Member("holdY", &ItemData::holdY),
        Member("holdAngle", &ItemData::holdAngle),
        Member("holdFlip", &ItemData::holdFlip),
        Member("dirX", &ItemData::dirX),
        Member("canPutHead", &ItemData::canPutHead),
        Member("putHeadX", &ItemData::putHeadX),
        Member("putHeadY", &ItemData::putHeadY),
        Member("putHeadAngle", &ItemData::putHeadAngle),
        Member("hideHair", &ItemData::hideHair),
        Member("hideTops", &ItemData::hideTops),
        Member("hidePants", &ItemData::hidePants),
        Member("hideShoes", &ItemData::hideShoes),
        Member("canPutFace", &ItemData::canPutFace),
        Member("putFaceX", &ItemData::putFaceX),
        Member("putFaceY", &ItemData::putFaceY),
        Member("putFaceAngle", &ItemData::putFaceAngle),
        Member("canPutBody", &ItemData::canPutBody),
        Member("putBodyX", &ItemData::putBodyX),
        Member("putBodyY", &ItemData::putBodyY),
        Member("putBodyAngle", &ItemData::putBodyAngle),
        Member("canPutHand", &ItemData::canPutHand),
        Member("putHandX", &ItemData::putHandX),
        Member("putHandY", &ItemData::putHandY),
        Member("putHandAngle", &ItemData::putHandAngle),
        Member("putHandFlip", &ItemData::putHandFlip),
        Member("canPutLeg", &ItemData::canPutLeg),
        Member("putLegX", &ItemData::putLegX),
        Member("putLegY", &ItemData::putLegY),
        Member("putLegAngle", &ItemData::putLegAngle),
        Member("canDestroy", &ItemData::canDestroy),
        Member("headId", &ItemData::headId),
        Member("hairId", &ItemData::hairId),
        Member("bodyId", &ItemData::bodyId),
        Member("topsId", &ItemData::topsId),
        Member("topsIconId", &ItemData::topsIconId),
        Member("pantsId", &ItemData::pantsId),
        Member("shoesId", &ItemData::shoesId),
        Member("browId", &ItemData::browId),
        Member("eyeId", &ItemData::eyeId),
        Member("noseId", &ItemData::noseId),
        Member("mouthId", &ItemData::mouthId),
        Member("featureId", &ItemData::featureId),
        Member("normalAngle", &ItemData::normalAngle),
        Member("parentAngleTyes", &ItemData::parentAngleTyes),
        Member("parentAngles", &ItemData::parentAngles),
        Member("clrChildAngle", &ItemData::clrChildAngle),
        Member("childAngle", &ItemData::childAngle),
        Member("hairColor", &ItemData::hairColor),
        Member("bodyColor", &ItemData::bodyColor),
        Member("color", &ItemData::color),
        Member("scriptParams", &ItemData::scriptParams),
        Member("createIds", &ItemData::createIds),
        Member("createAmount", &ItemData::createAmount),
        Member("changeIds", &ItemData::changeIds),
        Member("packIds", &ItemData::packIds),
        Member("state", &ItemData::state),
        Member("parmsKey", &ItemData::parmsKey),
        Member("parmsVal", &ItemData::parmsVal),
        Member("canFlip", &ItemData::canFlip),
        Member("canBurn", &ItemData::canBurn),
        Member("forceStand", &ItemData::forceStand),
        Member("collForceFront", &ItemData::collForceFront),
        Member("floatType", &ItemData::floatType),
        Member("floatWaterHeight", &ItemData::floatWaterHeight),
        Member("floatRange", &ItemData::floatRange),
        Member("dontPutOtherScene", &ItemData::dontPutOtherScene),
        Member("canTouch", &ItemData::canTouch),
        Member("lockCamera", &ItemData::lockCamera),
        Member("isPoison", &ItemData::isPoison),
        Member("holdType", &ItemData::holdType),
    };
    return fields;
}

// There is no "id" key here, so a valid compose row has none and its errors carry the row number
// alone.
template <>
const std::vector<Field<ComposeData>>& FieldsOf<ComposeData>() {
    static const std::vector<Field<ComposeData>> fields = {
        Member("id1", &ComposeData::id1),
        Member("id2", &ComposeData::id2),
        Member("id3", &ComposeData::id3),
    };
    return fields;
}

// The position of an entry matters neither for reading nor for the packed bytes; the list only
// decides which keys are accepted.
template <>
const std::vector<Field<TopsData>>& FieldsOf<TopsData>() {
    static const std::vector<Field<TopsData>> fields = {
        Member("id", &TopsData::id),
        Member("typeId", &TopsData::typeId),
        Member("topsSprite", &TopsData::topsSprite),
        Member("topsX", &TopsData::topsX),
        Member("topsY", &TopsData::topsY),
        Member("topsBackSprite", &TopsData::topsBackSprite),
        Member("topsBackX", &TopsData::topsBackX),
        Member("topsBackY", &TopsData::topsBackY),
        Member("leftUpperSprite", &TopsData::leftUpperSprite),
        Member("leftUpperX", &TopsData::leftUpperX),
        Member("leftUpperY", &TopsData::leftUpperY),
        Member("leftLowerSprite", &TopsData::leftLowerSprite),
        Member("leftLowerX", &TopsData::leftLowerX),
        Member("leftLowerY", &TopsData::leftLowerY),
        Member("rightUpperSprite", &TopsData::rightUpperSprite),
        Member("rightUpperX", &TopsData::rightUpperX),
        Member("rightUpperY", &TopsData::rightUpperY),
        Member("rightLowerSprite", &TopsData::rightLowerSprite),
        Member("rightLowerX", &TopsData::rightLowerX),
        Member("rightLowerY", &TopsData::rightLowerY),
    };
    return fields;
}

// The limb keys repeat those of tops, but member pointers belong to one struct, so the list cannot
// be shared.
template <>
const std::vector<Field<PantsData>>& FieldsOf<PantsData>() {
    static const std::vector<Field<PantsData>> fields = {
        Member("id", &PantsData::id),
        Member("typeId", &PantsData::typeId),
        Member("pantsSprite", &PantsData::pantsSprite),
        Member("pantsX", &PantsData::pantsX),
        Member("pantsY", &PantsData::pantsY),
        Member("pantsBackSprite", &PantsData::pantsBackSprite),
        Member("pantsBackX", &PantsData::pantsBackX),
        Member("pantsBackY", &PantsData::pantsBackY),
        Member("leftUpperSprite", &PantsData::leftUpperSprite),
        Member("leftUpperX", &PantsData::leftUpperX),
        Member("leftUpperY", &PantsData::leftUpperY),
        Member("leftLowerSprite", &PantsData::leftLowerSprite),
        Member("leftLowerX", &PantsData::leftLowerX),
        Member("leftLowerY", &PantsData::leftLowerY),
        Member("rightUpperSprite", &PantsData::rightUpperSprite),
        Member("rightUpperX", &PantsData::rightUpperX),
        Member("rightUpperY", &PantsData::rightUpperY),
        Member("rightLowerSprite", &PantsData::rightLowerSprite),
        Member("rightLowerX", &PantsData::rightLowerX),
        Member("rightLowerY", &PantsData::rightLowerY),
    };
    return fields;
}

// Unlike tops and pants, shoes accept no "typeId"; a row that has one is rejected.
template <>
const std::vector<Field<ShoesData>>& FieldsOf<ShoesData>() {
    static const std::vector<Field<ShoesData>> fields = {
        Member("id", &ShoesData::id),
        Member("leftSprite", &ShoesData::leftSprite),
        Member("leftX", &ShoesData::leftX),
        Member("leftY", &ShoesData::leftY),
        Member("rightSprite", &ShoesData::rightSprite),
        Member("rightX", &ShoesData::rightX),
        Member("rightY", &ShoesData::rightY),
    };
    return fields;
}

template <>
const std::vector<Field<BodyData>>& FieldsOf<BodyData>() {
    static const std::vector<Field<BodyData>> fields = {
        Member("id", &BodyData::id),           Member("typeId", &BodyData::typeId),
        Member("sprite", &BodyData::sprite),   Member("spriteX", &BodyData::spriteX),
        Member("spriteY", &BodyData::spriteY),
    };
    return fields;
}

// A linear, case-sensitive search, run once for each key of a row. Null means that the record type
// has no such key.
template <typename Record>
const Field<Record>* FindField(const std::string& name) {
    for (const Field<Record>& field : FieldsOf<Record>()) {
        if (name == field.name) return &field;
    }
    return nullptr;
}

// The loop follows the keys present in the row, not the field list. A field left out is therefore
// no error and keeps the value that constructing Record gave it, so even {} is accepted. An
// unknown key does fail, which catches misspellings.
template <typename Record>
std::optional<Record> ReadRow(const Json& row, std::string& error) {
    if (!row.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    Record record;
    // ordered_json keeps insertion order, so with several bad keys the one reported is the first
    // in the file.
    for (const auto& [key, value] : row.items()) {
        const Field<Record>* field = FindField<Record>(key);
        if (!field) {
            error = "unknown field \"" + key + "\"";
            return std::nullopt;
        }
        if (!field->read(value, record)) {
            error = "\"" + key + "\" must be " + field->form;
            return std::nullopt;
        }
    }
    return record;
}

// "row 3" counts from 1, with the row's id when it has one, so the row can be found in the file.
std::string RowName(const Json& rows, size_t index) {
    // Index 2 gives "row 3", or "row 3 (id 17)" when the row holds that id.
    std::string name = "row " + std::to_string(index + 1);
    const Json& row = rows[index];
    // The id is printed as raw JSON, so this also works when the id itself has the wrong type; a
    // text id shows its quotes. The object test must come first because a row may be any JSON
    // value here.
    if (row.is_object() && row.contains("id")) name += " (id " + row["id"].dump() + ")";
    return name;
}

using TablePacker = std::optional<std::vector<std::uint8_t>> (*)(const Json&, std::string&);

// The writer is a template argument, not a parameter, so that each instance has the plain
// signature of TablePacker and fits in TABLES. All rows are read before the first byte is written,
// so a malformed row is reported ahead of any length problem.
template <typename Record, void (*WriteRecord)(TableWriter&, const Record&)>
std::optional<std::vector<std::uint8_t>> PackRows(const Json& rows, std::string& error) {
    std::optional<std::vector<Record>> records = TableSource::ReadRows<Record>(rows, error);
    if (!records) return std::nullopt;
    TableWriter writer;
    // The table starts with its row count: three rows write 3, and an empty array writes 0 with no
    // records after it.
    writer.WriteInt32(static_cast<std::int32_t>(records->size()));
    for (size_t i = 0; i < records->size(); ++i) {
        WriteRecord(writer, (*records)[i]);
        // Checked after each record so the message can name the row at fault. Index i fits both
        // containers because ReadRows yields one record for each JSON row, in the same order.
        if (writer.Failed()) {
            error = RowName(rows, i) + ": a text or list is too long for the table format";
            return std::nullopt;
        }
    }
    return writer.Bytes();
}

struct TableKind {
    const char* name;
    TablePacker pack;
};

// Each entry pairs a table name with its record type and that type's writer. Pack searches this
// array and Names lists it, so a table added here becomes known to both.
constexpr TableKind TABLES[] = {
    {"item", &PackRows<ItemData, WriteItemData>},    {"compose", &PackRows<ComposeData, WriteComposeData>},
    {"tops", &PackRows<TopsData, WriteTopsData>},    {"pants", &PackRows<PantsData, WritePantsData>},
    {"shoes", &PackRows<ShoesData, WriteShoesData>}, {"body", &PackRows<BodyData, WriteBodyData>},
};

}  // namespace

const std::vector<std::string>& TableSource::Names() {
    // The lambda is called on the spot, once, on the first call. The names keep the order of
    // TABLES, and the returned reference stays valid afterwards.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const TableKind& table : TABLES) all.push_back(table.name);
        return all;
    }();
    return names;
}

// Reading is all or nothing: the first bad row ends it and the rows already read are dropped. An
// empty array gives an empty vector, which differs from the nullopt of a failure.
template <typename Record>
std::optional<std::vector<Record>> TableSource::ReadRows(const Json& rows, std::string& error) {
    if (!rows.is_array()) {
        error = "must be a JSON array of records";
        return std::nullopt;
    }
    std::vector<Record> records;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::optional<Record> record = ReadRow<Record>(rows[i], error);
        if (!record) {
            // The right side is built in full before the assignment, so reading error while
            // replacing it works. A result may look like: row 3 (id 17): unknown field "colour".
            error = RowName(rows, i) + ": " + error;
            return std::nullopt;
        }
        records.push_back(std::move(*record));
    }
    return records;
}

// The body of ReadRows lives in this source file, so other files can link only against the record
// types instantiated here. A new record type needs a line here if ReadRows is called from
// elsewhere, besides its FieldsOf list and its TABLES entry.
template std::optional<std::vector<ItemData>> TableSource::ReadRows<ItemData>(const Json&, std::string&);
template std::optional<std::vector<ComposeData>> TableSource::ReadRows<ComposeData>(const Json&, std::string&);
template std::optional<std::vector<TopsData>> TableSource::ReadRows<TopsData>(const Json&, std::string&);
template std::optional<std::vector<PantsData>> TableSource::ReadRows<PantsData>(const Json&, std::string&);
template std::optional<std::vector<ShoesData>> TableSource::ReadRows<ShoesData>(const Json&, std::string&);
template std::optional<std::vector<BodyData>> TableSource::ReadRows<BodyData>(const Json&, std::string&);

std::optional<std::vector<std::uint8_t>> TableSource::Pack(const std::string& name, const Json& rows,
                                                           std::string& error) {
    for (const TableKind& table : TABLES) {
        // The name must match exactly, so "Item" does not find "item". The packer's own error is
        // passed on without the table name.
        if (name == table.name) return table.pack(rows, error);
    }
    error = "no table is called \"" + name + "\"";
    return std::nullopt;
}

}  // namespace Packer
