#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace BasicScript::Component {

// Downloads a picture from a web address into an interface image. Only http
// and https addresses are fetched, within the engine's download size caps.
class WWWImage : public Engine::Component {
public:
    // Called once the download has ended; loaded tells whether the picture went into the image.
    using Action = std::function<void(WWWImage& image, bool loaded)>;

    void Init(const std::string& url, Engine::Image* img, Action action);
    // An empty address fetches nothing and calls back at once, not loaded.
    void Load();

    std::string url;
    Engine::Ref<Engine::Image> img;
    Action action;

private:
    // Runs on this component, so destroying its object ends it without a callback.
    Engine::Task Download();
    bool ShowPicture(const std::shared_ptr<Engine::Texture>& picture);
};

}  // namespace BasicScript::Component
