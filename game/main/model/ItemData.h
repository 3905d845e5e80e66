#pragma once

#include "game/core/ByteStream.h"
#include "game/main/model/Color32.h"
#include "game/main/model/ComposeData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Main::Model {

// The configuration of one item kind, in the item table's field order.
// Lists the table gives with a count of 0 are absent, not empty.
struct ItemData {
    // A hand that takes an upright kind keeps its default pose instead of gripping.
    enum class HOLD_TYPE : std::uint8_t { Upright = 1 };
    // The hand whose side turns a held item away from the front.
    enum class HOLD_FLIP : std::uint8_t { Normal = 0, LeftFlip = 1, RightFlip = 2 };
    // A seat hangs its sitter on its sit point, lets it land on its platform, or eases it to its sit point.
    enum class SIT_TYPE : std::uint8_t { Point = 1, Platform = 2, PointLocal = 3 };

    // What the kind is; the model names its template in the item bundles.
    std::string id;
    std::uint8_t type = 0;
    std::uint8_t layer = 0;
    std::string name;
    std::string model;
    float scale = 0;
    int scriptType = 0;

    // Eating, seats, beds and what its platforms accept.
    bool canEat = false;
    bool canSit = false;
    std::uint8_t sitType = 0;
    std::uint8_t lieType = 0;
    int placeType = 0;
    int placeAttachType = 0;
    int placeSortType = 0;
    std::optional<std::vector<int>> canPlaceTypes;
    int placeAmount = 0;
    std::uint8_t placeAnimType = 0;
    std::uint8_t checkDirType = 0;
    bool onlyAboveCanPlace = false;

    // Dragging, effects and tap sounds.
    bool canDrag = false;
    float dragX = 0;
    float dragY = 0;
    int dragAngle = 0;
    std::string dragEfc;
    std::optional<std::vector<std::string>> dragSound;
    std::string effect;
    std::optional<std::vector<std::string>> clickSound;
    std::optional<std::vector<std::string>> quicklyClickSound;

    // Holding in a hand and wearing on the head, face, body, hand or leg.
    bool canHold = false;
    float holdX = 0;
    float holdY = 0;
    int holdAngle = 0;
    std::uint8_t holdFlip = 0;
    int dirX = 0;
    bool canPutHead = false;
    float putHeadX = 0;
    float putHeadY = 0;
    int putHeadAngle = 0;
    bool hideHair = false;
    bool hideTops = false;
    bool hidePants = false;
    bool hideShoes = false;
    bool canPutFace = false;
    float putFaceX = 0;
    float putFaceY = 0;
    int putFaceAngle = 0;
    bool canPutBody = false;
    float putBodyX = 0;
    float putBodyY = 0;
    int putBodyAngle = 0;
    bool canPutHand = false;
    float putHandX = 0;
    float putHandY = 0;
    int putHandAngle = 0;
    bool putHandFlip = false;
    bool canPutLeg = false;
    float putLegX = 0;
    float putLegY = 0;
    int putLegAngle = 0;
    bool canDestroy = false;

    // Character defaults; garment kinds use topsId, topsIconId, pantsId and
    // shoesId for the piece they stand for.
    int headId = 0;
    int hairId = 0;
    int bodyId = 0;
    int topsId = 0;
    int topsIconId = 0;
    int pantsId = 0;
    int shoesId = 0;
    int browId = 0;
    int eyeId = 0;
    int noseId = 0;
    int mouthId = 0;
    int featureId = 0;

    // Angles of the item and of what is placed on it.
    int normalAngle = 0;
    std::optional<std::vector<int>> parentAngleTyes;
    std::optional<std::vector<int>> parentAngles;
    bool clrChildAngle = false;
    int childAngle = 0;

    // Colours (always opaque), script parameters, the kinds it creates,
    // changes or is packed into, and named parameters paired by position.
    Color32 hairColor;
    Color32 bodyColor;
    Color32 color;
    std::string scriptParams;
    std::optional<std::vector<std::string>> createIds;
    int createAmount = 0;
    std::optional<std::vector<std::string>> changeIds;
    std::optional<std::vector<std::string>> packIds;
    int state = 0;
    std::optional<std::vector<std::string>> parmsKey;
    std::optional<std::vector<std::string>> parmsVal;

    // Behaviour flags and floating in water.
    bool canFlip = false;
    bool canBurn = false;
    bool forceStand = false;
    bool collForceFront = false;
    std::uint8_t floatType = 0;
    float floatWaterHeight = 0;
    float floatRange = 0;
    bool dontPutOtherScene = false;
    bool canTouch = false;
    bool lockCamera = false;
    bool isPoison = false;
    std::uint8_t holdType = 0;

    // Not in the table: the recipes the kind takes part in, attached once by
    // the scene's model loader. The only field set after parsing, so the
    // otherwise read-only record allows it.
    mutable std::optional<std::vector<ComposeData>> composeData;

    // Reads the 100 fields (106 reads). On a short or corrupt table the
    // stream is left failed; a table that ends inside the record counts too.
    static ItemData Read(Utils::ByteStream& stream);

    friend bool operator==(const ItemData& first, const ItemData& second) = default;
};

}  // namespace Game::Main::Model
