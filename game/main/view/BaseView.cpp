/*
 * Runs a view from its first Open to its destruction. The first Open starts an asynchronous load
 * whose completion builds the layout, shows it, lets the subclass wire it in OnLoaded and then
 * fires the open event; later calls only show the built layout again. Every failed path meets in
 * FailLoad. The isDestroyed flag is checked at each entry point that could otherwise revive a
 * destroyed view.
 */
#include "game/main/view/BaseView.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "game/core/ClientConfig.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/LoadEvent.h"
#include "game/core/Trace.h"
#include "game/core/loader/ResourceLoader.h"
#include "game/main/ViewEvent.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Main::View {

using Core::EventObjectHandler;
using Event::LoadEvent;

BaseView::BaseView(std::string templatePath, std::string viewName)
    : BaseView(std::move(templatePath), std::move(viewName), Manager::UIManager::Instance()->uiLayer.Get()) {}

BaseView::BaseView(std::string templatePath, std::string viewName, Engine::Transform* parent)
    : parent(parent), templatePath(std::move(templatePath)), viewName(std::move(viewName)) {}

void BaseView::Open() {
    if (isDestroyed) return;
    if (layoutObject) {
        ActiveView();
        FireEvent(Event::ViewEvent::VIEW_OPEN);
    } else if (!isLoad) {
        // Nothing here clears this flag, so repeated calls during a load do not start a second
        // one, and Open does not retry a failed load.
        isLoad = true;
        Load();
    }
}

void BaseView::Load() {
    loader = std::make_shared<Core::Loader::ResourceLoader>(templatePath, viewName, false);
    loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &BaseView::OnLoadComplete));
    loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &BaseView::OnLoadError));
    loader->Load();
}

void BaseView::OnLoadComplete(Core::BaseEvent&) {
    auto layout = std::dynamic_pointer_cast<Engine::Template>(loader->resource);
    // The resource is taken first because DropLoader releases the loader that holds it.
    DropLoader();
    if (isDestroyed || !parent) return;
    // Built under its parent, so a layout stretched over the interface layer is laid out against it.
    Engine::GameObject* instance = layout ? Engine::Instantiate(*layout, parent.Get()) : nullptr;
    // Reached both when the resource is not a template and when instantiating it gives nothing.
    if (!instance) {
        FailLoad();
        return;
    }
    instance->SetName(viewName);
    layoutObject = instance;
    transform = instance->GetTransform();
    ActiveView();
    // The subclass finds its children before isInitComplete is set and the open event fires, so
    // listeners meet a view that is already wired.
    OnLoaded();
    isInitComplete = true;
    FireEvent(Event::ViewEvent::VIEW_OPEN);
}

void BaseView::OnLoadError(Core::BaseEvent&) {
    DropLoader();
    if (!isDestroyed) FailLoad();
}

void BaseView::FailLoad() {
    // A listener of the error event may drop the last reference to this view; the local one keeps
    // the members valid until the checks after the event are done.
    std::shared_ptr<BaseView> keepAlive = shared_from_this();
    loadFailure = viewName + " could not be loaded from " + BasicScript::ClientConfig::GetPath(templatePath) + ".";
    FireEvent(LoadEvent::LOAD_ERROR);
    if (!isDestroyed) OnLoadFailed();
}

void BaseView::OnLoadFailed() {}

void BaseView::DropLoader() {
    if (!loader) return;
    loader->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &BaseView::OnLoadComplete));
    loader->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &BaseView::OnLoadError));
    loader->Destroy();
    loader.reset();
}

void BaseView::ActiveView() {
    if (!layoutObject) return;
    layoutObject->SetActive(true);
    Manager::UIManager::Instance()->AddView(this);
}

void BaseView::OnLoaded() {}

void BaseView::Close(bool isDestroy) {
    // Hiding a view that is not open does nothing, but a destroying close goes on even when the
    // layout is hidden or was never built.
    if (!IsOpen() && !isDestroy) return;
    auto* uiManager = Manager::UIManager::Instance();
    if (isDestroy) {
        uiManager->RemoveView(this);
        if (layoutObject) Engine::Destroy(layoutObject.Get());
        layoutObject.Reset();
        transform.Reset();
        Manager::AssetBundleManager::Instance()->UnloadUnusedAssets(false);
    } else if (layoutObject) {
        layoutObject->SetActive(false);
    }
    uiManager->CloseView(this);
}

void BaseView::Destroy() {
    // Set before anything else, so that an Open or load callback arriving during the teardown
    // returns without building or showing the layout.
    isDestroyed = true;
    DropLoader();
    EventObject::Destroy();
    name.clear();
    Close(true);
}

bool BaseView::IsOpen() const { return layoutObject && layoutObject->IsActiveSelf(); }

Engine::Transform* BaseView::GetChild(const std::string& path) const {
    Engine::Transform* child = transform ? transform->Find(path) : nullptr;
    if (!child) Trace::Log(viewName + " has no child " + path);
    return child;
}

void BaseView::FireEvent(const char* eventName) {
    Core::BaseEvent evt(eventName);
    Fire(evt);
}

}  // namespace Game::Main::View
