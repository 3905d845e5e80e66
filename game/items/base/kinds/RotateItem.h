#pragma once

#include <vector>

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Each tap turns the model to the next angle of its list, walking the list forwards and backwards in turn
// (0, 1, 2, 1, 0, 1, ... for three angles). Touching or dragging it makes no sound of its own; the turn plays the
// click and loops the drag sound while it runs.
class RotateItem : public BaseItem {
public:
    static constexpr float DEFAULT_ROTATE_SPEED = 4;

    void Init(ArchivePtr archive) override;
    void LateTick() override;
    void PlayClickSound() override;
    void PlayDragSound() override;
    void StopDragSound() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    void PackData(Json& object) override;
    // An index out of the list shows the first angle.
    void SetState(int value);

    int state = 0;
    // Walking the list backwards.
    bool turnLeft = false;
    std::vector<int> angles;
    bool isPlayAnim = false;
    float curVal = 0;
    float originalVal = 0;
    float targetVal = 0;
    // Turn progress, 0 to 1.
    float timer = 0;
    // Turns per second.
    float rotateSpeed = DEFAULT_ROTATE_SPEED;

private:
    // False, logged, when the parameters are no list of whole degrees.
    bool ReadAngles();
    void ReadRotateSpeed();
    void StepState();
};

}  // namespace Game::Component
