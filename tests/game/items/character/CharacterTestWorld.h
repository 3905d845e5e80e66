#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "game/items/base/ColliderData.h"
#include "game/items/character/CharacterItem.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace TestSupport {

// Scene tests with an adult ("adult") and a child ("kid") character: their model trees with every
// node the parts look up, the body, tops, pants and shoes rows for id 1 and the sprites the rows
// name. Every template node starts at local z TEMPLATE_Z, so nodes the parts leave alone show.
class CharacterTestWorld : public SceneTouchWorld {
public:
    using CharacterItem = Game::Component::CharacterItem;
    using Color32 = Game::Main::Model::Color32;

    static constexpr float TEMPLATE_Z = 0.125f;
    static constexpr float HEAD_Y = 2.5f;
    static constexpr float FRONT_HAIR_Y = 0.3f;
    static constexpr float HAIR_SPRITE_Y = 0.1f;
    static constexpr float CHILD_HEAD_ATTACH_SCALE = 0.5f;
    static constexpr Color32 BODY_COLOR{200, 150, 100, 255};
    static constexpr Color32 HAIR_COLOR{90, 60, 30, 255};

    // The trees under "Model": an adult's or a child's, and a baby's.
    static Json CharacterTree(Game::Component::Character::CharacterType type);
    static Json BabyTree();

    // The name of the sprite a renderer shows, "" for none.
    static std::string SpriteName(const Engine::SpriteRenderer* renderer);
    // The renderer on the "Sprite" child of a node below the character's "Model".
    static Engine::SpriteRenderer* RendererAt(CharacterItem* character, const std::string& path);
    // What a released item touches of a seat or a bed: the collider of the "Platform" area below its model.
    static Game::Component::ColliderData AreaContact(BaseItem* platform);

protected:
    CharacterTestWorld();

    // Starts the game, hands out the sprites and builds map 1 with the placements.
    void BuildCharacters(const Json& placements);
    CharacterItem* Character(const std::string& kindId) const;
    // A sprite for the lists: 100 pixels wide, `height` pixels high, pivot at the centre.
    static std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name, int height = 100);
    // A character made by the scene from a fresh record of its kind, changed first by the caller.
    CharacterItem* AddCharacter(const std::string& kindId, float x, float y,
                                const std::function<void(Game::Main::Model::ItemArchiveData&)>& change = {});

    // The body, face, tops and pants rows of id 1 (tops also 2) and the face states for a resource prefix, with
    // the sprites they name.
    void AddRows(const std::string& prefix);

private:
    void AddBodyRow(const std::string& key, float x = 0.1f, float y = 0.2f, int spriteHeight = 100);
    std::vector<std::shared_ptr<Engine::Sprite>> clothing;
    std::vector<std::shared_ptr<Engine::Sprite>> faces;
    std::vector<std::shared_ptr<Engine::Sprite>> hair;
};

}  // namespace TestSupport
