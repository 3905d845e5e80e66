/*
 * Names the layer numbers so that calls needn't spell them out.
 */
#pragma once

namespace Game::Const {

// The engine's physics and render layer numbers.
struct LayerConst {
    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;
    static constexpr int GROUND = 8;
    static constexpr int ITEM = 9;
    static constexpr int PLATFORM = 10;
    static constexpr int PLATFORM_CHECK_AREA = 11;
    static constexpr int ITEM_COMPONENT = 12;
    // Unrelated to GameConst::LAYER_STORAGE_BOX, which is 9; in this set 9 means ITEM.
    static constexpr int STORAGE_BOX = 13;
    static constexpr int STORAGE_BOX_BTN = 14;
    static constexpr int ITEM_CHECK_AREA = 15;
    static constexpr int CAMERA_CULL = 16;
};

}  // namespace Game::Const
