/*
 * Gives each sound and music clip a compile-time name, then gathers the same names in one array
 * that can be walked from start to end. Code that plays a single clip can use its constant, while
 * code that needs the whole set can loop over the array. Both lead to the same text, as the array
 * is built from the constants and repeats no string. A clip therefore has two places to keep in
 * step: its constant and its entry in the array.
 */
#pragma once

#include <array>

namespace Game::Const {

// Clip names of the "Audio/" resource folder.
struct AudioConst {
    // The two music names start with "music_" and the rest with "sound_". They also fill the first
    // two places of ALL, so index 0 is this one, index 1 is MAIN_SCENE and the sounds begin at
    // index 2.
    static constexpr const char* MAIN_VIEW = "music_main_view";
    static constexpr const char* MAIN_SCENE = "music_main_scene";

    // The text holds an extra "btn_" that the constant's name lacks, and RESET_2 does the same, so
    // neither string can be worked out from its constant.
    static constexpr const char* RESET = "sound_btn_reset";
    // Played when the reset button is let go.
    static constexpr const char* RESET_2 = "sound_btn_reset_2";
    // The usual pattern starts here: "sound_" and then the constant's name in lower case, so DRAG
    // gives "sound_drag". The exceptions among the sounds are RESET, RESET_2, CAR_EXTINGUISHER,
    // FAN and SHIT, so look the text up instead of building it.
    static constexpr const char* DRAG = "sound_drag";
    static constexpr const char* PUT_DOWN = "sound_put_down";
    static constexpr const char* GRILLING = "sound_grilling";
    static constexpr const char* EXPLODE = "sound_explode";
    static constexpr const char* BLINK = "sound_blink";
    static constexpr const char* FRUIT_MACHINE = "sound_fruit_machine";
    static constexpr const char* DRINKING = "sound_drinking";
    static constexpr const char* EMBED = "sound_embed";
    static constexpr const char* SUTURE = "sound_suture";
    static constexpr const char* REFRIGERATOR_OPEN = "sound_refrigerator_open";
    static constexpr const char* REFRIGERATOR_CLOSE = "sound_refrigerator_close";
    // The number belongs to the clip name. No plain "sound_car" is listed, so cutting the suffix
    // off gives a name that ALL doesn't hold.
    static constexpr const char* CAR_1 = "sound_car_1";
    static constexpr const char* CAR_2 = "sound_car_2";
    static constexpr const char* KIDDIE_RIDE = "sound_kiddie_ride";
    static constexpr const char* WASHING_MACHINE = "sound_washing_machine";
    static constexpr const char* CAR_BRUSH_1 = "sound_car_brush_1";
    static constexpr const char* CAR_BRUSH_2 = "sound_car_brush_2";
    static constexpr const char* DRYER_OPEN = "sound_dryer_open";
    static constexpr const char* DRYER_CLOSE = "sound_dryer_close";
    static constexpr const char* CAR_DRYER = "sound_car_dryer";
    static constexpr const char* CAR_CLEAN = "sound_car_clean";
    static constexpr const char* CAR_WATER = "sound_car_water";
    static constexpr const char* CAR_MOP = "sound_car_mop";
    // The constant has a CAR_ prefix but the text doesn't, so a search for "sound_car_" passes
    // over this clip.
    static constexpr const char* CAR_EXTINGUISHER = "sound_extinguisher";
    // The text ends in "_1" though the constant carries no number, and no second fan clip is
    // listed.
    static constexpr const char* FAN = "sound_fan_1";
    static constexpr const char* CAR_SPRAY = "sound_car_spray";
    static constexpr const char* CAR_LIFT = "sound_car_lift";
    static constexpr const char* PUSH_PULL_DOOR_1 = "sound_push_pull_door_1";
    static constexpr const char* PUSH_PULL_DOOR_2 = "sound_push_pull_door_2";
    static constexpr const char* ATM = "sound_atm";
    // A "_1" doesn't promise a "_2": this name has no partner, and neither have DESTROY_1 and
    // BTN_1 below. Code that counts upwards through variants has to stop at the names listed here.
    static constexpr const char* VENDING_MACHINE_1 = "sound_vending_machine_1";
    static constexpr const char* DESTROY_1 = "sound_destroy_1";
    static constexpr const char* ATM_ERROR = "sound_atm_error";
    // The Windows headers define a macro with this name. Where they are included ahead of this
    // header with that macro active, the preprocessor replaces the word before the compiler sees
    // the declaration.
    static constexpr const char* ERROR = "sound_error";
    static constexpr const char* BTN_1 = "sound_btn_1";
    static constexpr const char* CABINET_OPEN = "sound_cabinet_open";
    static constexpr const char* HAIR_CHANGE = "sound_hair_change";
    static constexpr const char* HAIR_PAINT = "sound_hair_paint";
    static constexpr const char* SCISSORS = "sound_scissors";
    static constexpr const char* COMB = "sound_comb";
    static constexpr const char* RAZOR = "sound_razor";
    static constexpr const char* HAIR_DRYER = "sound_hair_dryer";
    static constexpr const char* TAKE_PHOTO = "sound_take_photo";
    static constexpr const char* CLOTH_CURTAIN_OPEN = "sound_cloth_curtain_open";
    // This text and the next both begin with "sound_cat_", which is the full value of CAT_, so
    // matching clips by that prefix would pick up the door sounds as well.
    static constexpr const char* CAT_DOOR_MOVE_OPEN = "sound_cat_door_move_open";
    static constexpr const char* CAT_DOOR_MOVE_CLOSE = "sound_cat_door_move_close";
    static constexpr const char* SAFE_BOX_OPEN = "sound_safe_box_open";
    static constexpr const char* SAFE_BOX_CLOSE = "sound_safe_box_close";
    static constexpr const char* SLIDING_DOOR = "sound_sliding_door";
    // Here the first variant has no number and the second has "_2"; there is no "sound_water_1".
    // The car, bread maker and slot machine names start their count at 1 instead.
    static constexpr const char* WATER = "sound_water";
    static constexpr const char* WATER_2 = "sound_water_2";
    static constexpr const char* OVEN_OPEN = "sound_oven_open";
    static constexpr const char* OVEN_CLOSE = "sound_oven_close";
    static constexpr const char* PAPER = "sound_paper";
    // The closing underscore is part of the text. ALL lists this value just as it stands, so it
    // counts as a clip name there and not only as a stem for longer names.
    static constexpr const char* CAT_ = "sound_cat_";
    static constexpr const char* EAT = "sound_eat";
    static constexpr const char* FALL_INTO_WATER = "sound_fall_into_water";
    // A complete name of its own, listed in ALL next to the open and close variants, and not
    // merely their shared stem.
    static constexpr const char* CURTAIN = "sound_curtain";
    static constexpr const char* CURTAIN_OPEN = "sound_curtain_open";
    static constexpr const char* CURTAIN_CLOSE = "sound_curtain_close";
    // One name covers opening and closing, as with CLOSESTOOL_OPEN_CLOSE, whereas the oven, dryer,
    // refrigerator and safe box each have a pair.
    static constexpr const char* LAMP_OPEN_CLOSE = "sound_lamp_open_close";
    static constexpr const char* SELECT_PAINT = "sound_select_paint";
    static constexpr const char* CLOSESTOOL_OPEN_CLOSE = "sound_closestool_open_close";
    static constexpr const char* GAS_STOVE = "sound_gas_stove";
    static constexpr const char* BREAD_MAKER_1 = "sound_bread_maker_1";
    static constexpr const char* BREAD_MAKER_2 = "sound_bread_maker_2";
    static constexpr const char* WIND_BELL = "sound_wind_bell";
    // Constant and text share this spelling. The text is what identifies the clip, so it can
    // change only together with the clip's own name.
    static constexpr const char* UMBERLLA = "sound_umberlla";
    static constexpr const char* TV_CHANGE = "sound_tv_change";
    // Stands beside separate open and close names, so an elevator door has three texts to choose
    // from.
    static constexpr const char* ELEVATOR_DOOR = "sound_elevator_door";
    static constexpr const char* ELEVATOR_DOOR_OPEN = "sound_elevator_door_open";
    static constexpr const char* ELEVATOR_DOOR_CLOSE = "sound_elevator_door_close";
    static constexpr const char* POPPER = "sound_popper";
    static constexpr const char* POS = "sound_pos";
    static constexpr const char* SLOT_MACHINE_1 = "sound_slot_machine_1";
    static constexpr const char* SLOT_MACHINE_2 = "sound_slot_machine_2";
    // The outcome sounds have words where the two before them have numbers, so a loop over numbers
    // reaches only SLOT_MACHINE_1 and SLOT_MACHINE_2.
    static constexpr const char* SLOT_MACHINE_FAILURE = "sound_slot_machine_failure";
    static constexpr const char* SLOT_MACHINE_SUCCESS = "sound_slot_machine_success";
    static constexpr const char* CT_BED_1 = "sound_ct_bed_1";
    static constexpr const char* OPERATION_BED_1 = "sound_operation_bed_1";
    static constexpr const char* FACE_LIFT_MACHINE_1 = "sound_face_lift_machine_1";
    static constexpr const char* FACE_LIFT_MACHINE_2 = "sound_face_lift_machine_2";
    // The suffix is a letter, so this clip too lies outside the numbered run of 1 and 2.
    static constexpr const char* FACE_LIFT_MACHINE_B = "sound_face_lift_machine_b";
    static constexpr const char* FACE_LIFT_LIGHT = "sound_face_lift_light";
    static constexpr const char* VIBRATOR = "sound_vibrator";
    static constexpr const char* DEFIBRILLATOR = "sound_defibrillator";
    static constexpr const char* DEFIBRILLATOR_TAKE = "sound_defibrillator_take";
    static constexpr const char* BREATHING_MACHINE = "sound_breathing_machine";
    static constexpr const char* ELEMENT_CREATOR_1 = "sound_element_creator_1";
    static constexpr const char* ELEMENT_CREATOR_2 = "sound_element_creator_2";
    static constexpr const char* ELECTRIC_1 = "sound_electric_1";
    static constexpr const char* ECG = "sound_ecg";
    static constexpr const char* DYNAMO_1 = "sound_dynamo_1";
    static constexpr const char* ROTATION_BTN = "sound_rotation_btn";
    static constexpr const char* ELECTRIC_BRAKE_1 = "sound_electric_brake_1";
    static constexpr const char* ELECTRIC_BRAKE_2 = "sound_electric_brake_2";
    static constexpr const char* GEM_BOX_1 = "sound_gem_box_1";
    static constexpr const char* WIPE_1 = "sound_wipe_1";
    static constexpr const char* MEDICINE_MACHINE_1 = "sound_medicine_machine_1";
    static constexpr const char* BASKETBALL_HOOP = "sound_basketball_hoop";
    static constexpr const char* FISHING_ROD_1 = "sound_fishing_rod_1";
    static constexpr const char* CANDLE_CLOSE = "sound_candle_close";
    static constexpr const char* FIRE_OUT = "sound_fire_out";
    static constexpr const char* BUSH_1 = "sound_bush_1";
    static constexpr const char* TRAMPOLINE_1 = "sound_trampoline_1";
    // The text ends in an underscore that the constant's name doesn't show, unlike CAT_, where
    // both have it.
    static constexpr const char* SHIT = "sound_shit_";
    static constexpr const char* DI = "sound_di";
    static constexpr const char* DIAL_PHONE = "sound_dial_phone";
    static constexpr const char* EGG_MACHINE_1 = "sound_egg_machine_1";
    static constexpr const char* TREASURE_OPEN = "sound_treasure_open";
    static constexpr const char* WINDOW_BREAK_1 = "sound_window_break_1";
    // A new constant has to be declared above ALL, whose initializer can use only names already
    // declared, and it needs an entry there with the size raised from 116 to 117. An entry without
    // the larger size fails to compile; a larger size without the entry leaves a null pointer at
    // the end, which a loop over the array would then meet.
    static constexpr const char* WINDOW_BREAK_2 = "sound_window_break_2";

    // Every clip name, music first; the content packer makes one clip for each.
    static constexpr std::array<const char*, 116> ALL = {
        MAIN_VIEW,
        MAIN_SCENE,
        RESET,
        RESET_2,
        DRAG,
        PUT_DOWN,
        GRILLING,
        EXPLODE,
        BLINK,
        FRUIT_MACHINE,
        DRINKING,
        EMBED,
        SUTURE,
        REFRIGERATOR_OPEN,
        REFRIGERATOR_CLOSE,
        CAR_1,
        CAR_2,
        KIDDIE_RIDE,
        WASHING_MACHINE,
        CAR_BRUSH_1,
        CAR_BRUSH_2,
        DRYER_OPEN,
        DRYER_CLOSE,
        CAR_DRYER,
        CAR_CLEAN,
        CAR_WATER,
        CAR_MOP,
        CAR_EXTINGUISHER,
        FAN,
        CAR_SPRAY,
        CAR_LIFT,
        PUSH_PULL_DOOR_1,
        PUSH_PULL_DOOR_2,
        ATM,
        VENDING_MACHINE_1,
        DESTROY_1,
        ATM_ERROR,
        ERROR,
        BTN_1,
        CABINET_OPEN,
        HAIR_CHANGE,
        HAIR_PAINT,
        SCISSORS,
        COMB,
        RAZOR,
        HAIR_DRYER,
        TAKE_PHOTO,
        CLOTH_CURTAIN_OPEN,
        CAT_DOOR_MOVE_OPEN,
        CAT_DOOR_MOVE_CLOSE,
        SAFE_BOX_OPEN,
        SAFE_BOX_CLOSE,
        SLIDING_DOOR,
        WATER,
        WATER_2,
        OVEN_OPEN,
        OVEN_CLOSE,
        PAPER,
        CAT_,
        EAT,
        FALL_INTO_WATER,
        CURTAIN,
        CURTAIN_OPEN,
        CURTAIN_CLOSE,
        LAMP_OPEN_CLOSE,
        SELECT_PAINT,
        CLOSESTOOL_OPEN_CLOSE,
        GAS_STOVE,
        BREAD_MAKER_1,
        BREAD_MAKER_2,
        WIND_BELL,
        UMBERLLA,
        TV_CHANGE,
        ELEVATOR_DOOR,
        ELEVATOR_DOOR_OPEN,
        ELEVATOR_DOOR_CLOSE,
        POPPER,
        POS,
        SLOT_MACHINE_1,
        SLOT_MACHINE_2,
        SLOT_MACHINE_FAILURE,
        SLOT_MACHINE_SUCCESS,
        CT_BED_1,
        OPERATION_BED_1,
        FACE_LIFT_MACHINE_1,
        FACE_LIFT_MACHINE_2,
        FACE_LIFT_MACHINE_B,
        FACE_LIFT_LIGHT,
        VIBRATOR,
        DEFIBRILLATOR,
        DEFIBRILLATOR_TAKE,
        BREATHING_MACHINE,
        ELEMENT_CREATOR_1,
        ELEMENT_CREATOR_2,
        ELECTRIC_1,
        ECG,
        DYNAMO_1,
        ROTATION_BTN,
        ELECTRIC_BRAKE_1,
        ELECTRIC_BRAKE_2,
        GEM_BOX_1,
        WIPE_1,
        MEDICINE_MACHINE_1,
        BASKETBALL_HOOP,
        FISHING_ROD_1,
        CANDLE_CLOSE,
        FIRE_OUT,
        BUSH_1,
        TRAMPOLINE_1,
        SHIT,
        DI,
        DIAL_PHONE,
        EGG_MACHINE_1,
        TREASURE_OPEN,
        WINDOW_BREAK_1,
        WINDOW_BREAK_2,
    };
};

}  // namespace Game::Const
