#pragma once

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/BaseEvent.h"
#include "game/core/EventObject.h"

namespace Game::Core::Loader {
class ResourceLoader;
}

namespace Game::Main::View {

// Loads one layout template, builds it and announces on itself whether it
// was placed: "load.load_complete", or "load.load_error" when the template
// cannot be loaded or lacks what the layout must have.
class LayoutLoader : public Core::EventObject {
public:
    void Destroy() override;
    // What is missing and where it was looked for, once "load.load_error" was announced; empty until then.
    const std::string& GetFailure() const { return failure; }

protected:
    // what names the layout at the start of a sentence.
    void LoadLayout(const std::string& bundlePath, const std::string& assetName, const std::string& what);
    // False when the instance lacks what the layout must have; the instance is then dropped.
    virtual bool PlaceLayout(Engine::GameObject& instance) = 0;

private:
    void OnLoadComplete(Core::BaseEvent& evt);
    void OnLoadError(Core::BaseEvent& evt);
    bool BuildLayout();
    void DropLoader();
    void Fail();
    void FireEvent(const char* eventName);

    std::shared_ptr<Core::Loader::ResourceLoader> loader;
    std::string layoutName;
    std::string layoutPath;
    std::string failure;
};

}  // namespace Game::Main::View
