#include <string>

#include "app/Tour.h"
#include "engine/input/Input.h"
#include "game/items/character/BabyItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BabyItem;
using Game::Component::BaseItem;
using Game::Main::View::Scene;
using FaceState = Game::Component::Character::Face::State;

constexpr const char* BABY = "character4";
constexpr const char* COT = "babycot";
// Frames a taken baby is held up before its picture: long enough to lift, short of its two-second smile.
constexpr int HOLD_FRAMES = 20;
// A blink would cut the smile short, so the baby is taken with at least this long to its next blink.
constexpr float LEAST_TIME_TO_BLINK = 1;
constexpr int SETTLE_FRAMES = 120;
// The baby is carried this far above the cot's mattress, well inside the cot's drop area.
constexpr float ABOVE_THE_MATTRESS = 0.3f;

BabyItem* TheBaby() { return dynamic_cast<BabyItem*>(Scene::Instance()->GetItemById(BABY)); }

bool Shows(const BabyItem& baby, FaceState state) { return baby.face && baby.face->state == state; }

}  // namespace

bool Tour::TouchTheBaby() {
    BabyItem* baby = TheBaby();
    if (!baby) return Fail("touching the baby: there is no baby");
    if (!PanTo(baby->GetPosition().x)) return false;
    if (!WaitUntil("touching the baby between two blinks", [baby] { return baby->blinkTime > LEAST_TIME_TO_BLINK; }))
        return false;
    if (!Take(*baby)) return false;
    Frames(HOLD_FRAMES);
    if (!Shows(*baby, FaceState::Happy)) return Fail("touching the baby: it does not smile");
    if (!Shoot("scene" + std::to_string(CLINIC_MAP_ID) + "-baby-smiling")) return false;
    Engine::Input::PointerUp(TOUCH_FINGER, fingerAt);
    Frames(SETTLE_FRAMES);
    return true;
}

bool Tour::LayTheBabyInItsCot() {
    BabyItem* baby = TheBaby();
    BaseItem* cot = Scene::Instance()->GetItemById(COT);
    if (!baby || !cot) return Fail("laying the baby down: no baby or no cot");
    const Engine::Transform* mattress = cot->model ? cot->model->Find("Mattress") : nullptr;
    if (!mattress) return Fail("laying the baby down: the cot has no mattress");
    if (!DropItemOnto(*baby, mattress->GetPosition().XY() + Engine::Vector2{0, ABOVE_THE_MATTRESS})) return false;
    const bool lies = baby->parentItem.Get() == cot && baby->attachType == BaseItem::AttachType::LieLeftPlace;
    if (!lies || !Shows(*baby, FaceState::Sleep)) return Fail("laying the baby down: it does not sleep in its cot");
    return Shoot("scene" + std::to_string(CLINIC_MAP_ID) + "-baby-in-cot");
}
