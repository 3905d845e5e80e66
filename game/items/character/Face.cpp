/*
 * Draws a character's face from table records and runs its short animations. The setters turn a
 * part id and a prefix into record keys; eyes, brow and mouth cache their sprites in slots indexed
 * by state, while nose and feature go straight to their renderers. ChangeAnimation starts a state
 * and resets the timers it needs, and Animate advances them each frame until it falls back to
 * Default. Illness is a separate flag that the Reset methods weigh against the current state when
 * they pick a slot.
 */
#include "game/items/character/Face.h"

#include "engine/core/Time.h"

namespace Game::Component::Character {

Face::Face(Engine::Transform* node, CharacterType type) : CharacterComponent(node), type(type) {
    SetDepth(node, DEPTH);
    brow = FindPart("Brow", PART_DEPTH, browSprite);
    eye = FindPart("Eye", PART_DEPTH, eyeSprite);
    nose = FindPart("Nose", PART_DEPTH, noseSprite);
    mouth = FindPart("Mouth", PART_DEPTH, mouthSprite);
    feature = FindPart("Feature", FEATURE_DEPTH, featureSprite);
}

Engine::Transform* Face::FindPart(const char* name, int depth, Engine::Ref<Engine::SpriteRenderer>& renderer) const {
    // FindPart gives back the node and fills the renderer reference, so both members of a part are
    // set by one call.
    Engine::Transform* part = FindAtDepth(transform.Get(), name, depth);
    renderer = SpriteOf(part);
    return part;
}

void Face::SetEye(int id, const std::string& prefix) {
    if (id == eyeId) return;
    // Stored before loading, so a missing record is looked up and logged once, not on each repeat
    // of the same id.
    eyeId = id;
    const std::string part = prefix + BodyData::PARM_EYE;
    // The keys must stand in the order of EyeState from Close on, because key i fills slot i + 1
    // and ResetEye indexes the slots by the enum.
    if (!LoadSlots(eyeSprites, id, part, {part + "Close", part + "Happy", part + "Ill"})) LogMissingRecord();
    ResetEye();
}

void Face::SetBrow(int id, const std::string& prefix) {
    if (id == browId) return;
    browId = id;
    const std::string part = prefix + BodyData::PARM_BROW;
    // One state key, for BrowState::Ill in slot 1.
    if (!LoadSlots(browSprites, id, part, {part + "Ill"})) LogMissingRecord();
    ResetBrow();
}

void Face::SetMouth(int id, const std::string& prefix) {
    if (id == mouthId) return;
    mouthId = id;
    const std::string part = prefix + BodyData::PARM_MOUTH;
    // A missing mouth record is no error.
    LoadSlots(mouthSprites, id, part, {part + "Open", part + "Ill"});
    ResetMouth();
}

void Face::SetNose(int id, const std::string& prefix) {
    if (id == noseId) return;
    noseId = id;
    if (id == 0) {
        SetSprite(noseSprite.Get(), nullptr, 0, 0);
        return;
    }
    // A missing nose is logged; a missing feature, below, is cleared silently.
    ShowDirect(noseSprite.Get(), prefix + BodyData::PARM_NOSE + std::to_string(id), true);
}

void Face::SetFeature(int id, const std::string& prefix) {
    if (id == featureId) return;
    featureId = id;
    if (id == 0) {
        SetSprite(featureSprite.Get(), nullptr, 0, 0);
        return;
    }
    ShowDirect(featureSprite.Get(), prefix + BodyData::PARM_FEATURE + std::to_string(id), false);
}

// Illness wins over the eye state but does not overwrite it, so the state shows again on recovery.
void Face::ResetEye() { Show(eyeSprite.Get(), eyeSprites[static_cast<size_t>(isIll ? EyeState::Ill : eyeState)]); }

void Face::ResetBrow() { Show(browSprite.Get(), browSprites[static_cast<size_t>(isIll ? BrowState::Ill : browState)]); }

void Face::ResetMouth() {
    // An ill character still opens its mouth.
    const MouthState shown = isIll && mouthState == MouthState::Normal ? MouthState::Ill : mouthState;
    Show(mouthSprite.Get(), mouthSprites[static_cast<size_t>(shown)]);
}

void Face::IsIll(bool value) {
    // Must be set before the resets, which read it to choose their slots.
    isIll = value;
    ResetEye();
    ResetBrow();
    ResetMouth();
}

void Face::SetBoxColliderEnabled(bool value) {
    SetColliderEnabled(transform.Get(), value);
    SetColliderEnabled(mouth.Get(), value);
}

void Face::ChangeAnimation(State value) {
    // Keeps a sleeper from being woken by a blink, a meal or a happy moment; Default has to come
    // first.
    if (state == State::Sleep && value != State::Default) return;
    state = value;
    // An eating pulse may be cut off midway, so the mouth returns to full size before the new
    // state begins.
    SetMouthScale(1);
    switch (value) {
        case State::Default:
            SetEyeState(EyeState::Normal);
            break;
        case State::Blink:
            isClosing = true;
            animTimer = 0;
            SetEyeState(EyeState::Close);
            break;
        case State::Eat:
            animTimer = 0;
            eatTimer = 0;
            SetEyeState(EyeState::Happy);
            break;
        case State::Sleep:
            SetEyeState(EyeState::Close);
            break;
        case State::Happy:
            animTimer = 0;
            SetEyeState(EyeState::Happy);
            break;
    }
    // Eating, sleeping and being happy close an open mouth. Default and Blink leave it, so a blink
    // does not interrupt an open mouth.
    if (value != State::Default && value != State::Blink && mouthState != MouthState::Normal) {
        mouthState = MouthState::Normal;
        ResetMouth();
    }
}

void Face::Animate() {
    const float dt = Engine::Time::GetDeltaTime();
    switch (state) {
        case State::Happy:
            animTimer += dt;
            if (animTimer >= HAPPY_TIME) ChangeAnimation(State::Default);
            break;
        case State::Eat:
            AnimateEating(dt);
            break;
        case State::Blink:
            if (!isClosing) break;
            animTimer += dt;
            // With frames of 0.1 s the timer reads 0.1, 0.2, 0.3, and the eyes open on the third
            // frame.
            if (animTimer > BLINK_TIME) {
                isClosing = false;
                ChangeAnimation(State::Default);
            }
            break;
        case State::Default:
        // Neither state has a timer: sleep lasts until ChangeAnimation(Default) is called.
        case State::Sleep:
            break;
    }
}

// Nine pulses: the even ones shrink the mouth from 1.0 towards 0.6, the odd ones grow it from 0.8 towards 1.2.
void Face::AnimateEating(float dt) {
    animTimer += dt;
    if (animTimer < EAT_PULSE_TIME) {
        // With frames of 0.06 s an even pulse gives 0.88, 0.76 and 0.64, and an odd one 0.92, 1.04
        // and 1.16. The fourth frame reaches 0.24 and ends the pulse without scaling.
        SetMouthScale(eatTimer % 2 == 0 ? 1 - 2 * animTimer : 0.8f + 2 * animTimer);
        return;
    }
    animTimer = 0;
    // eatTimer counts finished pulses, not seconds. Time beyond 0.2 s is dropped with the reset
    // above, so long frames stretch the meal.
    if (++eatTimer < EAT_PULSES) return;
    // Default puts the mouth back to its full size.
    ChangeAnimation(State::Default);
}

void Face::SetEyeState(EyeState value) {
    if (eyeState == value) return;
    eyeState = value;
    ResetEye();
}

void Face::SetMouthScale(float value) {
    if (!mouth) return;
    const Engine::Vector3 scale = mouth->GetLocalScale();
    // Scales x and y alone; z keeps its value.
    mouth->SetLocalScale({value, value, scale.z});
}

std::optional<FaceSpriteData> Face::LoadSlot(const std::string& key) {
    const BodyData* record = FindRecord(key);
    if (!record) return std::nullopt;
    // The record's position is kept even if no sprite is found for it.
    return FaceSpriteData{FindSprite(SpriteSource::Face, record->sprite), record->spriteX, record->spriteY};
}

// Id 0 empties the normal slot and loads nothing; the old sprite must not stay on the face.
template <size_t N>
bool Face::LoadSlots(std::array<FaceSpriteData, N>& slots, int id, const std::string& part,
                     const std::array<std::string, N - 1>& stateKeys) {
    if (id == 0) {
        slots[0] = {};
        // An empty part is a valid choice, so it does not count as a missing record.
        return true;
    }
    const std::optional<FaceSpriteData> normal = LoadSlot(part + std::to_string(id));
    // A missing record empties the slot as well, so the former id's sprite cannot show under the
    // new one.
    slots[0] = normal.value_or(FaceSpriteData{});
    // The state sprites are loaded once per face.
    for (size_t i = 0; i < stateKeys.size(); ++i) {
        // A slot still empty after a failed load is tried again with the next id.
        if (slots[i + 1].IsEmpty()) slots[i + 1] = LoadSlot(stateKeys[i]).value_or(FaceSpriteData{});
    }
    return normal.has_value();
}

void Face::Show(Engine::SpriteRenderer* renderer, const FaceSpriteData& slot) {
    SetSprite(renderer, slot.sprite, slot.x, slot.y);
}

void Face::ShowDirect(Engine::SpriteRenderer* renderer, const std::string& key, bool logMissing) {
    if (const BodyData* record = FindRecord(key)) {
        ShowRecord(renderer, *record, SpriteSource::Face);
        return;
    }
    // Takes away the previous id's sprite when the new id has no record.
    ClearSprite(renderer);
    if (logMissing) LogMissingRecord();
}

}  // namespace Game::Component::Character
