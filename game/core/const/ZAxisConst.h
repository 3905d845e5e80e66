#pragma once

namespace Game::Const {

// Depth spacing in world units along z; smaller z is nearer the camera.
struct ZAxisConst {
    static constexpr float ITEM_GAP = 0.001f;
    static constexpr float ITEM_INSIDE_GAP = 0.00001f;
    static constexpr float ITEM_INSIDE_EFC = 0.0004f;
    static constexpr float ITEM_FRONT_GAP = 0.0005f;
    static constexpr float ITEM_BACK_GAP = 0.0005f;
    static constexpr float ITEM_WATER_GAP = 0.0007f;
    static constexpr float DRAG_ITEM = -5.0f;
    static constexpr float DRAG_ITEM_GAP = 0.001f;
    static constexpr float SCENE_LAYER_Z = 0.0f;
    static constexpr float SCENE_LAYER_TEXTURE_Z = 5.0f;
    static constexpr float DIST_LAYER_Z = 6.0f;
    static constexpr float STORAGE_BOX_Z = -1.0f;
};

}  // namespace Game::Const
