/*
 * Enters the game's component classes in the engine's registry under fixed names. Client::OnCreate
 * calls it, ahead of the managers and the scene controller that OnStart sets in motion. A new
 * component needs both its header included above and a line in the function below.
 */
#include "game/core/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/components/BlinkObject.h"
#include "game/components/BreathObject.h"
#include "game/components/ButtonObject.h"
#include "game/components/DragObject.h"
#include "game/components/FloatObject.h"
#include "game/components/FrameAnimation.h"
#include "game/components/HorizontalMoveObject.h"
#include "game/components/Line.h"
#include "game/components/RotateObject.h"
#include "game/components/ShakeObject.h"
#include "game/components/SpriteAssets.h"
#include "game/components/UIEventSystem.h"
#include "game/components/VerticalMoveObject.h"
#include "game/components/WWWImage.h"
#include "game/components/ZoomInOutObject.h"
#include "game/components/mapview/MapViewAnimAItem.h"
#include "game/components/mapview/MapViewCableCar.h"
#include "game/components/mapview/MapViewCharacter.h"
#include "game/components/mapview/MapViewFlyItem.h"
#include "game/components/mapview/MapViewSwingItem.h"
#include "game/components/mapview/MapViewTouchItemA.h"

namespace Game::Core {

// Each call ties a C++ type to a text name. The type is checked by the compiler but the name is
// not, so a misspelt name shows up only when something looks it up at run time.
void RegisterGameComponents() {
    using Engine::ComponentRegistry;
    // The names are the class names without their namespace. They are plain strings: renaming a
    // class leaves its name here unchanged, and changing a name breaks the templates that refer to
    // it.
    ComponentRegistry::Register<BasicScript::Component::FrameAnimation>("FrameAnimation");
    ComponentRegistry::Register<BasicScript::Component::SpriteAssets>("SpriteAssets");
    ComponentRegistry::Register<BasicScript::Component::ButtonObject>("ButtonObject");
    ComponentRegistry::Register<BasicScript::Component::BlinkObject>("BlinkObject");
    ComponentRegistry::Register<BasicScript::Component::FloatObject>("FloatObject");
    ComponentRegistry::Register<BasicScript::Component::HorizontalMoveObject>("HorizontalMoveObject");
    ComponentRegistry::Register<BasicScript::Component::VerticalMoveObject>("VerticalMoveObject");
    ComponentRegistry::Register<BasicScript::Component::Line>("Line");
    ComponentRegistry::Register<BasicScript::Component::RotateObject>("RotateObject");
    ComponentRegistry::Register<BasicScript::Component::ShakeObject>("ShakeObject");
    ComponentRegistry::Register<BasicScript::Component::ZoomInOutObject>("ZoomInOutObject");
    ComponentRegistry::Register<BasicScript::Component::BreathObject>("BreathObject");
    // The one type here from Game::Core; the others come from BasicScript::Component. The name
    // carries no namespace, so it must stay distinct across both.
    ComponentRegistry::Register<Game::Core::UIEventSystem>("UIEventSystem");
    ComponentRegistry::Register<BasicScript::Component::DragObject>("DragObject");
    ComponentRegistry::Register<BasicScript::Component::WWWImage>("WWWImage");
    ComponentRegistry::Register<BasicScript::Component::MapViewAnimAItem>("MapViewAnimAItem");
    ComponentRegistry::Register<BasicScript::Component::MapViewCableCar>("MapViewCableCar");
    ComponentRegistry::Register<BasicScript::Component::MapViewCharacter>("MapViewCharacter");
    ComponentRegistry::Register<BasicScript::Component::MapViewFlyItem>("MapViewFlyItem");
    ComponentRegistry::Register<BasicScript::Component::MapViewSwingItem>("MapViewSwingItem");
    ComponentRegistry::Register<BasicScript::Component::MapViewTouchItemA>("MapViewTouchItemA");
}

}  // namespace Game::Core
