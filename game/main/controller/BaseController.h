#pragma once

#include "game/core/EventObject.h"

namespace Game::Main::Controller {

// A controller binds the global events it serves once, for the whole run.
class BaseController : public Core::EventObject {
public:
    // Each controller calls it from its own constructor.
    virtual void BindGlobalEvents() {}
};

}  // namespace Game::Main::Controller
