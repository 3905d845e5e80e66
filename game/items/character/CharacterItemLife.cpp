/*
 * Runs the living side of a character: eating, illness and cure, blinking, and hair blown by the
 * wind. TickParts, called from LateTick, advances these timers and animations frame by frame.
 * EatThings starts or cancels the cure through waitCure, TickCure counts it down, and Cure ends
 * it.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/PathConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/managers/AudioManager.h"
#include "game/managers/EffectManager.h"

namespace Game::Component {

using Character::Face;
using Character::Hair;

void CharacterItem::ChangeFaceAnimation(Face::State state) {
    if (face) face->ChangeAnimation(state);
}

void CharacterItem::SetMouthState(Face::MouthState state) {
    // An unchanged state returns early, so the mouth is reset only on a real change.
    if (!face || face->mouthState == state) return;
    face->mouthState = state;
    face->ResetMouth();
}

void CharacterItem::ChangeMouth(int id) {
    if (face) face->SetMouth(id, resPrefix);
}

// A character without a face can eat; only a sleeping face prevents it.
bool CharacterItem::CanEatThings() const { return !face || face->state != Face::State::Sleep; }

void CharacterItem::EatThings(BaseItem* item) {
    if (!item) return;
    // Poison is tested first, so a poisonous pill makes the character ill. Setting waitCure to 0
    // also cancels a cure under way, which would otherwise end the new illness.
    if (item->itemData().isPoison) {
        waitCure = 0;
        SetIll(true);
    } else if (item->itemData().type == Const::ItemTypeConst::PILL && (isIll || HasCurableTint())) {
        // Another pill during the wait starts it again from the full time. A healthy character
        // without a curable tint starts no wait.
        waitCure = CURE_TIME;
    }
    ChangeFaceAnimation(Face::State::Eat);
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::EAT);
    if (parentItem) parentItem->OnChildDoThing(this, ChildDoThingType::Eat, item);
}

void CharacterItem::SetIll(bool value) {
    if (value == isIll) return;
    isIll = value;
    if (face) face->IsIll(value);
}

// Needs blue together with red or green: (200, 0, 200) counts, while (0, 0, 200) and (200, 200, 0)
// do not.
bool CharacterItem::HasCurableTint() const { return (headColor.r != 0 || headColor.g != 0) && headColor.b != 0; }

// The timers run before the face is animated, so a blink or a happy face they ask for is already
// set when Animate runs in the same frame.
void CharacterItem::TickParts() {
    TickHairAnim();
    TickBlink();
    TickCure();
    if (face) face->Animate();
    for (Character::Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) hand->Swing();
    }
    for (Character::Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->Swing();
    }
}

void CharacterItem::ResetBlinkTime() {
    blinkTime = Engine::Random::Main().RangeInclusive(BLINK_MIN_TIME, BLINK_MAX_TIME);
}

void CharacterItem::TickBlink() {
    blinkTime -= Engine::Time::GetDeltaTime();
    if (blinkTime > 0) return;
    // A new random wait is drawn before the blink; otherwise the timer would stay below zero and
    // ask for a blink on each frame.
    ResetBlinkTime();
    ChangeFaceAnimation(Face::State::Blink);
}

void CharacterItem::TickCure() {
    // Zero or less means that no cure is pending. Without this check Cure would run again on each
    // frame.
    if (waitCure <= 0) return;
    waitCure -= Engine::Time::GetDeltaTime();
    if (waitCure <= 0) Cure();
}

void CharacterItem::Cure() {
    waitCure = 0;
    SetIll(false);
    ChangeFaceAnimation(Face::State::Happy);
    constexpr Color32 untinted{0, 0, 0, 0};
    if (headColor != untinted) {
        headColor = untinted;
        // With the tint cleared, this gives the head the body colour again.
        InitHeadColor();
    }
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::BLINK);
    ShowCureSparkle();
}

void CharacterItem::ShowCureSparkle() const {
    const float above = GetScriptType() == Const::ItemScriptTypeConst::BABY ? BABY_CURE_SPARKLE_Y : CURE_SPARKLE_Y;
    Manager::EffectManager::Instance()->ShowEffect(Const::PathConst::EFFECT + std::string(Const::EffectConst::BLINK_1),
                                                   GetPosition() + Engine::Vector3{0, above, CURE_SPARKLE_Z},
                                                   CURE_SPARKLE_TIME);
}

void CharacterItem::PlayBlowHairAnim() { isPlayBlowHairAnim = true; }

// Each blown frame leaves a random scale and angle behind, so clearing the flag alone would freeze
// the hair in its last shape.
void CharacterItem::StopBlowHairAnim() {
    isPlayBlowHairAnim = false;
    for (Hair* hair : {frontHair.get(), backHair.get()}) {
        if (!hair) continue;
        hair->transform->SetLocalScale(hair->originalScale);
        hair->transform->SetLocalRotationZ(0);
    }
}

// Hidden hair (under a hat) is blown all the same.
void CharacterItem::TickHairAnim() {
    if (!isPlayBlowHairAnim || (!frontHair && !backHair)) return;
    Engine::Random& random = Engine::Random::Main();
    // One factor and one angle serve both parts, so front and back hair move as one.
    const float factor = random.RangeInclusive(HAIR_BLOW_MIN_SCALE, HAIR_BLOW_MAX_SCALE);
    const float angle = random.RangeInclusive(-HAIR_BLOW_MAX_ANGLE, HAIR_BLOW_MAX_ANGLE);
    for (Hair* hair : {frontHair.get(), backHair.get()}) {
        if (!hair) continue;
        // Scaling starts from originalScale, so nothing builds up: a factor of 1.05 twice in a row
        // still gives 1.05, not 1.1025.
        hair->transform->SetLocalScale(hair->originalScale * factor);
        hair->transform->SetLocalRotationZ(angle);
    }
}

}  // namespace Game::Component
