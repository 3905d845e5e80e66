#pragma once

#include "engine/math/Vector.h"
#include "game/items/character/CharacterItem.h"

namespace Game::Component {

class BabyClothingItem;

// The baby (script type 123): a character with only a body, a head and a face. It wears one-piece tops,
// smiles when touched, blinks more often, sits on whatever its body touches and lies down only in a baby bed.
class BabyItem : public CharacterItem {
public:
    static constexpr Character::Body::Depths BODY_DEPTHS{.sprite = 0, .tops = -1};
    static constexpr int HEAD_DEPTH = -2;
    static constexpr float BLINK_MIN_TIME = 3;
    static constexpr float BLINK_MAX_TIME = 6;
    // The old tops come off at the baby and fall from this far below it.
    static constexpr float OLD_TOPS_DROP_Y = 0.4f;
    static constexpr Engine::Vector3 CHANGE_EFFECT_OFFSET{0, 0.4f, -0.003f};

    void Init(ArchivePtr archive) override;
    // Smiles after the base touch-down; a sleeping face refuses the smile.
    void TouchDown(const TouchEventData& touch) override;
    // No limbs, so no pose to stand up from.
    void ResetComponentState() override;
    int CalculateAngle() override;
    // A seat its body touches, else a baby bed under it, else the base rule.
    void CheckColls() override;
    void InitCharacter() override;
    // A baby stays where its base record puts it.
    void ResetPosition() override;
    // No hair and nothing worn raise a baby.
    void CalculateHeight() override;
    void InitTops(int id) override;
    // Only the colour: the model draws the body.
    void InitBody(int id, Color32 color) override;
    void TickParts() override;
    void ResetBlinkTime() override;
    // Nothing beyond the character's record.
    void PackDetialData(Json& object) override;
    // Laid on a bed's surface, it sleeps.
    void OnAttachItemComplete(bool updatePosition) override;

    // The old tops fall to the ground as a garment of their own; always true.
    bool ChangeTops(const BabyClothingItem& garment);

private:
    void BuildBabyParts();
    bool SitOnTouchedItem();
    bool LieInBabyBed();
};

}  // namespace Game::Component
