#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int CHANNELS = 4;

Uint8 ToByte(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

std::vector<uint8_t> GreyPixels(const Texture& asset) {
    std::vector<uint8_t> grey = asset.rgba;
    for (size_t i = 0; i + 3 < grey.size(); i += CHANNELS) {
        float level = 0.299f * grey[i] + 0.587f * grey[i + 1] + 0.114f * grey[i + 2];
        uint8_t byte = static_cast<uint8_t>(std::min(level + 0.5f, 255.0f));
        grey[i] = grey[i + 1] = grey[i + 2] = byte;
    }
    return grey;
}

}  // namespace

SdlRenderer::~SdlRenderer() {
    for (auto& [key, cached] : cache) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    }
}

void SdlRenderer::Draw(const DrawList& list, const ViewRect& view) {
    DrawItems(list, [&view](Vector2 world) { return view.ToPixel(world); });
}

void SdlRenderer::DrawUi(const DrawList& ui, int screenHeight) {
    float bottom = static_cast<float>(screenHeight);
    DrawItems(ui, [bottom](Vector2 screen) { return Vector2{screen.x, bottom - screen.y}; });
}

void SdlRenderer::DrawItems(const DrawList& list, const std::function<Vector2(Vector2)>& toPixel) {
    DropDeadTextures();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    for (const DrawItem& item : list) {
        SDL_Texture* texture = item.texture ? TextureFor(item) : nullptr;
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
}

void SdlRenderer::DropDeadTextures() {
    for (auto entry = cache.begin(); entry != cache.end();) {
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
    SDL_UpdateTexture(texture, nullptr, rgba.data(), asset.width * CHANNELS);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace Engine
