#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "game/items/base/BaseItem.h"
#include "game/items/character/Body.h"
#include "game/items/character/CharacterAnimator.h"
#include "game/items/character/CharacterType.h"
#include "game/items/character/Face.h"
#include "game/items/character/Hair.h"
#include "game/items/character/Hand.h"
#include "game/items/character/Head.h"
#include "game/items/character/Leg.h"

namespace Game::Component {

class ClothingItem;
class ChildClothingItem;

// The dress-up character (script type 1), an adult or, marked "Child" in its script parameters, a
// child. It wraps the nodes of its model in body parts, dresses and colours them from its record
// and swings its limbs while it moves.
class CharacterItem : public BaseItem {
public:
    using Type = Character::CharacterType;
    using Color32 = Main::Model::Color32;

    static constexpr float ADULT_SIT_Y = 0.86f;
    static constexpr float CHILD_SIT_Y = 0.36f;
    static constexpr float ADULT_HEIGHT = 2.9f;
    static constexpr float CHILD_HEIGHT = 1.86f;
    // In the script parameters of a child's kind.
    static constexpr const char* CHILD_MARKER = "Child";

    // A record of a kind that is no character of this class leaves a plain item.
    void Init(ArchivePtr archive) override;
    virtual void InitCharacter();
    virtual void ResetPosition();
    virtual void CalculateHeight();

    // Dressing from ids; the adult-only ones do nothing for a child.
    virtual void InitTops(int id);
    void InitTopsIcon(int id);
    void InitPants(int id);
    void InitShoes(int id);
    virtual void InitBody(int id, Color32 color);
    void InitHead(int id);
    // An untinted head (r = g = b = 0) takes the body's colour.
    void InitHeadColor();
    void InitFace(int browId, int eyeId, int noseId, int mouthId, int featureId);
    void SetHair(int id);
    void SetHairColor(Color32 color);
    void SetHairVisible(bool value);

    int GetHairId() const;
    int GetMouthId() const;
    Character::Hand* GetLeftHand() const { return leftHand.get(); }
    Character::Hand* GetRightHand() const { return rightHand.get(); }
    Character::Leg* GetLeftLeg() const { return leftLeg.get(); }
    Character::Leg* GetRightLeg() const { return rightLeg.get(); }
    Type GetCharacterType() const { return type; }
    Color32 GetBodyColor() const override;

    // The face: its animation, the mouth's state and id; nothing without a face.
    void ChangeFaceAnimation(Character::Face::State state);
    void SetMouthState(Character::Face::MouthState state);
    void ChangeMouth(int id);
    // Unless the face sleeps.
    bool CanEatThings() const override;

    // Eating, illness and the cure; the blink timer and the hair blown by a dryer. Each frame runs the hair, the
    // blink and the cure in this order, before the face's animation.
    static constexpr float CURE_TIME = 1;
    static constexpr float BLINK_MIN_TIME = 7;
    static constexpr float BLINK_MAX_TIME = 12;
    // The sparkle of a cure, above the character's origin; a baby's is lower.
    static constexpr float CURE_SPARKLE_Y = 2;
    static constexpr float BABY_CURE_SPARKLE_Y = 0.5f;
    static constexpr float CURE_SPARKLE_Z = -0.001f;
    static constexpr float CURE_SPARKLE_TIME = 3;
    static constexpr float HAIR_BLOW_MIN_SCALE = 0.98f;
    static constexpr float HAIR_BLOW_MAX_SCALE = 1.02f;
    static constexpr float HAIR_BLOW_MAX_ANGLE = 2;
    // A poisonous item makes the character ill; a pill cures an ill or a tinted one after CURE_TIME.
    void EatThings(BaseItem* item) override;
    virtual void ResetBlinkTime();
    void PlayBlowHairAnim();
    void StopBlowHairAnim();
    void TickHairAnim();
    void TickBlink();
    void TickCure();
    // Seconds until a pending cure takes effect; 0 for none. Not saved.
    float waitCure = 0;
    bool isPlayBlowHairAnim = false;
    // Seconds to the next blink.
    float blinkTime = 0;

    // Poses and the limbs' swing.
    void ChangeAnimation(Character::CharacterAnimator::AnimName pose);
    bool TakePose(AttachType type) override;
    Engine::Vector2 PoseOffset(AttachType type) const override;
    void LateTick() override;
    virtual void TickParts();
    void OnMove() override;
    void ResetComponentState() override;
    void SetComponentTriggerEnabled(bool value) override;
    void SetColliderEnabled(bool value) override;

    // Holding, wearing, sitting and lying: the zones' callbacks, what hangs on the parts and where a released
    // character goes.
    static constexpr int LIE_LEFT_ANGLE = 90;
    // How a bed of the lie type lays a character down; none for a lie type of no known kind.
    static std::optional<AttachType> LieAttachType(std::uint8_t lieType);
    bool CanPutHead(const BaseItem* item) const override;
    bool CanPutFace() const override;
    bool CanPutHand() const override;
    // Not for a child.
    bool CanPutBody() const override;
    void OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    void OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    // The part the item now hangs on, or null when the zone does not take it.
    Engine::Transform* OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void OnAttachItemComplete(bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    // Taken off its seat or bed, the character wakes.
    void OnReleaseAttachItem(BaseItem* oldParent) override;
    // The storage box, the first seat under the left leg (else the right), a bed under it, then the base rule.
    void CheckColls() override;
    int CalculateAngle() override;
    // On the ride-on toy the rider is drawn at the toy's depth.
    void UpdateFrontDepth() override;
    // The limbs of one side, and the back hair, go behind the body while the character rides sideways.
    void SetHalfSideToBack(bool toBack, bool isLeft);
    // Whether a bandage may go on the part of the zone; one for head and face together.
    bool CanUseBandage(const ItemComponentTrigger* trigger) const;

    // The record.
    void PackData(Json& object) override;
    virtual void PackDetialData(Json& object);

    // Changing clothes: the garment worn before comes off as an item that falls to the character's feet, with
    // smoke and a sparkle. Adults change tops, pants and shoes one at a time, children whole outfits; each answers
    // false, changing nothing, for the other kinds. Id 0 takes the pants or the shoes off.
    bool ChangeTops(ClothingItem* garment);
    bool ChangeTops(ChildClothingItem* garment);
    bool ChangePants(int id);
    bool ChangeShoes(int id);

    Type type = Type::Adult;
    std::string resPrefix;
    float sitY = ADULT_SIT_Y;
    float characterHeight = ADULT_HEIGHT;
    float originalCharacterHeight = 0;
    float headStartY = 0;
    float hairStartY = 0;
    std::unique_ptr<Character::Head> head;
    std::unique_ptr<Character::Body> body;
    std::unique_ptr<Character::Hand> leftHand;
    std::unique_ptr<Character::Hand> rightHand;
    std::unique_ptr<Character::Leg> leftLeg;
    std::unique_ptr<Character::Leg> rightLeg;
    std::unique_ptr<Character::Face> face;
    std::unique_ptr<Character::Hair> frontHair;
    std::unique_ptr<Character::Hair> backHair;
    Color32 headColor;
    std::unique_ptr<Character::CharacterAnimator> animator;
    bool isIll = false;
    // (-100, -100) until the first move.
    Engine::Vector2 lastMovePos{NO_MOVE_POS, NO_MOVE_POS};

protected:
    // The zones of the parts the character has, in the order the drop resolution meets them.
    void AddTriggerZones();
    Engine::Transform* FindPart(const std::string& path) const;
    // Falls or eases from where it was let go to where the seat it is attached to seats it, its sit height below:
    // the sit point, or a surface of a seat of any other sit type.
    void LandOnSeat(const BaseItem& seat);
    // Where the platform's surface is found from the point for the place angle; the platform's model origin when
    // no surface is found.
    Engine::Vector2 SurfaceOf(const BaseItem& platform, Engine::Vector2 from, float angle);

    // Where a change shows its smoke and its sparkle, from the character's origin.
    struct ChangeEffects {
        Engine::Vector2 smoke;
        Engine::Vector2 sparkle;
    };
    // A new garment of the kind made at the point on the scene layer and dropped from there towards the other
    // point; none without a kind or when it cannot be made.
    BaseItem* TakeOffGarment(const ItemData* kind, Engine::Vector2 at, Engine::Vector2 dropTo, bool checkPlatform);
    void PlayChangeEffects(const ChangeEffects& effects) const;
    // A point at the character's x, this far above its origin.
    Engine::Vector2 AtHeight(float y) const;

private:
    // The adult's tops come off: the tops item it wears, else a new one of its tops id.
    void TakeOffTops();

    static constexpr float NO_MOVE_POS = -100;
    // A horizontal step up to this long gives no sideways swing.
    static constexpr float MOVE_DEAD_ZONE = 0.2f;

    // A record of a kind that is no character of this class.
    bool RefusesRecord() const;
    void BuildParts();
    void LogMissingParts() const;
    void AddTriggerZone(Engine::Transform* node, ItemComponentTrigger::Type zoneType);
    void ApplyRecord();
    bool HasRightLegPantsHidden(int pantsId) const;
    void SetRightLowerLegShown(bool value);
    // The highest top of the items worn on the head or the face.
    float WornItemsTop(float height) const;

    // The face turns ill or well only when the illness changes.
    void SetIll(bool value);
    // A pill also clears a head tint with red or green and blue in it.
    bool HasCurableTint() const;
    void Cure();
    void ShowCureSparkle() const;

    // Holding, wearing, sitting and lying.
    Character::Hand* HandOf(ItemComponentTrigger::Type zone) const;
    Character::Leg* LegOf(ItemComponentTrigger::Type zone) const;
    Character::Hand* HandOf(AttachType attachType) const;
    Character::Leg* LegOf(AttachType attachType) const;
    // A seat with a sit type of its own that takes the character.
    bool TakesSeat(const BaseItem& seat) const;
    void UpdateLegsReadyToSit();
    // Hangs the item on its part, hiding what it covers; false when the part does not take it.
    bool HangOnPart(BaseItem& item, AttachType attachType, bool updatePosition);
    bool TakeInHand(BaseItem& item, Character::Hand* hand, bool updatePosition);
    void PutOnHead(BaseItem& item, AttachType attachType, bool updatePosition);
    void PutOnHand(BaseItem& item, Character::Hand* hand, bool updatePosition);
    void PutOnLeg(BaseItem& item, Character::Leg* leg, bool updatePosition);
    void HangOn(BaseItem& item, Engine::Transform* anchor);
    // Shows again what the item covered, unless another item on the same part covers it too.
    void UncoverPart(BaseItem& item);
    void ReleaseFromHand(BaseItem& item, Character::Hand& hand);
    // Whether another item attached in one of the ways has the flag.
    bool OtherChildHides(const BaseItem& item, std::initializer_list<AttachType> attachTypes,
                         bool ItemData::*flag) const;
    bool HasBandageAs(std::initializer_list<AttachType> attachTypes) const;
    bool GoIntoStorageBox();
    bool SitOnCandidate();
    bool LieOnBed();
};

}  // namespace Game::Component
