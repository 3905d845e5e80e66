#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/ViewRect.h"

namespace Engine {

// Draws a draw list through an SDL renderer with SDL_RenderGeometry. Each
// texture asset is uploaded once (a second, greyed copy when a grey shader
// asks for one) and released once the asset is gone.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Over what the target already shows, in list order.
    void Draw(const DrawList& list, const ViewRect& view);
    // Over what the target shows: an interface list, positions and clips in screen pixels from the bottom left.
    void DrawUi(const DrawList& ui, int screenHeight);

    // A clip from screen pixels (origin bottom left) to SDL's clip rectangle (origin top left), its edges
    // rounded to the nearest pixel border.
    static SDL_Rect ToSdlClip(const ScreenRect& clip, int screenHeight);

    size_t GetCachedTextureCount() const { return cache.size(); }

private:
    struct CachedTexture {
        std::weak_ptr<Texture> asset;
        // Null when the upload failed; not tried again.
        SDL_Texture* texture = nullptr;
    };
    // The texture asset's instance id (never reused) and whether it is the greyed copy.
    using CacheKey = std::pair<uint64_t, bool>;

    void DrawItems(const DrawList& list, const std::function<Vector2(Vector2)>& toPixel, int screenHeight);
    // False when the clip lets nothing through; the target's clip then stays as it was.
    bool ApplyClip(const std::optional<ScreenRect>& clip, int screenHeight);
    void DropDeadTextures();
    SDL_Texture* TextureFor(const DrawItem& item);
    SDL_Texture* Upload(const Texture& asset, bool grey);

    SDL_Renderer* renderer;
    // The target's clip rectangle as last set; none when unclipped.
    std::optional<SDL_Rect> appliedClip;
    std::map<CacheKey, CachedTexture> cache;
};

}  // namespace Engine
