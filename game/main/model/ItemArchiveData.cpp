/*
 * Writes one item record into a JSON object for the archive. PackData puts in identity, position,
 * layer and direction every time, then the remaining fields through small helpers that leave out
 * zero or empty values. The ArchiveValue readers give 0, false or empty for an absent key, so a
 * left-out key still reads back as the value it had. Left-out keys are not erased from the object,
 * so it has to start without them.
 */
#include "game/main/model/ItemArchiveData.h"

#include "game/core/const/AttributeName.h"
#include "game/main/model/ArchiveValue.h"

namespace Game::Main::Model {

namespace {

using Json = nlohmann::ordered_json;
using Key = Const::AttributeName;

template <typename Value>
void PutIfSet(Json& object, const char* key, Value value) {
    // Value{} is 0 for the number types used here, so negative values are written and only zero is
    // skipped.
    if (value != Value{}) {
        object[key] = value;
    }
}

void PutF2IfSet(Json& object, const char* key, float value) {
    // The test is on the unrounded value, so 0.001 is written, as "0.00".
    if (value != 0) {
        object[key] = ArchiveValue::F2(value);
    }
}

void PutTextIfSet(Json& object, const char* key, const std::string& text) {
    if (!text.empty()) {
        object[key] = text;
    }
}

// Each channel is left out on its own: a colour of 255, 0, 10 writes red and blue but no green,
// and black writes nothing. Alpha is not written.
void PutChannels(Json& object, const char* red, const char* green, const char* blue, Color32 color) {
    PutIfSet(object, red, static_cast<int>(color.r));
    PutIfSet(object, green, static_cast<int>(color.g));
    PutIfSet(object, blue, static_cast<int>(color.b));
}

}  // namespace

void ItemArchiveData::PackData(Json& object) const {
    // The object is an ordered_json, which keeps insertion order, so the order of these statements
    // is the order of the keys in the output.
    object[Key::INDEX] = index;
    object[Key::MAP_ID] = mapId;
    // A record without a kind gets an empty id instead of a null dereference.
    object[Key::ID] = itemData != nullptr ? itemData->id : std::string();
    object[Key::X] = ArchiveValue::F5(x);
    object[Key::Y] = ArchiveValue::F5(y);
    object[Key::LAYER] = layer;
    object[Key::DIR_X] = dirX;
    PutF2IfSet(object, Key::FLOAT_VALUE, floatValue);
    PutF2IfSet(object, Key::FLOAT_Y, floatY);
    PutF2IfSet(object, Key::FLOAT_RANGE, floatRange);
    // Written with 5 digits, so it does not go through PutF2IfSet, which would keep only 2.
    if (waterHeight != 0) {
        object[Key::WATER_HEIGHT] = ArchiveValue::F5(waterHeight);
    }
    PutIfSet(object, Key::CREATE_PARENT_INDEX, createParentIndex);
    // The list is joined first and the text tested, so an empty list leaves no key.
    PutTextIfSet(object, Key::CREATE_INDEXS, ArchiveValue::JoinUInt(createIndexs));
    if (forceStand) {
        object[Key::FORCE_STAND] = true;
    }
    // Each of the four link lists has its own key and becomes one text such as "7,2|9,0".
    PutTextIfSet(object, Key::FRONT_NODES, ArchiveValue::JoinNodes(frontNodes));
    PutTextIfSet(object, Key::AHEAD_NODES, ArchiveValue::JoinNodes(aheadNodes));
    PutTextIfSet(object, Key::BEHIND_NODES, ArchiveValue::JoinNodes(behindNodes));
    PutTextIfSet(object, Key::BACK_NODES, ArchiveValue::JoinNodes(backNodes));
    object[Key::LOCAL_X] = ArchiveValue::F5(localX);
    object[Key::LOCAL_Y] = ArchiveValue::F5(localY);
    PutIfSet(object, Key::HEAD_ID, headId);
    PutIfSet(object, Key::HAIR_ID, hairId);
    PutIfSet(object, Key::BODY_ID, bodyId);
    PutIfSet(object, Key::TOPS_ID, topsId);
    PutIfSet(object, Key::TOPS_ICON_ID, topsIconId);
    PutIfSet(object, Key::PANTS_ID, pantsId);
    PutIfSet(object, Key::SHOES_ID, shoesId);
    PutIfSet(object, Key::BROW_ID, browId);
    PutIfSet(object, Key::EYE_ID, eyeId);
    PutIfSet(object, Key::NOSE_ID, noseId);
    PutIfSet(object, Key::MOUTH_ID, mouthId);
    PutIfSet(object, Key::FEATURE_ID, featureId);
    PutChannels(object, Key::HAIR_COLOR_R, Key::HAIR_COLOR_G, Key::HAIR_COLOR_B, hairColor);
    PutChannels(object, Key::BODY_COLOR_R, Key::BODY_COLOR_G, Key::BODY_COLOR_B, bodyColor);
    PutIfSet(object, Key::STATE, state);
    PutIfSet(object, Key::INT_PARAM_1, intParam1);
    PutIfSet(object, Key::INT_PARAM_2, intParam2);
    // Stored as a JSON number, not as fixed-point text like the positions above; ReadFloat accepts
    // both forms.
    PutIfSet(object, Key::FLOAT_PARAM_1, floatParam1);
    PutIfSet(object, Key::FLOAT_PARAM_2, floatParam2);
    PutTextIfSet(object, Key::STRING_PARAM, stringParam);
    PutIfSet(object, Key::MODEL_X, modelX);
    PutIfSet(object, Key::MODEL_Y, modelY);
    PutChannels(object, Key::COLOR_R, Key::COLOR_G, Key::COLOR_B, color);
    PutIfSet(object, Key::MAP_X, mapX);
    PutIfSet(object, Key::MAP_Y, mapY);
    if (resetPlace) {
        // The number 1, not true: ReadOne accepts this form and ReadBool would refuse it, the
        // reverse of forceStand above.
        object[Key::RESET_PLACE] = 1;
    }
    PutIfSet(object, Key::PLACE_X, placeX);
    PutIfSet(object, Key::PLACE_Y, placeY);
    // An index of 0 is left out and reads back as 0, so 0 cannot be told apart from no stored
    // index.
    PutIfSet(object, Key::PUT_PARENT_ITEM_INDEX, putParentItemIndex);
    PutIfSet(object, Key::PUT_PARENT_ITEM_ATTACH_TYPE, putParentItemAttachType);
    PutIfSet(object, Key::PUT_PARENT_ITEM_DEPTH_TYPE, putParentItemDepthType);
    PutTextIfSet(object, Key::INT_LIST, ArchiveValue::JoinInt(intList));
    PutTextIfSet(object, Key::STRING_LIST, ArchiveValue::JoinText(strList));
    PutTextIfSet(object, Key::PIXELS, pixels);
}

}  // namespace Game::Main::Model
