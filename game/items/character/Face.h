#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/items/character/CharacterComponent.h"
#include "game/items/character/CharacterType.h"
#include "game/items/character/FaceSpriteData.h"

namespace Game::Component::Character {

// Brow, eyes, nose, mouth and a feature. Brow, eyes and mouth keep one sprite per state and show
// the one that their state and the character's illness select.
class Face : public CharacterComponent {
public:
    enum class EyeState { Normal = 0, Close = 1, Happy = 2, Ill = 3 };
    enum class MouthState { Normal = 0, Open = 1, Ill = 2 };
    enum class BrowState { Normal = 0, Ill = 1 };
    enum class State { Default = 0, Blink = 1, Eat = 2, Sleep = 3, Happy = 4 };

    static constexpr float BLINK_TIME = 0.25f;
    static constexpr float HAPPY_TIME = 2;
    static constexpr float EAT_PULSE_TIME = 0.2f;
    static constexpr int EAT_PULSES = 9;

    static constexpr int DEPTH = -1;

    Face(Engine::Transform* node, CharacterType type);

    // Each does nothing for the id already set. Id 0 empties the normal sprite and redraws, so nothing stays.
    void SetEye(int id, const std::string& prefix);
    void SetBrow(int id, const std::string& prefix);
    void SetMouth(int id, const std::string& prefix);
    void SetNose(int id, const std::string& prefix);
    void SetFeature(int id, const std::string& prefix);

    void ResetEye();
    void ResetBrow();
    void ResetMouth();
    void IsIll(bool value);
    void SetBoxColliderEnabled(bool value);

    // A sleeping face takes no state but Default; any other state, even the current one, restarts.
    void ChangeAnimation(State value);
    // Once per frame: the happy face's and the blink's timers and the eating mouth's pulses.
    void Animate();

    CharacterType type;
    int browId = 0;
    int eyeId = 0;
    int mouthId = 0;
    int noseId = 0;
    int featureId = 0;
    Engine::Ref<Engine::Transform> eye;
    Engine::Ref<Engine::SpriteRenderer> eyeSprite;
    Engine::Ref<Engine::Transform> brow;
    Engine::Ref<Engine::SpriteRenderer> browSprite;
    Engine::Ref<Engine::Transform> mouth;
    Engine::Ref<Engine::SpriteRenderer> mouthSprite;
    Engine::Ref<Engine::Transform> nose;
    Engine::Ref<Engine::SpriteRenderer> noseSprite;
    Engine::Ref<Engine::Transform> feature;
    Engine::Ref<Engine::SpriteRenderer> featureSprite;
    std::array<FaceSpriteData, 4> eyeSprites;
    std::array<FaceSpriteData, 3> mouthSprites;
    std::array<FaceSpriteData, 2> browSprites;
    EyeState eyeState = EyeState::Normal;
    MouthState mouthState = MouthState::Normal;
    BrowState browState = BrowState::Normal;
    State state = State::Default;
    float animTimer = 0;
    bool isClosing = false;
    int eatTimer = 0;
    bool isIll = false;

private:
    static constexpr int PART_DEPTH = -1;
    static constexpr int FEATURE_DEPTH = 0;

    // A face record as a slot; none when the table has no such record.
    static std::optional<FaceSpriteData> LoadSlot(const std::string& key);
    // Fills the normal slot of a numbered part and, unless the id is 0, its empty state slots; false when the
    // numbered record is missing.
    template <size_t N>
    static bool LoadSlots(std::array<FaceSpriteData, N>& slots, int id, const std::string& part,
                          const std::array<std::string, N - 1>& stateKeys);
    static void Show(Engine::SpriteRenderer* renderer, const FaceSpriteData& slot);
    void SetEyeState(EyeState value);
    void SetMouthScale(float value);
    void AnimateEating(float dt);
    // The nose and the feature show their record directly.
    static void ShowDirect(Engine::SpriteRenderer* renderer, const std::string& key, bool logMissing);
    Engine::Transform* FindPart(const char* name, int depth, Engine::Ref<Engine::SpriteRenderer>& renderer) const;
};

}  // namespace Game::Component::Character
