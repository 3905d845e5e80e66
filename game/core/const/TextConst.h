#pragma once

#include <string>

namespace Game::Const {

// The age gate's two lines in the device language.
class TextConst {
public:
    // The age gate's title.
    static inline std::string TEXT_3;
    // The age gate's note under the keypad.
    static inline std::string TEXT_4;

    // Fills both texts for the current system language; unlisted languages get English.
    static void InitLanguage();
};

}  // namespace Game::Const
