#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/ViewRect.h"

namespace Engine {

// Draws a draw list into RGBA pixels without a window: textured triangles,
// nearest texel, alpha blended in list order. Tests and the headless tour
// look at the frame through it.
class SoftwareRenderer {
public:
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;
        friend bool operator==(Pixel, Pixel) = default;
    };

    // Sizes the frame to the view's screen, fills it with the background and draws the list.
    void Render(const DrawList& list, const ViewRect& view, Color background);
    // Over the rendered frame: an interface list, positions and clips in screen pixels from the bottom left.
    void RenderUi(const DrawList& ui);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // Row 0 at the top; outside the frame: a clear pixel.
    Pixel GetPixel(int x, int y) const;
    // RGBA bytes, row 0 at the top.
    const std::vector<uint8_t>& Pixels() const { return pixels; }

    // False, with a log line, when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    struct ScreenVertex {
        Vector2 position;
        Vector2 uv;
    };

    void DrawItems(const DrawList& list, const std::function<Vector2(Vector2)>& toPixel);
    void DrawTriangle(const DrawItem& item, ScreenVertex a, ScreenVertex b, ScreenVertex c);
    Color Shade(const DrawItem& item, Vector2 uv) const;
    void Blend(int x, int y, Color source);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace Engine
