#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/items/base/BaseItem.h"
#include "game/items/character/CharacterComponent.h"
#include "game/items/character/CharacterType.h"

namespace Game::Component::Character {

// A leg: the upper leg turning at the hip and, for an adult, the lower leg with its shoe. It swings
// from impulses while the character stands and bends when it sits or lies.
class Leg : public CharacterComponent {
public:
    enum class Dir { Left = 0, Right = 1 };
    enum class State { Default = 0, ReadyToSit = 1, Sit = 2, LieLeft = 3, LieRight = 4 };

    static constexpr float POWER_FACTOR = 20;
    static constexpr float MOVE_SPEED = 240;
    static constexpr float LIE_LEFT_UPPER_ANGLE = 20;
    static constexpr float LIE_LEFT_LOWER_ANGLE = 30;

    Leg(Engine::Transform* node, Dir dir, CharacterType type);

    // Sprite setters; each does nothing for the id already set.
    void SetBody(int id, const std::string& prefix);
    void SetClothing(int id, const std::string& prefix);
    void SetShoes(int id);
    void SetBodyColor(Color32 color);

    // Poses and swing.
    void ChangeState(State value);
    void AddUpPower(float amount);
    void AddDownPower(float amount);
    // Once per frame.
    void Swing();

    // The seats the character could sit on while dragged.
    void AddTargetItem(BaseItem* item);
    void RemoveTargetItem(BaseItem* item);
    void ChangeToReadyToSit();
    void ChangeToDefault();
    void SetTrigerEnabled(bool value);
    Engine::Transform* GetAttachPoint() const;

    CharacterType type;
    Dir dir;
    State state = State::Default;
    std::vector<Engine::Ref<BaseItem>> targetList;
    int clothingId = 0;
    int shoesId = 0;
    int bodyId = 0;
    Engine::Ref<Engine::Transform> upperLeg;
    Engine::Ref<Engine::SpriteRenderer> upperLegSprite;
    Engine::Ref<Engine::Transform> upperLegClothing;
    Engine::Ref<Engine::SpriteRenderer> upperLegClothingSprite;
    Engine::Ref<Engine::Transform> lowerLeg;
    Engine::Ref<Engine::SpriteRenderer> lowerLegSprite;
    Engine::Ref<Engine::Transform> lowerLegClothing;
    Engine::Ref<Engine::SpriteRenderer> lowerLegClothingSprite;
    Engine::Ref<Engine::Transform> shoes;
    Engine::Ref<Engine::SpriteRenderer> shoesSprite;
    Engine::Ref<Engine::Transform> attachPoint;
    float upAngle = 0;
    float downAngle = 0;
    float upperAngle = 0;
    float normalUpperAngle = 0;
    float minUpperAngle = -30;
    float maxUpperAngle = 30;
    Engine::Ref<Engine::BoxCollider2D> legTrigger;

private:
    static constexpr float SIT_UPPER_ANGLE = 30;
    static constexpr float SIT_LOWER_ANGLE = -20;
    static constexpr float REST_SNAP = 0.3f;
    static constexpr float REST_EASE = 5;

    // The lower leg for an adult, the one-piece upper leg for a child.
    Engine::Transform* TriggerNode() const;
    void SetPose(float upper, float lower);
    void SetLowerLegScaleX(float scaleX);
};

}  // namespace Game::Component::Character
