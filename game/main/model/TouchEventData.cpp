/*
 * Prepares a finger's touch record for reuse: Init clears the selection and flags but keeps the
 * finger id and both positions.
 */
#include "game/main/model/TouchEventData.h"

#include "game/items/base/BaseItem.h"

namespace Game::Main::Model {

TouchEventData::TouchEventData(int fingerId) : fingerId(fingerId) {}

void TouchEventData::Init(bool clickUI) {
    selectItem.Reset();
    isClickUI = clickUI;
    inSBArea = false;
    isClickSBBtn = false;
    canClrCameraMove = false;
}

}  // namespace Game::Main::Model
