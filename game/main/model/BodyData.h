#pragma once

#include "game/core/ByteStream.h"

#include <string>

namespace Game::Main::Model {

// One body-part sprite. The id is the character-kind prefix, a part word
// below and, for numbered parts, the part number.
struct BodyData {
    static constexpr const char* PARM_BODY = "body";
    static constexpr const char* PARM_BODY_LEFT_UPPER_ARM = "leftUpperArm";
    static constexpr const char* PARM_BODY_LEFT_LOWER_ARM = "leftLowerArm";
    static constexpr const char* PARM_BODY_RIGHT_UPPER_ARM = "rightUpperArm";
    static constexpr const char* PARM_BODY_RIGHT_LOWER_ARM = "rightLowerArm";
    static constexpr const char* PARM_BODY_LEFT_UPPER_LEG = "leftUpperLeg";
    static constexpr const char* PARM_BODY_LEFT_LOWER_LEG = "leftLowerLeg";
    static constexpr const char* PARM_BODY_RIGHT_UPPER_LEG = "rightUpperLeg";
    static constexpr const char* PARM_BODY_RIGHT_LOWER_LEG = "rightLowerLeg";
    static constexpr const char* PARM_HEAD = "head";
    static constexpr const char* PARM_BROW = "brow";
    static constexpr const char* PARM_EYE = "eye";
    static constexpr const char* PARM_NOSE = "nose";
    static constexpr const char* PARM_MOUTH = "mouth";
    static constexpr const char* PARM_FEATURE = "feature";
    static constexpr const char* PARM_FRONT_HAIR = "frontHair";
    static constexpr const char* PARM_BACK_HAIR = "backHair";

    std::string id;
    int typeId = 0;
    std::string sprite;
    float spriteX = 0;
    float spriteY = 0;

    // On a short or corrupt table the stream is left failed.
    static BodyData Read(Utils::ByteStream& stream);

    friend bool operator==(const BodyData& first, const BodyData& second) = default;
};

}  // namespace Game::Main::Model
