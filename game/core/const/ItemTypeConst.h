/*
 * Numbers the kinds of item that code can test for; the values have gaps, so they can't serve as
 * array indexes.
 */
#pragma once

namespace Game::Const {

// Item types of the item table.
struct ItemTypeConst {
    static constexpr int DEFAULT = 0;
    static constexpr int CHARACTER = 1;
    static constexpr int HANGER = 3;
    static constexpr int TOPS = 4;
    static constexpr int PANTS = 5;
    static constexpr int PET_HEAD_ITEM = 7;
    static constexpr int STACK_FOOD = 8;
    static constexpr int TOWEL_BOX = 10;
    static constexpr int ICE_CREAM_MAKER = 101;
    static constexpr int PROJECTOR_TILE = 102;
    static constexpr int POPCORN = 109;
    static constexpr int PILL = 110;
    static constexpr int TOOTH_TOOL_1 = 112;
    static constexpr int TOOTH_TOOL_2 = 113;
    static constexpr int TOOTH_TOOL_3 = 114;
    static constexpr int TEST_TUBE_PLATFORM = 115;
    // Runs in step with GameConst's map ids for the containers, 201 here against 101 there; as an
    // item type, 101 is ICE_CREAM_MAKER.
    static constexpr int ARCHIVE_CONTAINER_1 = 201;
    static constexpr int ARCHIVE_CONTAINER_2 = 202;
    static constexpr int ARCHIVE_CONTAINER_3 = 203;
};

}  // namespace Game::Const
