#pragma once

#include <string>

#include "game/items/base/BaseItem.h"
#include "game/items/character/CharacterComponent.h"
#include "game/items/character/CharacterType.h"

namespace Game::Component::Character {

// An arm: the upper arm turning at the shoulder with the lower arm and their sleeves. It swings
// from impulses, turns up towards an item it could hold and bends while holding one.
class Hand : public CharacterComponent {
public:
    enum class Dir { Left = 0, Right = 1 };
    enum class State { Default = 0, Take = 1, LieLeft = 2, LieRight = 3 };

    static constexpr float MOVE_SPEED = 180;
    static constexpr float POWER_FACTOR = 20;
    static constexpr float FOLLOW_ITEM_MOVE_SPEED = 90;
    static constexpr float FOLLOW_ITEM_ANGLE = 50;
    static constexpr float ADULT_TAKE_UPPER_ANGELE = 30;
    static constexpr float ADULT_TAKE_LOWER_ANGELE = 80;
    static constexpr float ADULT_NORMAL_UPPER_ANGLE = 30;
    static constexpr float CHILD_TAKE_UPPER_ANGELE = 45;
    static constexpr float CHILD_TAKE_LOWER_ANGELE = 65;
    static constexpr float CHILD_NORMAL_UPPER_ANGLE = 45;

    Hand(Engine::Transform* node, Dir dir, CharacterType type);

    // Sprite setters; each does nothing for the id already set.
    void SetBody(int id, const std::string& prefix);
    void SetClothing(int id, const std::string& prefix);
    void SetBodyColor(Color32 color);

    // Poses and swing.
    void ChangeState(State value);
    void ChangeToTakeState();
    void SetTakeItem(BaseItem* item);
    void SetUpperAngle(float angle);
    void AddUpPower(float amount);
    void AddDownPower(float amount);
    Engine::Transform* GetAttachPoint() const { return attachPoint.Get(); }
    // Once per frame.
    void Swing();

    CharacterType type;
    float takeUpperAngle;
    float takeLowerAngle;
    float defaultNormalUpperAngle;
    Dir dir;
    State state = State::Default;
    Engine::Ref<Engine::Transform> takePoint;
    int clothingId = 0;
    int bodyId = 0;
    Engine::Ref<Engine::Transform> upperArm;
    Engine::Ref<Engine::SpriteRenderer> upperArmSprite;
    Engine::Ref<Engine::Transform> upperArmClothing;
    Engine::Ref<Engine::SpriteRenderer> upperArmClothingSprite;
    Engine::Ref<Engine::Transform> lowerArm;
    Engine::Ref<Engine::SpriteRenderer> lowerArmSprite;
    Engine::Ref<Engine::Transform> lowerArmClothing;
    Engine::Ref<Engine::SpriteRenderer> lowerArmClothingSprite;
    float upAngle = 0;
    float downAngle = 0;
    float upperAngle;
    float normalUpperAngle;
    float minUpperAngle = 10;
    float maxUpperAngle = 84;
    Engine::Ref<BaseItem> targetItem;
    Engine::Ref<BaseItem> takeItem;
    Engine::Ref<Engine::Transform> attachPoint;

private:
    static constexpr float DEFAULT_MAX_UPPER_ANGLE = 84;
    static constexpr float TAKE_MAX_UPPER_ANGLE = 60;
    // How far below its rest angle an impulse may swing the arm.
    static constexpr float MIN_UPPER_ANGLE_GAP = 10;
    static constexpr float LIE_UPPER_ANGLE = 90;
    static constexpr float LIE_LOWER_ANGLE = 100;
    static constexpr float LIE_OTHER_UPPER_ANGLE = 20;
    static constexpr float REST_SNAP = 0.3f;
    static constexpr float REST_EASE = 3;

    void LieDown(State lie);
    void SetLowerArm(float angle, float scaleX);
    void SetLowerArmRotation(float angle);
};

}  // namespace Game::Component::Character
