#pragma once

#include <string>

#include "game/items/character/CharacterComponent.h"
#include "game/items/character/CharacterType.h"

namespace Game::Component::Character {

// The trunk: the body sprite, the tops with their back and logo, and an adult's pants.
class Body : public CharacterComponent {
public:
    // Local z of each piece, in inside gaps.
    struct Depths {
        int sprite = 0;
        int tops = 0;
        int topsBack = 0;
        int topsIcon = 0;
        int pants = 0;
        int pantsBack = 0;
    };
    static constexpr Depths CHARACTER_DEPTHS{-10, -13, 20, -1, -11, 18};

    Body(Engine::Transform* node, CharacterType type, const Depths& depths);

    // Each setter does nothing for the id already set.
    void SetBody(int id, const std::string& prefix);
    void SetTops(int id, const std::string& prefix);
    void SetPants(int id);
    void SetTopsIcon(int id);
    void SetBodyColor(Color32 color);

    CharacterType type;
    Engine::Ref<Engine::Transform> tops;
    Engine::Ref<Engine::SpriteRenderer> topsSprite;
    Engine::Ref<Engine::Transform> topsBack;
    Engine::Ref<Engine::SpriteRenderer> topsBackSprite;
    Engine::Ref<Engine::Transform> pants;
    Engine::Ref<Engine::SpriteRenderer> pantsSprite;
    Engine::Ref<Engine::Transform> pantsBack;
    Engine::Ref<Engine::SpriteRenderer> pantsBackSprite;
    Engine::Ref<Engine::SpriteRenderer> topsIcon;
    int bodyId = 0;
    int topsId = 0;
    int topsIconId = 0;
    int pantsId = 0;
    Color32 bodyColor;

private:
    // A garment's front and back sprites; an empty back name leaves the back bare.
    static void ShowGarment(Engine::SpriteRenderer* front, Engine::SpriteRenderer* back, const std::string& frontName,
                            float frontX, float frontY, const std::string& backName, float backX, float backY);
    static void ClearGarment(Engine::SpriteRenderer* front, Engine::SpriteRenderer* back);
};

}  // namespace Game::Component::Character
