/*
 * Builds small textures, sprites and scene objects in memory, so render tests need no asset files.
 * The helpers feed each other: a painted or solid texture goes into WholeSprite, and that sprite
 * into AddSprite.
 */
#include "tests/engine/render/RenderTestScene.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace RenderTest {

std::shared_ptr<Engine::Texture> PaintedTexture(int width, int height, const std::function<Rgba(int, int)>& paint) {
    std::vector<uint8_t> rgba;
    // The outer loop runs over rows, so the bytes lie row by row with four per texel.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            Rgba color = paint(column, row);
            rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return std::make_shared<Engine::Texture>("painted", width, height, std::move(rgba));
}

std::shared_ptr<Engine::Texture> SolidTexture(int width, int height, Rgba color) {
    return PaintedTexture(width, height, [color](int, int) { return color; });
}

std::shared_ptr<Engine::Sprite> WholeSprite(std::shared_ptr<Engine::Texture> texture, Engine::Vector2 pivot) {
    // The size is read here, before the next line moves the texture away; the texture must not be
    // null.
    Engine::PixelRect rect{0, 0, texture->width, texture->height};
    return std::make_shared<Engine::Sprite>("sprite", std::move(texture), rect, pivot);
}

Engine::SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<Engine::Sprite> sprite,
                                  Engine::Vector3 position, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    // The position is local, so under a parent it is relative to that parent.
    object->GetTransform()->SetLocalPosition(position);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    return renderer;
}

}  // namespace RenderTest
