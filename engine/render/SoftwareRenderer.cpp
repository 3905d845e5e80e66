/*
 * Rasterises draw lists on the CPU into a byte buffer. Render sizes and clears the frame, then
 * DrawItems splits each item into triangles, DrawTriangle finds the pixels they cover, Shade
 * computes a colour for each and Blend mixes it into the buffer. RenderUi reuses the size and
 * pixels left by Render, so it has to come after it. GetPixel and SavePng read the result.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int CHANNELS = 4;

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the edge p lies.
// For a (0, 0), b (4, 0) and p (0, 4) it is 16, twice the area of 8.
float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// A pixel centre exactly on the edge two triangles share must be drawn once: the
// edge runs opposite ways in the two, and only one of the directions owns it.
bool OwnsEdge(Vector2 a, Vector2 b) { return a.y != b.y ? b.y < a.y : b.x > a.x; }

bool Covers(float weight, Vector2 a, Vector2 b) { return weight > 0 || (weight == 0 && OwnsEdge(a, b)); }

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

float ToUnit(uint8_t value) { return value / 255.0f; }

// Inclusive pixel columns and rows, rows from the top.
struct PixelBox {
    int minX;
    int maxX;
    int minY;
    int maxY;
};

// The frame's pixels the triangle's bounding box touches.
PixelBox Covered(Vector2 a, Vector2 b, Vector2 c, int width, int height) {
    // Limits the box to the frame, so Blend cannot write outside the buffer. A triangle fully
    // outside gives a minimum above the maximum and the pixel loops do not run: at x 120 to 130 in
    // a frame 100 wide, the columns go from 120 to 99.
    return {std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x})))),
            std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})))),
            std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y})))),
            std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))))};
}

int RoundToPixel(float value) { return static_cast<int>(std::lround(value)); }

// Clip edges round to the nearest pixel border, the way the SDL renderer's clip rectangle does.
PixelBox Clipped(PixelBox box, const ScreenRect& clip, int height) {
    // The upper borders are exclusive, so 1 is taken off for the inclusive box: a clip from x 10
    // to 20 keeps columns 10 to 19. An empty clip ends up with its maximum below its minimum and
    // draws nothing.
    return {std::max(box.minX, RoundToPixel(clip.min.x)), std::min(box.maxX, RoundToPixel(clip.max.x) - 1),
            std::max(box.minY, RoundToPixel(height - clip.max.y)),
            std::min(box.maxY, RoundToPixel(height - clip.min.y) - 1)};
}

}  // namespace

void SoftwareRenderer::Render(const DrawList& list, const ViewRect& view, Color background) {
    width = std::max(view.screenWidth, 0);
    height = std::max(view.screenHeight, 0);
    // The cast comes before the multiplication so that the byte count is computed in size_t rather
    // than int.
    pixels.assign(static_cast<size_t>(width) * height * CHANNELS, 0);
    for (size_t i = 0; i < pixels.size(); i += CHANNELS) {
        pixels[i] = ToByte(background.r);
        pixels[i + 1] = ToByte(background.g);
        pixels[i + 2] = ToByte(background.b);
        pixels[i + 3] = ToByte(background.a);
    }
    DrawItems(list, [&view](Vector2 world) { return view.ToPixel(world); });
}

void SoftwareRenderer::RenderUi(const DrawList& ui) {
    float bottom = static_cast<float>(height);
    DrawItems(ui, [bottom](Vector2 screen) { return Vector2{screen.x, bottom - screen.y}; });
}

void SoftwareRenderer::DrawItems(const DrawList& list, const std::function<Vector2(Vector2)>& toPixel) {
    for (const DrawItem& item : list) {
        // Three indices make one triangle; one or two left over at the end are ignored.
        for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
            auto corner = [&](size_t at) {
                const DrawVertex& vertex = item.vertices[item.indices[at]];
                return ScreenVertex{toPixel(vertex.position), vertex.uv};
            };
            DrawTriangle(item, corner(i), corner(i + 1), corner(i + 2));
        }
    }
}

void SoftwareRenderer::DrawTriangle(const DrawItem& item, ScreenVertex a, ScreenVertex b, ScreenVertex c) {
    float area = Edge(a.position, b.position, c.position);
    // A triangle without area covers nothing, and the interpolation below divides by the area.
    if (area == 0) return;
    // Swapping two corners reverses the winding, so triangles of either direction are drawn and
    // inner points get positive weights. Each corner's uv moves with it.
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    PixelBox box = Covered(a.position, b.position, c.position, width, height);
    if (item.clip) box = Clipped(box, *item.clip, height);
    for (int y = box.minY; y <= box.maxY; ++y) {
        for (int x = box.minX; x <= box.maxX; ++x) {
            Vector2 centre{x + 0.5f, y + 0.5f};
            // Each weight belongs to the corner opposite its edge. Inside the triangle the three
            // add up to the area, so dividing by it gives shares that sum to 1; at corner a,
            // weightA is the whole area and the uv is exactly a's.
            float weightA = Edge(b.position, c.position, centre);
            float weightB = Edge(c.position, a.position, centre);
            float weightC = Edge(a.position, b.position, centre);
            if (!Covers(weightA, b.position, c.position) || !Covers(weightB, c.position, a.position) ||
                !Covers(weightC, a.position, b.position)) {
                continue;
            }
            Vector2 uv = (a.uv * weightA + b.uv * weightB + c.uv * weightC) * (1 / area);
            Blend(x, y, Shade(item, uv));
        }
    }
}

Color SoftwareRenderer::Shade(const DrawItem& item, Vector2 uv) const {
    // Without a texture the default Color stands in as the texel and is tinted like any other.
    Color texel;
    if (const Texture* texture = item.texture.get()) {
        // A uv of exactly 1 on a texture 16 wide gives column 16, which is clamped to 15. Values
        // further outside repeat the border texel.
        int column = std::clamp(static_cast<int>(std::floor(uv.x * texture->width)), 0, texture->width - 1);
        int row = std::clamp(static_cast<int>(std::floor(uv.y * texture->height)), 0, texture->height - 1);
        const uint8_t* source = &texture->rgba[(static_cast<size_t>(row) * texture->width + column) * CHANNELS];
        texel = {ToUnit(source[0]), ToUnit(source[1]), ToUnit(source[2]), ToUnit(source[3])};
    }
    if (item.grey) {
        // Uses the same weights as the SDL renderer's greyed copy. Greying comes before the tint,
        // so a coloured tint still shows.
        float level = 0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b;
        texel = {level, level, level, texel.a};
    }
    return {texel.r * item.color.r, texel.g * item.color.g, texel.b * item.color.b, texel.a * item.color.a};
}

void SoftwareRenderer::Blend(int x, int y, Color source) {
    uint8_t* target = &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS];
    float alpha = std::clamp(source.a, 0.0f, 1.0f);
    // The source colour is not premultiplied, so it is scaled by its alpha here. Alpha 0 leaves
    // the pixel's colour as it was and alpha 1 replaces it.
    auto mix = [alpha](float over, uint8_t under) { return ToByte(over * alpha + ToUnit(under) * (1 - alpha)); };
    target[0] = mix(source.r, target[0]);
    target[1] = mix(source.g, target[1]);
    target[2] = mix(source.b, target[2]);
    // Alpha accumulates instead of being mixed like a colour: 0.5 over an opaque pixel stays
    // opaque, and 0.5 over a clear one gives 0.5.
    target[3] = ToByte(alpha + ToUnit(target[3]) * (1 - alpha));
}

SoftwareRenderer::Pixel SoftwareRenderer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* source = &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS];
    return {source[0], source[1], source[2], source[3]};
}

bool SoftwareRenderer::SavePng(const std::string& path) const {
    // SDL only reads the pixels for saving; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                              width * CHANNELS, SDL_PIXELFORMAT_RGBA32);
    // A null surface skips the save, so both kinds of failure reach the same log line.
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("cannot save the frame to " + path + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace Engine
