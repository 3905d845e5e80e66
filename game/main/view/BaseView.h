#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/core/BaseEvent.h"
#include "game/core/EventObject.h"
#include "game/managers/UIManager.h"

namespace Game::Core::Loader {
class ResourceLoader;
}

namespace Game::Main::View {

// A screen of the interface layer: a layout template loaded once, built
// under its parent, shown, hidden and destroyed. Fires "view.open" on itself
// each time it is shown, and "load.load_error" when its layout cannot be
// built. Views are made with std::make_shared: their tasks and button
// handlers hold them weakly and stop once they are gone.
class BaseView : public Core::EventObject,
                 public Manager::UIManager::View,
                 public std::enable_shared_from_this<BaseView> {
public:
    // Placed under the interface layer.
    BaseView(std::string templatePath, std::string viewName);
    BaseView(std::string templatePath, std::string viewName, Engine::Transform* parent);

    virtual void Open();
    virtual void Close(bool isDestroy);
    virtual void Load();
    virtual void ActiveView();
    // Finds the children and wires the buttons once the layout is built.
    virtual void OnLoaded();
    // The layout could not be loaded; the view stays unbuilt. Runs after "load.load_error".
    virtual void OnLoadFailed();
    // Nothing bound to the view is called again, and a layout still loading is never built.
    void Destroy() override;

    bool IsOpen() const override;
    bool IsHideScene() const override { return isHideScene; }
    // Null, with a line, when the path names no child of the layout.
    Engine::Transform* GetChild(const std::string& name) const;
    bool IsDestroyed() const { return isDestroyed; }
    // What is missing and where it was looked for, once the layout could not be built; empty until then.
    const std::string& GetLoadFailure() const { return loadFailure; }
    // The view while it lives with its layout and is not destroyed; null otherwise.
    template <typename View>
    static std::shared_ptr<View> Alive(const std::weak_ptr<View>& weak) {
        std::shared_ptr<View> view = weak.lock();
        return view && !view->IsDestroyed() && view->layoutObject ? view : nullptr;
    }

    Engine::Ref<Engine::GameObject> layoutObject;
    Engine::Ref<Engine::Transform> transform;
    bool isHideScene = false;
    Engine::Ref<Engine::Transform> parent;
    std::string templatePath;
    std::string viewName;
    bool isLoad = false;
    bool isInitComplete = false;

protected:
    // The view as its own class, held weakly by its tasks and handlers.
    template <typename View>
    std::weak_ptr<View> WeakSelf() {
        return std::static_pointer_cast<View>(shared_from_this());
    }
    // A pointer or click handler that runs the action only while the view lives and keeps it alive while it runs.
    template <typename View>
    auto Handler(std::function<void(View&)> action) {
        return [weak = WeakSelf<View>(), action = std::move(action)](auto&&...) {
            if (auto view = Alive(weak)) action(*view);
        };
    }
    template <typename View>
    auto Handler(void (View::*operation)()) {
        return Handler<View>([operation](View& view) { (view.*operation)(); });
    }
    // The same, for handlers shared by several objects that tell them apart by a name.
    template <typename View>
    auto Handler(void (View::*operation)(const std::string&), std::string argument) {
        return Handler<View>([operation, argument = std::move(argument)](View& view) { (view.*operation)(argument); });
    }
    void FireEvent(const char* eventName);

private:
    void OnLoadComplete(Core::BaseEvent& evt);
    void OnLoadError(Core::BaseEvent& evt);
    void FailLoad();
    void DropLoader();

    std::shared_ptr<Core::Loader::ResourceLoader> loader;
    bool isDestroyed = false;
    std::string loadFailure;
};

}  // namespace Game::Main::View
