#pragma once

#include <cstdint>
#include <vector>

namespace Game::Const {

// Values shared by the configuration records and the items.
struct GameConst {
    static constexpr int CLICK_EVT_CHANGE = 1;
    static constexpr int CLICK_EVT_CHANGE_OTHER = 2;
    static constexpr int CLICK_EVT_CREATE = 3;
    static constexpr int CLICK_EVT_SHAKE = 4;

    static constexpr int DRAG_EVT_ANIM = 1;

    static constexpr int LAYER_SCENE = 0;
    static constexpr int LAYER_DIST = 1;
    static constexpr int LAYER_STORAGE_BOX = 9;
    static constexpr int LAYER_FIRE_ENGINE_1 = 10;
    static constexpr int LAYER_FIRE_ENGINE_2 = 11;

    static constexpr int ATTACH_TYPE_NORMAL = 0;
    static constexpr int ATTACH_TYPE_POINT = 1;
    static constexpr int ATTACH_TYPE_UPPER_POINT = 2;

    static constexpr int FLOAT_IN_WATER = 0;
    static constexpr int FLOAT_UNDER_WATER = 1;
    static constexpr int FLOAT_STATIC_IN_WATER = 2;

    static constexpr std::uint8_t LIE_LEFT = 1;
    static constexpr std::uint8_t LIE_RIGHT = 2;
    static constexpr std::uint8_t LIE_CENTER = 3;
    static constexpr std::uint8_t LIE_CENTER_B = 4;

    // Map ids of the cross-scene archive containers.
    static constexpr std::uint8_t MAP_ARCHIVE_CONTAINER_1 = 101;
    static constexpr std::uint8_t MAP_ARCHIVE_CONTAINER_2 = 102;
    static constexpr std::uint8_t MAP_ARCHIVE_CONTAINER_3 = 103;

    // Tops ids that take off pants and shoes when worn.
    static inline const std::vector<int> NULL_PANTS_SHOES_TOPS = {54, 55};
    // Tops ids that take off pants when worn.
    static inline const std::vector<int> NULL_PANTS_TOPS = {};
    // Pants ids that take off shoes when worn.
    static inline const std::vector<int> NULL_SHOES_PANTS = {};
    // Pants ids that hide the right leg.
    static inline const std::vector<int> HIDE_RIGHT_LEG_PANTS = {};
};

}  // namespace Game::Const
