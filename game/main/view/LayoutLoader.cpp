/*
 * Loads a layout template, instantiates it and offers the instance to PlaceLayout, then reports
 * the outcome as one event. Load errors, a missing template and a refused placement all end in
 * Fail, which sets the failure text before firing. The loader is dropped before either event, so
 * listeners find the finished load already cleared away.
 */
#include "game/main/view/LayoutLoader.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/ClientConfig.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/LoadEvent.h"
#include "game/core/loader/ResourceLoader.h"

namespace Game::Main::View {

using Core::EventObjectHandler;
using Event::LoadEvent;

void LayoutLoader::LoadLayout(const std::string& bundlePath, const std::string& assetName, const std::string& what) {
    // Both texts are kept for Fail, which runs after the loader is gone.
    layoutName = what;
    layoutPath = BasicScript::ClientConfig::GetPath(bundlePath);
    loader = std::make_shared<Core::Loader::ResourceLoader>(bundlePath, assetName, false);
    loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &LayoutLoader::OnLoadComplete));
    loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &LayoutLoader::OnLoadError));
    loader->Load();
}

void LayoutLoader::OnLoadComplete(Core::BaseEvent&) {
    // Must come before DropLoader, since BuildLayout reads the resource from the loader.
    const bool placed = BuildLayout();
    DropLoader();
    if (placed) {
        FireEvent(LoadEvent::LOAD_COMPLETE);
    } else {
        Fail();
    }
}

void LayoutLoader::OnLoadError(Core::BaseEvent&) {
    DropLoader();
    Fail();
}

void LayoutLoader::Fail() {
    failure = layoutName + " could not be loaded from " + layoutPath + ".";
    FireEvent(LoadEvent::LOAD_ERROR);
}

bool LayoutLoader::BuildLayout() {
    auto layout = std::dynamic_pointer_cast<Engine::Template>(loader->resource);
    Engine::GameObject* instance = layout ? Engine::Instantiate(*layout) : nullptr;
    if (!instance) {
        Engine::Log::Error(layoutName + " has no layout template");
        return false;
    }
    if (PlaceLayout(*instance)) return true;
    // An instance that PlaceLayout refuses is destroyed here, so a failed load does not leave it
    // in the scene.
    Engine::Destroy(instance);
    return false;
}

void LayoutLoader::Destroy() {
    // Unbinding first keeps a load still under way from calling back into this object.
    DropLoader();
    EventObject::Destroy();
}

void LayoutLoader::DropLoader() {
    if (!loader) return;
    loader->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &LayoutLoader::OnLoadComplete));
    loader->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &LayoutLoader::OnLoadError));
    loader->Destroy();
    loader.reset();
}

void LayoutLoader::FireEvent(const char* eventName) {
    Core::BaseEvent evt(eventName);
    Fire(evt);
}

}  // namespace Game::Main::View
