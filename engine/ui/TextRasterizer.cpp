/*
 * Turns wrapped UTF-8 text into white RGBA textures through SDL_ttf, keeping opened fonts and
 * finished textures in one state shared by all calls. A request first settles on one font out of
 * the primary and its fallbacks, then looks for a texture made with that font and the same
 * settings, and rasterizes only on a miss. Fonts stay open until the state is destroyed, while
 * textures are limited in number and the least recently used one makes room.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/GlyphCoverage.h"

namespace Engine {

namespace {

constexpr int CHANNELS = 4;

struct OpenFont {
    // FreeType reads the glyphs from these bytes for as long as the font is open.
    std::shared_ptr<Font> asset;
    // Null when the bytes did not open; not tried again.
    TTF_Font* font = nullptr;
};

struct CachedTexture {
    std::shared_ptr<Texture> texture;
    // The value of the shared use counter at the last request; a larger number means more recent.
    uint64_t lastUse = 0;
};

// Id of the font asset drawn with, size, wrap width, line alignment, text.
using TextureKey = std::tuple<uint64_t, int, int, LineAlign, std::string>;

struct RasterizerState {
    // Runs before the members are destroyed, so the font bytes are still alive while the fonts
    // close.
    ~RasterizerState() {
        for (auto& [key, open] : fonts) {
            if (open.font) TTF_CloseFont(open.font);
        }
    }
    std::map<std::pair<uint64_t, int>, OpenFont> fonts;
    std::map<TextureKey, CachedTexture> textures;
    uint64_t uses = 0;
};

RasterizerState& State() {
    static RasterizerState state;
    return state;
}

bool InitOnce() {
    // Checked first because each TTF_Init call raises the library's own count. After a failure the
    // next request tries again.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
    return false;
}

TTF_Font* FontFor(const std::shared_ptr<Font>& asset, int size) {
    auto& fonts = State().fonts;
    // A font is opened at a fixed size, so the same asset at sizes 14 and 20 takes two entries.
    std::pair<uint64_t, int> key{asset->GetInstanceId(), size};
    if (auto found = fonts.find(key); found != fonts.end()) return found->second.font;
    SDL_RWops* bytes = SDL_RWFromConstMem(asset->bytes.data(), static_cast<int>(asset->bytes.size()));
    // The 1 hands the stream over to SDL_ttf, which closes it even when opening fails.
    TTF_Font* font = bytes ? TTF_OpenFontRW(bytes, 1, size) : nullptr;
    if (!font) Log::Warning("cannot open font " + asset->GetName() + ": " + TTF_GetError());
    // Stored even when null, so a font that fails to open is reported once per size. Holding the
    // asset keeps its bytes in memory.
    fonts[key] = {asset, font};
    return font;
}

struct ChosenFont {
    std::shared_ptr<Font> asset;
    TTF_Font* font = nullptr;
};

// Chosen anew for every call, so fallbacks attached after a text was drawn take part.
ChosenFont ChooseFont(const std::shared_ptr<Font>& primary, int size, const std::string& text) {
    std::vector<std::shared_ptr<Font>> chain{primary};
    chain.insert(chain.end(), primary->fallbacks.begin(), primary->fallbacks.end());
    std::vector<TTF_Font*> open;
    // A null fallback still takes a slot, so the chosen index fits both lists.
    for (const std::shared_ptr<Font>& asset : chain) open.push_back(asset ? FontFor(asset, size) : nullptr);
    const int chosen = GlyphCoverage::Choose(open, text);
    if (chosen < 0) return {};
    return {chain[chosen], open[chosen]};
}

int WrappedAlignOf(LineAlign align) {
    switch (align) {
        case LineAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

std::shared_ptr<Texture> ToTexture(SDL_Surface* rendered, const std::string& text) {
    // RGBA32 means the bytes lie in the order R, G, B, A on any platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * CHANNELS);
    size_t rowBytes = static_cast<size_t>(rgba->w) * CHANNELS;
    SDL_LockSurface(rgba);
    // Copied row by row because a surface row may be padded: a width of 5 takes 20 bytes from each
    // row, however large the pitch is.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&pixels[row * rowBytes], static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>("text:" + text, rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Rasterize(TTF_Font* font, const std::string& text, int wrapWidth, LineAlign align) {
    // The alignment is a setting of the font, which other requests share, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlignOf(align));
    // Drawn in white with the glyph shapes in the alpha channel, which is why the cache key needs
    // no colour.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapWidth));
    if (!rendered) return nullptr;
    std::shared_ptr<Texture> texture = ToTexture(rendered, text);
    SDL_FreeSurface(rendered);
    return texture;
}

// Scans the whole map. It must not be empty, since erase cannot take the end iterator.
void DropLeastRecentlyUsed(std::map<TextureKey, CachedTexture>& textures) {
    auto oldest = std::min_element(textures.begin(), textures.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    textures.erase(oldest);
}

}  // namespace

std::shared_ptr<Texture> TextRasterizer::Render(const std::shared_ptr<Font>& font, int size, const std::string& text,
                                                int wrapWidth, LineAlign align) {
    // The library is started last, only for a request that has something to draw.
    if (!font || text.empty() || size < 1 || wrapWidth < 1 || !InitOnce()) return nullptr;
    const ChosenFont chosen = ChooseFont(font, size, text);
    if (!chosen.font) return nullptr;
    RasterizerState& state = State();
    // Uses the chosen font, not the primary: when a newly attached fallback wins, the text gets a
    // fresh texture instead of the old one.
    TextureKey key{chosen.asset->GetInstanceId(), size, wrapWidth, align, text};
    if (auto found = state.textures.find(key); found != state.textures.end()) {
        found->second.lastUse = ++state.uses;
        return found->second.texture;
    }
    std::shared_ptr<Texture> texture = Rasterize(chosen.font, text, wrapWidth, align);
    if (!texture) return nullptr;
    // Room is made only after rasterizing succeeded, so a failure costs no cached texture. A
    // dropped texture lives on while a caller still holds it.
    if (state.textures.size() >= MAX_CACHED_TEXTURES) DropLeastRecentlyUsed(state.textures);
    state.textures[key] = {texture, ++state.uses};
    return texture;
}

size_t TextRasterizer::GetCachedTextureCount() { return State().textures.size(); }

}  // namespace Engine
