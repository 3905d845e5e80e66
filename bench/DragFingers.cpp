/*
 * Presses simulated fingers on scene items and slides them sideways through the engine's pointer
 * input. TakeItems keeps the position of each press, and MoveBy and Sweep place the fingers
 * relative to it, so repeated moves do not add up.
 */
#include "bench/DragFingers.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/LayerConst.h"
#include "game/items/base/BaseItem.h"
#include "game/main/view/Scene.h"

namespace Bench {

using Game::Component::BaseItem;
using Game::Main::View::Scene;

namespace {
constexpr int ITEM_MASK = 1 << Game::Const::LayerConst::ITEM;
constexpr float QUERY_LENGTH = 15;
// A finger goes down no nearer than this to another.
constexpr float FINGER_ROOM = 40;
}  // namespace

void DragFingers::TakeItems(int count, float minShare, float maxShare, const Wanted& wanted) {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    for (const auto& held : Scene::Instance()->items) {
        if (Count() == count) break;
        BaseItem* item = held.Get();
        if (!item || !item->model || !wanted(*item)) continue;
        const Engine::Vector2 screen = Engine::Camera::Main()->WorldToScreen(item->model->GetPosition());
        if (screen.x < minShare * width || screen.x > maxShare * width || !Free(screen)) continue;
        // An item with another touchable one ahead of it at its origin is passed over, as the
        // press would take the other.
        if (FirstTouchableAt(item->model->GetPosition().XY()) != item) continue;
        // Count() is read before the push, so the pointer number equals the finger's index in the
        // list, which MoveBy relies on.
        Engine::Input::PointerDown(Count(), screen);
        fingers.push_back(screen);
    }
}

void DragFingers::MoveBy(float offset) const {
    for (int finger = 0; finger < Count(); ++finger) {
        Engine::Input::PointerMove(finger, fingers[finger] + Engine::Vector2{offset, 0});
    }
}

void DragFingers::Sweep(int frame, int period, float share) const {
    const float phase = static_cast<float>(frame % period) / static_cast<float>(period);
    // With a period of 20, frames 0, 5, 10 and 15 give -1, 0, 1 and 0. The period must not be
    // zero.
    const float wave = 1 - 4 * std::fabs(phase - 0.5f);
    MoveBy(wave * share * static_cast<float>(Engine::Screen::GetWidth()));
}

int DragFingers::DraggedItems() {
    int dragged = 0;
    for (const auto& item : Scene::Instance()->items) dragged += item && item->isDrag ? 1 : 0;
    return dragged;
}

bool DragFingers::Free(Engine::Vector2 screen) const {
    for (const Engine::Vector2& taken : fingers) {
        if ((taken - screen).Length() < FINGER_ROOM) return false;
    }
    return true;
}

const BaseItem* DragFingers::FirstTouchableAt(Engine::Vector2 world) {
    // The zero direction keeps the query at one point. The item is looked up on the parent of the
    // collider's object, and hits without a touchable item are skipped.
    for (const auto& hit : Engine::Physics2D::RaycastAll(world, {0, 0}, QUERY_LENGTH, ITEM_MASK)) {
        const auto* item = hit.collider->GetTransform()->GetParent()->GetGameObject()->GetComponent<BaseItem>();
        if (item && item->CanTouch()) return item;
    }
    return nullptr;
}

}  // namespace Bench
