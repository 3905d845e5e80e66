#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace RenderTest {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

inline constexpr Rgba RED{255, 0, 0, 255};
inline constexpr Rgba GREEN{0, 255, 0, 255};
inline constexpr Rgba BLUE{0, 0, 255, 255};
inline constexpr Rgba WHITE{255, 255, 255, 255};

// A texture whose texel (column, row from the top) is painted by the function.
std::shared_ptr<Engine::Texture> PaintedTexture(int width, int height, const std::function<Rgba(int, int)>& paint);
std::shared_ptr<Engine::Texture> SolidTexture(int width, int height, Rgba color);
// The whole texture as one sprite.
std::shared_ptr<Engine::Sprite> WholeSprite(std::shared_ptr<Engine::Texture> texture,
                                            Engine::Vector2 pivot = {0.5f, 0.5f});

// A new object at the position with a renderer showing the sprite.
Engine::SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<Engine::Sprite> sprite,
                                  Engine::Vector3 position, Engine::Transform* parent = nullptr);

}  // namespace RenderTest
