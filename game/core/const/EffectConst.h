#pragma once

namespace Game::Const {

// Effect names; an effect's pool path is PathConst::EFFECT followed by the name.
struct EffectConst {
    static constexpr const char* WATER_WAVE = "efc_water_wave";
    static constexpr const char* WATER_FALL = "efc_water_fall";
    static constexpr const char* BLINK_1 = "efc_blink_1";
    static constexpr const char* EXPLODE_1 = "efc_explode_1";
    static constexpr const char* ELECTRIC_2 = "efc_electric_2";
};

}  // namespace Game::Const
