#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiTest {

// A root canvas with a ray caster; its rectangle is the screen.
inline Engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Engine::GameObject* canvas = Engine::GameObject::Create(name, nullptr, Engine::TransformKind::Rect);
    canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    canvas->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// A rectangle with fixed centre anchors: its centre at the anchored position from the parent's centre.
inline Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchored,
                                    Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent->GetTransform(), Engine::TransformKind::Rect);
    Engine::RectTransform* rect = Engine::RectTransform::Of(*object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchored);
    return object;
}

inline Engine::Image* MakeImage(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchored,
                                Engine::Vector2 size, Engine::Color color = {}) {
    Engine::Image* image = MakeRect(name, parent, anchored, size)->AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

}  // namespace UiTest
