/*
 * Ties the engine's component classes to the names ComponentRegistry knows them by; Runner's
 * constructor calls it before it creates its world.
 */
#include "engine/runner/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine {

void RegisterEngineComponents() {
    // The string is the name templates use and is independent of the C++ class name. Renaming the
    // class leaves templates working, while changing the string breaks those that use the old one.
    // A new engine component needs its header included above and a line here, since nothing
    // registers itself. Types such as SpriteRenderer and ParticleEmitter then take their template
    // values through their ReadFields override.
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<Body2D>("Body2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<PointerEventTrigger>("PointerEventTrigger");
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<Button>("Button");
}

}  // namespace Engine
