#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace Engine {

// The plain screen a broken install shows in place of the game: one sentence of what is missing and where
// it was looked for. The sentence is drawn with a system font, so it shows when the game's own font is what
// is missing; every renderer draws the screen as an interface list over its frame.
class ErrorScreen {
public:
    // From fonts-dejavu-core, which the set-up installs.
    static constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int FONT_SIZE = 28;
    // Pixels kept clear on the left and right of the sentence.
    static constexpr int MARGIN = 64;
    static constexpr Color BACKGROUND{0.93f, 0.91f, 0.86f, 1};
    static constexpr Color INK{0.15f, 0.15f, 0.15f, 1};

    // Logs the sentence as an error and shows it; while a sentence is shown, later ones are only logged.
    // canGoOn: the game behind the screen still works, so the player may put the screen away.
    static void Show(const std::string& sentence, bool canGoOn);
    static bool IsShown() { return !shownSentence.empty(); }
    static const std::string& GetSentence() { return shownSentence; }
    // False as soon as any sentence shown came from a failure the game cannot go on after.
    static bool CanGoOn() { return canGoOn; }
    static void Hide();

    // The background over the whole screen, then the sentence in its middle; screen pixels, origin bottom left.
    static DrawList Record(int width, int height);

private:
    // Null, with one line, when the font file cannot be read.
    static std::shared_ptr<Font> SystemFont();

    static inline std::string shownSentence;
    static inline bool canGoOn = true;
};

}  // namespace Engine
