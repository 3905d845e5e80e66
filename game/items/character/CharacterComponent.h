#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/main/model/BodyData.h"
#include "game/main/model/Color32.h"

namespace Game::Component::Character {

// The base of every body part: the part's node and the sprite on its child "Sprite". Parts are
// plain objects owned by their character and live as long as its model.
class CharacterComponent {
public:
    using Color32 = Main::Model::Color32;
    using BodyData = Main::Model::BodyData;
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    // Which of the character sprite lists a name is looked up in.
    enum class SpriteSource { Clothing, Face, Hair };

    explicit CharacterComponent(Engine::Transform* node);
    virtual ~CharacterComponent() = default;
    CharacterComponent(const CharacterComponent&) = delete;
    CharacterComponent& operator=(const CharacterComponent&) = delete;

    // Each ignores a missing renderer or node.
    static void SetSprite(Engine::SpriteRenderer* renderer, SpritePtr sprite, float x, float y);
    // The sprite goes, the node stays where it is.
    static void ClearSprite(Engine::SpriteRenderer* renderer);
    static void SetColor(Engine::SpriteRenderer* renderer, Color32 color);
    // The box collider on the node, when it has one.
    static void SetColliderEnabled(Engine::Transform* node, bool value);

    // The body record of a sprite key; null when the table has none.
    static const BodyData* FindRecord(const std::string& key);
    // The body record of a limb piece: prefix, the word of the piece's side and the number.
    static const BodyData* FindSideRecord(const std::string& prefix, const char* leftWord, const char* rightWord,
                                          bool left, int id);
    // The record's sprite at the record's offsets.
    static void ShowRecord(Engine::SpriteRenderer* renderer, const BodyData& record, SpriteSource source);
    // The named sprite of a list; an empty name is no sprite, a name the list lacks is logged.
    static SpritePtr FindSprite(SpriteSource source, const std::string& name);
    // A garment piece of a limb: an empty name shows nothing and leaves the node where it is.
    static void ShowPiece(Engine::SpriteRenderer* renderer, const std::string& name, float x, float y);
    // A limb's upper and lower garment pieces from a tops or pants row, by side; no row bares both.
    template <typename Row>
    static void ShowLimbGarment(Engine::SpriteRenderer* upper, Engine::SpriteRenderer* lower, const Row* row,
                                bool left) {
        if (!row) {
            SetSprite(upper, nullptr, 0, 0);
            SetSprite(lower, nullptr, 0, 0);
        } else if (left) {
            ShowPiece(upper, row->leftUpperSprite, row->leftUpperX, row->leftUpperY);
            ShowPiece(lower, row->leftLowerSprite, row->leftLowerX, row->leftLowerY);
        } else {
            ShowPiece(upper, row->rightUpperSprite, row->rightUpperX, row->rightUpperY);
            ShowPiece(lower, row->rightLowerSprite, row->rightLowerX, row->rightLowerY);
        }
    }
    // The one line for a sprite key or id the tables do not hold.
    static void LogMissingRecord();

    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Engine::Transform> spriteTrans;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    // The node at a path below a part node, put at a local z counted in inside gaps; null when absent.
    static Engine::Transform* FindAtDepth(Engine::Transform* parent, const std::string& path, int depth);
    static Engine::Transform* Find(Engine::Transform* parent, const std::string& path);
    // The renderer on a node's child "Sprite".
    static Engine::SpriteRenderer* SpriteOf(Engine::Transform* node);
    static void SetDepth(Engine::Transform* node, int depth);
};

}  // namespace Game::Component::Character
