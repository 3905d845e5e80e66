/*
 * Writes the ids and colours of clothes, body, head, face and hair to the parts of a character. A
 * model may lack parts, so they are checked before use and a missing one is skipped. Nothing is
 * created or dropped here; the Change methods call InitTops, InitPants and InitShoes after the old
 * garment is off.
 */
#include "game/items/character/CharacterItem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/GameConst.h"

namespace Game::Component {

using Character::Hand;
using Character::Leg;
using Zent::ZentTransform;

// The tops id also goes to the hands, which draw the sleeves.
void CharacterItem::InitTops(int id) {
    if (body) body->SetTops(id, resPrefix);
    for (Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) hand->SetClothing(id, resPrefix);
    }
    // A child's trousers belong to its outfit and are keyed by the tops id.
    if (type != Type::Child) return;
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetClothing(id, resPrefix);
    }
}

void CharacterItem::InitTopsIcon(int id) {
    if (type == Type::Adult && body) body->SetTopsIcon(id);
}

void CharacterItem::InitPants(int id) {
    if (type != Type::Adult) return;
    if (body) body->SetPants(id);
    if (rightLeg) {
        // The right leg's clothingId still holds the old pants here, so this comparison must come
        // before the loop that sets the new id. Going from a hiding pair to a plain one shows the
        // lower leg again, going to a hiding pair hides it, and going from plain to plain leaves
        // it alone.
        const bool hide = HasRightLegPantsHidden(id);
        if (HasRightLegPantsHidden(rightLeg->clothingId) && !hide) SetRightLowerLegShown(true);
        if (hide) SetRightLowerLegShown(false);
    }
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetClothing(id, resPrefix);
    }
}

bool CharacterItem::HasRightLegPantsHidden(int pantsId) const {
    const auto& ids = Const::GameConst::HIDE_RIGHT_LEG_PANTS;
    return std::find(ids.begin(), ids.end(), pantsId) != ids.end();
}

// Needs a right leg: it is dereferenced without a check, and InitPants calls this only when there
// is one. The sprite, the attach point and the shoe are switched together so that no shoe is left
// without its leg.
void CharacterItem::SetRightLowerLegShown(bool value) {
    Engine::SpriteRenderer* sprite = rightLeg->lowerLegSprite.Get();
    ZentTransform::SetObjectActive(sprite ? sprite->GetTransform() : nullptr, value);
    ZentTransform::SetObjectActive(rightLeg->attachPoint.Get(), value);
    ZentTransform::SetObjectActive(rightLeg->shoes.Get(), value);
}

void CharacterItem::InitShoes(int id) {
    if (type != Type::Adult) return;
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetShoes(id);
    }
}

// The head is not recoloured here. An untinted head picks up the body colour when InitHeadColor
// runs, so that call belongs after this one.
void CharacterItem::InitBody(int id, Color32 color) {
    if (body) {
        body->SetBody(id, resPrefix);
        body->SetBodyColor(color);
    }
    for (Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (!hand) continue;
        hand->SetBody(id, resPrefix);
        hand->SetBodyColor(color);
    }
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (!leg) continue;
        leg->SetBody(id, resPrefix);
        leg->SetBodyColor(color);
    }
}

void CharacterItem::InitHead(int id) {
    if (head) head->SetHead(id, resPrefix);
    InitHeadColor();
}

void CharacterItem::InitHeadColor() {
    if (!head) return;
    // Black means "no tint" and alpha is not looked at: (0, 0, 0, 255) gives the body colour,
    // while (0, 0, 1) is used as a tint.
    const bool untinted = headColor.r == 0 && headColor.g == 0 && headColor.b == 0;
    Character::CharacterComponent::SetColor(head->spriteRenderer.Get(), untinted ? GetBodyColor() : headColor);
}

void CharacterItem::InitFace(int browId, int eyeId, int noseId, int mouthId, int featureId) {
    if (!face) return;
    face->SetBrow(browId, resPrefix);
    face->SetEye(eyeId, resPrefix);
    face->SetNose(noseId, resPrefix);
    face->SetMouth(mouthId, resPrefix);
    face->SetFeature(featureId, resPrefix);
}

// The height is worked out again only after both hair parts have the new id. Without any hair part
// the method ends early and the height stays as it was.
void CharacterItem::SetHair(int id) {
    if (!frontHair && !backHair) return;
    for (Character::Hair* hair : {frontHair.get(), backHair.get()}) {
        if (hair) hair->SetHair(id, resPrefix);
    }
    CalculateHeight();
}

void CharacterItem::SetHairColor(Color32 color) {
    for (Character::Hair* hair : {frontHair.get(), backHair.get()}) {
        if (hair) hair->SetHairColor(color);
    }
}

void CharacterItem::SetHairVisible(bool value) {
    for (Character::Hair* hair : {frontHair.get(), backHair.get()}) {
        Engine::GameObject* node = hair ? hair->transform->GetGameObject() : nullptr;
        // SetActive is called only when the node's own flag differs, so repeated calls with the
        // same value cost nothing more.
        if (node && node->IsActiveSelf() != value) node->SetActive(value);
    }
}

// The front hair answers for both parts, since SetHair gives them the same id; 0 stands for no
// front hair.
int CharacterItem::GetHairId() const { return frontHair ? frontHair->hairId : 0; }

int CharacterItem::GetMouthId() const { return face ? face->mouthId : 0; }

}  // namespace Game::Component
