#pragma once

#include "engine/scene/Component.h"

namespace BasicScript::Component {

// Spins its object about z for ever, clockwise when isLeft.
class RotateObject : public Engine::Component {
public:
    void LateTick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    float curRoration = 0;
    bool isLeft = false;
    float speed = 5;
};

}  // namespace BasicScript::Component
