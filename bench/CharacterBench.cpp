#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/LimbSwing.h"
#include "bench/DragFingers.h"
#include "bench/PackedPlace.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Component::Character::Face;
using Game::Main::View::Scene;

constexpr const char* FOLDER = "character-bench";
constexpr int ITEM_COUNT = 100;
constexpr int CHARACTER_COUNT = 10;
// Long enough for what falls to land before frames are timed.
constexpr int SETTLE_FRAMES = 120;
// The fingers take characters seen in this middle share of the screen...
constexpr float TAKE_ZONE_MIN = 0.35f;
constexpr float TAKE_ZONE_MAX = 0.65f;
// ...and sweep them this share of its width to either side, there and back in this many frames: about 0.4 units a
// frame, fast enough for the limbs to swing, and clear of the edges that scroll the camera.
constexpr float SWEEP_SHARE = 0.12f;
constexpr int SWEEP_FRAMES = 20;

int CharactersInView() {
    int seen = 0;
    for (const auto& item : Scene::Instance()->items) {
        if (!item || !item->IsCharacter() || !item->model) continue;
        const Engine::Vector2 screen = Engine::Camera::Main()->WorldToScreen(item->model->GetPosition());
        seen += screen.x >= 0 && screen.x <= static_cast<float>(Engine::Screen::GetWidth()) ? 1 : 0;
    }
    return seen;
}

// Every dragged character has a limb away from rest.
bool DraggedLimbsSwing() {
    for (const auto& item : Scene::Instance()->items) {
        const auto* character = dynamic_cast<const CharacterItem*>(item.Get());
        if (character && character->isDrag && !LimbSwing::IsSeen(*character)) return false;
    }
    return true;
}

// A place of a hundred items and ten characters standing in the view, of which fingers drag the given number.
class CharacterPlace {
public:
    explicit CharacterPlace(int dragged) : dragged(dragged), place(FOLDER, ITEM_COUNT, CHARACTER_COUNT) {
        place.RunScenePasses();
        built = place.Build() && CharactersInView() == CHARACTER_COUNT;
        if (!built) return;
        Scene::Instance()->canTouch = true;
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) place.Frame();
        fingers.TakeItems(dragged, TAKE_ZONE_MIN, TAKE_ZONE_MAX,
                          [](const BaseItem& item) { return item.IsCharacter() && !item.parentItem; });
        place.Frame();
    }

    bool Ready() const { return built && fingers.Count() == dragged && Bench::DragFingers::DraggedItems() == dragged; }

    void Frame(int frame) {
        fingers.Sweep(frame, SWEEP_FRAMES, SWEEP_SHARE);
        place.Frame();
    }

    // The share of the frames of a few sweeps in which every dragged character swings a limb.
    double SwingingShare(int& frame) {
        int swinging = 0;
        const int frames = 3 * SWEEP_FRAMES;
        for (int step = 0; step < frames; ++step) {
            Frame(++frame);
            swinging += DraggedLimbsSwing() ? 1 : 0;
        }
        return static_cast<double>(swinging) / frames;
    }

private:
    int dragged;
    bool built = false;
    Bench::PackedPlace place;
    Bench::DragFingers fingers;
};

// One frame of the running place with its ten characters in view while fingers sweep the given number of them
// across the room, their limbs swinging.
void BM_FrameWithTenCharactersInView(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int dragged = static_cast<int>(state.range(0));
    CharacterPlace place(dragged);
    if (!place.Ready()) {
        state.SkipWithError("the characters are not in view or were not taken");
        return;
    }
    int frame = 0;
    const double swinging = dragged > 0 ? place.SwingingShare(frame) : 0;
    for (auto _ : state) place.Frame(++frame);
    state.counters["dragged"] = dragged;
    state.counters["swingingShare"] = swinging;
    if (dragged > 0 && swinging == 0) state.SkipWithError("the dragged characters do not swing");
}
BENCHMARK(BM_FrameWithTenCharactersInView)->ArgName("dragged")->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The faces of the place's characters kept busy: one eats again whenever its meal ends, its blink held off since a
// blink ends a meal at once, and every other one blinks in every frame.
class BusyFaces {
public:
    BusyFaces() {
        for (const auto& item : Scene::Instance()->items) {
            auto* character = dynamic_cast<CharacterItem*>(item.Get());
            if (character && character->face) {
                characters.push_back(character);
                if (!eater && !character->isDrag) eater = character;
            } else if (item && !item->IsCharacter() && !food) {
                food = item.Get();
            }
        }
    }

    bool Ready() const { return characters.size() == CHARACTER_COUNT && eater && food; }

    void BeforeFrame() const {
        for (CharacterItem* character : characters) character->blinkTime = character == eater ? HELD_OFF : 0;
        if (eater->face->state != Face::State::Eat) eater->EatThings(food);
    }

    bool Eating() const { return eater->face->state == Face::State::Eat; }

    int Blinking() const {
        return static_cast<int>(std::ranges::count_if(
            characters, [](const CharacterItem* character) { return character->face->state == Face::State::Blink; }));
    }

private:
    static constexpr float HELD_OFF = 1000;
    std::vector<CharacterItem*> characters;
    CharacterItem* eater = nullptr;
    BaseItem* food = nullptr;
};

// Every dragged character touches an item with its model or its zones.
bool DraggedTouchItems() {
    int dragged = 0;
    for (const auto& item : Scene::Instance()->items) {
        if (!item || !item->isDrag || !item->IsCharacter()) continue;
        if (item->itemColls.empty()) return false;
        ++dragged;
    }
    return dragged > 0;
}

// One frame of the place with its ten characters in view: nine blinking, one eating, and two of them swept across
// the room by fingers, touching the items there.
void BM_FrameWithTenCharactersBlinkingOneEatingTwoDragged(benchmark::State& state) {
    const Engine::LogCapture quiet;
    constexpr int DRAGGED = 2;
    CharacterPlace place(DRAGGED);
    const BusyFaces faces;
    if (!place.Ready() || !faces.Ready()) {
        state.SkipWithError("the characters are not in view, were not taken or have no faces");
        return;
    }
    int frame = 0;
    int touching = 0;
    constexpr int CHECKED_FRAMES = 3 * SWEEP_FRAMES;
    for (int step = 0; step < CHECKED_FRAMES; ++step) {
        faces.BeforeFrame();
        place.Frame(++frame);
        touching += DraggedTouchItems() ? 1 : 0;
    }
    for (auto _ : state) {
        faces.BeforeFrame();
        place.Frame(++frame);
    }
    state.counters["blinking"] = faces.Blinking();
    state.counters["eating"] = faces.Eating() ? 1 : 0;
    state.counters["touchingShare"] = static_cast<double>(touching) / CHECKED_FRAMES;
    if (faces.Blinking() != CHARACTER_COUNT - 1 || !faces.Eating())
        state.SkipWithError("not every other character blinks, or the eater does not eat");
    if (touching == 0) state.SkipWithError("the dragged characters touch no items");
}
BENCHMARK(BM_FrameWithTenCharactersBlinkingOneEatingTwoDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
