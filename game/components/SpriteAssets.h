#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/components/AtlasData.h"

namespace BasicScript::Component {

// A named sprite list attached to a model.
class SpriteAssets : public Engine::Component {
public:
    void ReadFields(const Engine::TemplateFields& fields) override;
    // The first sprite of the list with exactly this name, or null.
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& name) const;

    std::shared_ptr<AtlasData> data;
};

}  // namespace BasicScript::Component
