/*
 * Turns draw items into SDL geometry calls. Draw and DrawUi differ only in how they map a position
 * to a pixel; both hand that mapping to DrawItems, which sets the clip, finds the texture and
 * submits the triangles item by item. Two pieces of state last between calls: the texture cache
 * and the clip last given to SDL.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int CHANNELS = 4;

// Adding 0.5 before the truncating cast rounds to the nearest byte: 0.5 becomes 127.5, then 128.
Uint8 ToByte(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

int RoundToPixel(float value) { return static_cast<int>(std::lround(value)); }

std::vector<uint8_t> GreyPixels(const Texture& asset) {
    // Works on a copy, so the asset keeps its colours for items drawn without grey. Alpha bytes
    // are left as they are.
    std::vector<uint8_t> grey = asset.rgba;
    for (size_t i = 0; i + 3 < grey.size(); i += CHANNELS) {
        float level = 0.299f * grey[i] + 0.587f * grey[i + 1] + 0.114f * grey[i + 2];
        uint8_t byte = static_cast<uint8_t>(std::min(level + 0.5f, 255.0f));
        grey[i] = grey[i + 1] = grey[i + 2] = byte;
    }
    return grey;
}

}  // namespace

// Destroys the uploaded textures but not the SDL renderer, which is not owned here. SDL frees a
// renderer's textures along with it, so this object has to go first.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, cached] : cache) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    }
}

void SdlRenderer::Draw(const DrawList& list, const ViewRect& view) {
    auto toPixel = [&view](Vector2 world) { return view.ToPixel(world); };
    DrawItems(list, toPixel, view.screenHeight);
}

void SdlRenderer::DrawUi(const DrawList& ui, int screenHeight) {
    float bottom = static_cast<float>(screenHeight);
    auto toPixel = [bottom](Vector2 screen) { return Vector2{screen.x, bottom - screen.y}; };
    DrawItems(ui, toPixel, screenHeight);
}

SDL_Rect SdlRenderer::ToSdlClip(const ScreenRect& clip, int screenHeight) {
    // Rounds the edges rather than the size, so two clips that share an edge meet without a gap or
    // overlap. On a 720 pixel high screen, a clip from (10, 20) to (110, 70) becomes x 10, y 650,
    // width 100, height 50.
    int left = RoundToPixel(clip.min.x);
    int top = RoundToPixel(screenHeight - clip.max.y);
    int right = RoundToPixel(clip.max.x);
    int bottom = RoundToPixel(screenHeight - clip.min.y);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void SdlRenderer::DrawItems(const DrawList& list, const std::function<Vector2(Vector2)>& toPixel, int screenHeight) {
    DropDeadTextures();
    // Applies to items without a texture; textured geometry uses the blend mode set on the texture
    // in Upload.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    for (const DrawItem& item : list) {
        if (!ApplyClip(item.clip, screenHeight)) continue;
        SDL_Texture* texture = item.texture ? TextureFor(item) : nullptr;
        // Passing a null texture on would draw the item as a plain coloured shape, so a failed
        // upload skips it instead.
        if (item.texture && !texture) continue;
        SDL_Color color{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
        vertices.clear();
        for (const DrawVertex& vertex : item.vertices) {
            Vector2 pixel = toPixel(vertex.position);
            vertices.push_back({{pixel.x, pixel.y}, color, {vertex.uv.x, vertex.uv.y}});
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), item.indices.data(),
                           static_cast<int>(item.indices.size()));
    }
    // Lifts the last item's clip so that it does not cut off whatever is drawn to the target next.
    ApplyClip(std::nullopt, screenHeight);
}

bool SdlRenderer::ApplyClip(const std::optional<ScreenRect>& clip, int screenHeight) {
    std::optional<SDL_Rect> wanted;
    if (clip) wanted = ToSdlClip(*clip, screenHeight);
    // Nothing shows through an empty clip, so the item is not sent at all.
    if (wanted && (wanted->w == 0 || wanted->h == 0)) return false;
    // SDL is called only when the clip changes. This relies on the renderer's clip rectangle being
    // changed nowhere else between calls.
    bool same = wanted.has_value() == appliedClip.has_value() &&
                (!wanted || SDL_RectEquals(&*wanted, &*appliedClip) == SDL_TRUE);
    if (!same) SDL_RenderSetClipRect(renderer, wanted ? &*wanted : nullptr);
    appliedClip = wanted;
    return true;
}

void SdlRenderer::DropDeadTextures() {
    for (auto entry = cache.begin(); entry != cache.end();) {
        // The cache holds weak pointers, so it does not keep an asset alive; an expired one marks
        // a texture to destroy.
        if (!entry->second.asset.expired()) {
            ++entry;
            continue;
        }
        if (entry->second.texture) SDL_DestroyTexture(entry->second.texture);
        entry = cache.erase(entry);
    }
}

SDL_Texture* SdlRenderer::TextureFor(const DrawItem& item) {
    CacheKey key{item.texture->GetInstanceId(), item.grey};
    auto found = cache.find(key);
    if (found != cache.end()) return found->second.texture;
    SDL_Texture* texture = Upload(*item.texture, item.grey);
    cache[key] = {item.texture, texture};
    return texture;
}

SDL_Texture* SdlRenderer::Upload(const Texture& asset, bool grey) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, asset.width, asset.height);
    if (!texture) {
        Log::Error("cannot upload texture " + asset.GetName() + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> greyed = grey ? GreyPixels(asset) : std::vector<uint8_t>();
    const std::vector<uint8_t>& rgba = grey ? greyed : asset.rgba;
    // The pitch is the byte length of one row, so rows must be tightly packed: a 16 pixel wide
    // texture has 64 bytes per row.
    SDL_UpdateTexture(texture, nullptr, rgba.data(), asset.width * CHANNELS);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Nearest sampling keeps hard texel edges and matches the texel choice in
    // SoftwareRenderer::Shade.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace Engine
