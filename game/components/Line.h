#pragma once

#include <map>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

// A line drawn between two objects, such as a cord. While either end is
// missing the line stays where it was last drawn.
class Line : public Engine::Component {
public:
    static constexpr float WIDTH = 0.04f;

    void OnStart() override;
    void Tick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;
    void RemapReferences(const std::map<const Engine::GameObject*, Engine::GameObject*>& copies) override;

    Engine::Ref<Engine::Transform> point1;
    Engine::Ref<Engine::Transform> point2;
    Engine::Ref<Engine::LineRenderer> line;
};

}  // namespace BasicScript::Component
