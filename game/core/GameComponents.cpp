#include "game/core/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/components/FrameAnimation.h"
#include "game/components/SpriteAssets.h"

namespace Game::Core {

void RegisterGameComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<BasicScript::Component::FrameAnimation>("FrameAnimation");
    ComponentRegistry::Register<BasicScript::Component::SpriteAssets>("SpriteAssets");
}

}  // namespace Game::Core
