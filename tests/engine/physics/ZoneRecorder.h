#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine::PhysicsTest {

using Lines = std::vector<std::string>;

inline std::string NameOf(const BoxCollider2D* collider) {
    return collider ? collider->GetGameObject()->GetName() : "(gone)";
}

// Writes "<its object> enter|exit <the other collider's object>" for every contact it hears, then
// runs the test's reaction, if any.
class ZoneRecorder : public Component {
public:
    explicit ZoneRecorder(Lines* journal) : journal(journal) {}

    void OnZoneEnter(BoxCollider2D* other) override { Hear("enter", other, onEnter); }
    void OnZoneExit(BoxCollider2D* other) override { Hear("exit", other, onExit); }

    std::function<void(BoxCollider2D*)> onEnter;
    std::function<void(BoxCollider2D*)> onExit;

private:
    void Hear(const char* what, BoxCollider2D* other, const std::function<void(BoxCollider2D*)>& reaction) {
        journal->push_back(GetGameObject()->GetName() + " " + what + " " + NameOf(other));
        // A copy, since the reaction may destroy this recorder.
        if (auto react = reaction) react(other);
    }

    Lines* journal;
};

}  // namespace Engine::PhysicsTest
