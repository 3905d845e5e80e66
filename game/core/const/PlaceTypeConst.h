#pragma once

namespace Game::Const {

// What may be put where: an item's place type against a platform's accepted ones.
struct PlaceTypeConst {
    // The null place type; NULL itself is the C library's macro, which would
    // expand at every use.
    static constexpr int NULL_ = 0;
    static constexpr int NORMAL = 1;
    static constexpr int TOPS = 3;
    static constexpr int SHOES = 4;
    static constexpr int PANTS = 5;
    static constexpr int FLOWER_POT = 6;
    static constexpr int WALL = 7;
    static constexpr int BABY_CLOTHING = 8;
    static constexpr int CHILD_CLOTHING = 9;
    static constexpr int BREAD_MAKER = 10;
    static constexpr int TOWEL_1 = 11;
    static constexpr int TOWEL_2 = 12;
    static constexpr int DUSTER = 13;
    static constexpr int EXTINGUISHER = 14;
    static constexpr int KICHEN_WARE_A = 15;
    static constexpr int KICHEN_WARE_B = 16;
    static constexpr int FACE_ITEM_EAR = 17;
    static constexpr int CHARACTER = 1024;
    // A platform that accepts anything.
    static constexpr int ALL = 6666;
};

}  // namespace Game::Const
