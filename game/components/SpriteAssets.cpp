/*
 * Loads a sprite list from the template and searches it in order by name.
 */
#include "game/components/SpriteAssets.h"

#include "engine/assets/TemplateFields.h"

namespace BasicScript::Component {

void SpriteAssets::ReadFields(const Engine::TemplateFields& fields) { data = fields.GetAsset<AtlasData>("data"); }

std::shared_ptr<Engine::Sprite> SpriteAssets::GetSprite(const std::string& name) const {
    if (!data) return nullptr;
    for (const auto& sprite : data->sprites) {
        // Empty slots in the list are skipped, and a name that occurs twice yields the earlier
        // sprite.
        if (sprite && sprite->GetName() == name) return sprite;
    }
    return nullptr;
}

}  // namespace BasicScript::Component
