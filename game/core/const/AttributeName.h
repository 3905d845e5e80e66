/*
 * Maps readable names to the short numeric strings that serve as keys, so code that writes a
 * record and code that reads it agree on the same key. The values are text, not integers: compared
 * as strings, "10" sorts before "2". Each key is used once, and the declarations are grouped by
 * subject, not by number.
 */
#pragma once

namespace Game::Const {

// Keys of an item record in the archive.
struct AttributeName {
    // Changing a value here cuts off records stored under the old key, because a lookup with the
    // new one no longer finds their data.
    static constexpr const char* INDEX = "0";
    // Sits beside INDEX although its key is 54, so the next free key can't be read off the
    // neighbouring lines; the highest in use is 73.
    static constexpr const char* MAP_ID = "54";
    static constexpr const char* ID = "1";
    static constexpr const char* X = "2";
    static constexpr const char* Y = "3";
    static constexpr const char* LAYER = "4";
    static constexpr const char* DIR_X = "5";
    static constexpr const char* FLOAT_VALUE = "49";
    static constexpr const char* FLOAT_Y = "50";
    static constexpr const char* FLOAT_RANGE = "51";
    static constexpr const char* WATER_HEIGHT = "52";
    static constexpr const char* CREATE_PARENT_INDEX = "6";
    static constexpr const char* CREATE_INDEXS = "7";
    static constexpr const char* FORCE_STAND = "8";
    static constexpr const char* FRONT_NODES = "9";
    static constexpr const char* AHEAD_NODES = "10";
    static constexpr const char* BEHIND_NODES = "11";
    static constexpr const char* BACK_NODES = "12";
    static constexpr const char* LOCAL_X = "57";
    static constexpr const char* LOCAL_Y = "58";
    static constexpr const char* HEAD_ID = "13";
    static constexpr const char* HAIR_ID = "14";
    static constexpr const char* BODY_ID = "15";
    static constexpr const char* TOPS_ID = "16";
    static constexpr const char* TOPS_ICON_ID = "17";
    static constexpr const char* PANTS_ID = "18";
    static constexpr const char* SHOES_ID = "19";
    static constexpr const char* BROW_ID = "20";
    static constexpr const char* EYE_ID = "21";
    static constexpr const char* NOSE_ID = "22";
    static constexpr const char* MOUTH_ID = "23";
    static constexpr const char* FEATURE_ID = "55";
    // Each colour takes three keys in a row, one for each channel: 24 to 26 here, 27 to 29 for the
    // body and 30 to 32 for the plain colour.
    static constexpr const char* HAIR_COLOR_R = "24";
    static constexpr const char* HAIR_COLOR_G = "25";
    static constexpr const char* HAIR_COLOR_B = "26";
    static constexpr const char* BODY_COLOR_R = "27";
    static constexpr const char* BODY_COLOR_G = "28";
    static constexpr const char* BODY_COLOR_B = "29";
    static constexpr const char* COLOR_R = "30";
    static constexpr const char* COLOR_G = "31";
    static constexpr const char* COLOR_B = "32";
    static constexpr const char* STATE = "33";
    static constexpr const char* INT_PARAM_1 = "59";
    static constexpr const char* INT_PARAM_2 = "60";
    static constexpr const char* FLOAT_PARAM_1 = "62";
    static constexpr const char* FLOAT_PARAM_2 = "63";
    static constexpr const char* STRING_PARAM = "73";
    static constexpr const char* MODEL_X = "34";
    // Not next to MODEL_X: the pair is 34 and 39, so a Y key can't be had by adding one to the X
    // key.
    static constexpr const char* MODEL_Y = "39";
    static constexpr const char* MAP_X = "64";
    static constexpr const char* MAP_Y = "65";
    static constexpr const char* RESET_PLACE = "66";
    static constexpr const char* PLACE_X = "67";
    static constexpr const char* PLACE_Y = "68";
    static constexpr const char* PUT_PARENT_ITEM_INDEX = "69";
    static constexpr const char* PUT_PARENT_ITEM_ATTACH_TYPE = "70";
    static constexpr const char* PUT_PARENT_ITEM_DEPTH_TYPE = "71";
    static constexpr const char* INT_LIST = "48";
    static constexpr const char* STRING_LIST = "72";
    static constexpr const char* PIXELS = "61";
    static constexpr const char* IN_WATER = "53";
};

}  // namespace Game::Const
