#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class AssetKind { Template, Texture, Sprite, SpriteList, Text, Font, Manifest };

// Something loaded out of a bundle. Assets are shared: they stay alive while
// anything holds them, also after their bundle is closed.
class Asset : public Object {
public:
    Asset(std::string name, AssetKind kind) : Object(std::move(name)), kind(kind) {}
    AssetKind GetKind() const { return kind; }

private:
    AssetKind kind;
};

// Raw bytes of a text asset (the configuration tables are text assets).
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes)
        : Asset(std::move(name), AssetKind::Text), bytes(std::move(bytes)) {}
    std::vector<uint8_t> bytes;
};

// Decoded RGBA pixels, row 0 at the top.
class Texture : public Asset {
public:
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
        : Asset(std::move(name), AssetKind::Texture), width(width), height(height), rgba(std::move(rgba)) {}
    int width;
    int height;
    std::vector<uint8_t> rgba;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A rectangle of a texture placed around a pivot; 100 pixels make one world unit.
class Sprite : public Asset {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot)
        : Asset(std::move(name), AssetKind::Sprite), texture(std::move(texture)), rect(rect), pivot(pivot) {}
    // Size in world units.
    Vector2 GetSize() const { return {rect.width / PIXELS_PER_UNIT, rect.height / PIXELS_PER_UNIT}; }

    std::shared_ptr<Texture> texture;
    PixelRect rect;
    // 0..1 of the rect, from its bottom left.
    Vector2 pivot{0.5f, 0.5f};
};

// An ordered list of sprites.
class SpriteList : public Asset {
public:
    SpriteList(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name), AssetKind::SpriteList), sprites(std::move(sprites)) {}
    std::vector<std::shared_ptr<Sprite>> sprites;
};

// A TrueType font file.
class Font : public Asset {
public:
    Font(std::string name, std::vector<uint8_t> bytes)
        : Asset(std::move(name), AssetKind::Font), bytes(std::move(bytes)) {}
    std::vector<uint8_t> bytes;
    // Tried in order for a text this font lacks glyphs for; their own fallbacks are not.
    std::vector<std::shared_ptr<Font>> fallbacks;
};

}  // namespace Engine
