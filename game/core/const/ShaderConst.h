/*
 * Holds shader names as constants, four of them under "Sprites/" and the interface one under
 * "Custom/".
 */
#pragma once

namespace Game::Const {

struct ShaderConst {
    static constexpr const char* Lit = "Sprites/Lit";
    static constexpr const char* FILL = "Sprites/FillLit";
    static constexpr const char* WATER = "Sprites/WaterLit";
    static constexpr const char* WATER_FILL = "Sprites/WaterFillLit";
    static constexpr const char* UI_GREY = "Custom/UIGrey";
};

}  // namespace Game::Const
