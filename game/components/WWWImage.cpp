/*
 * Fetches a texture in a task and shows it as a sprite at its native size. Init only stores the
 * address, image and callback, so it must come before Load, which starts the task or reports at
 * once that nothing was loaded.
 */
#include "game/components/WWWImage.h"

#include <memory>
#include <utility>

#include "engine/net/Http.h"

namespace BasicScript::Component {

void WWWImage::Init(const std::string& url, Engine::Image* img, Action action) {
    this->url = url;
    this->img = img;
    this->action = std::move(action);
}

void WWWImage::Load() {
    // Callers chain downloads on the callback, so even nothing to fetch must complete.
    if (url.empty()) {
        if (action) action(*this, false);
        return;
    }
    StartTask(Download());
}

Engine::Task WWWImage::Download() {
    bool loaded = false;
    {
        // The inner scope releases this reference to the request before the callback runs.
        std::shared_ptr<Engine::HttpTextureRequest> request = Engine::Http::GetTexture(url);
        co_await *request;
        if (request->Succeeded()) loaded = ShowPicture(request->GetTexture());
    }
    if (action) action(*this, loaded);
}

bool WWWImage::ShowPicture(const std::shared_ptr<Engine::Texture>& picture) {
    // A finished request still counts as not loaded when there is no image or no texture.
    if (!img || !picture) return false;
    Engine::PixelRect whole{0, 0, picture->width, picture->height};
    img->SetSprite(std::make_shared<Engine::Sprite>(picture->GetName(), picture, whole, Engine::Vector2{0, 0}));
    img->SetNativeSize();
    return true;
}

}  // namespace BasicScript::Component
