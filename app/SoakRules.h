#pragma once

#include <string>

// What must hold in the running game whatever the fingers do. Each rule is a function that gives what it found
// broken, or an empty text when it holds.
class SoakRules {
public:
    // After every frame: "rule: what broke" of the first rule that does not hold; empty when all hold.
    static std::string FirstBroken();
    // Once a place has been left and saved: the archive file loads and holds the place as memory does; empty
    // when it does.
    static std::string BrokenArchive(int mapId);
};
