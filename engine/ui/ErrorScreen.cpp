/*
 * Keeps one sentence in static state and turns it into at most two rectangles, the background and
 * the rendered sentence over it. Show fills the state, Record reads it and Hide resets it. An
 * empty sentence is what marks the screen as not shown.
 */
#include "engine/ui/ErrorScreen.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/TextRasterizer.h"

namespace Engine {

namespace {

DrawItem Rectangle(float left, float bottom, float right, float top, Color color) {
    DrawItem item;
    // v is 1 at the bottom corners and 0 at the top ones, against the upward screen y.
    item.vertices = {
        {{left, bottom}, {0, 1}}, {{right, bottom}, {1, 1}}, {{right, top}, {1, 0}}, {{left, top}, {0, 0}}};
    item.indices = {0, 1, 2, 0, 2, 3};
    item.color = color;
    return item;
}

}  // namespace

void ErrorScreen::Show(const std::string& sentence, bool goOn) {
    Log::Error(sentence);
    if (!IsShown()) shownSentence = sentence;
    // Combined even when the sentence itself is only logged, so one false holds until Hide.
    canGoOn = canGoOn && goOn;
}

void ErrorScreen::Hide() {
    shownSentence.clear();
    canGoOn = true;
}

std::shared_ptr<Font> ErrorScreen::SystemFont() {
    // Runs on the first call only; a failed read is kept as null too, so the warning is not
    // repeated.
    static const std::shared_ptr<Font> font = [] {
        std::optional<std::vector<uint8_t>> bytes = FileSystem::ReadAll(FONT_PATH);
        if (!bytes) {
            Log::Warning(std::string("the error screen's font is missing, so its sentence is not drawn: ") + FONT_PATH);
            return std::shared_ptr<Font>();
        }
        return std::make_shared<Font>("DejaVuSans.ttf", std::move(*bytes));
    }();
    return font;
}

DrawList ErrorScreen::Record(int width, int height) {
    DrawList list;
    list.push_back(Rectangle(0, 0, static_cast<float>(width), static_cast<float>(height), BACKGROUND));
    std::shared_ptr<Texture> text =
        TextRasterizer::Render(SystemFont(), FONT_SIZE, shownSentence, width - 2 * MARGIN, LineAlign::Center);
    if (!text) return list;
    // Whole pixels keep the glyphs sharp.
    const float left = std::round((width - text->width) / 2.0f);
    // Dividing by 2.0f keeps the half for rounding: 720 high with a 31-pixel text gives 344.5, so
    // 345.
    const float bottom = std::round((height - text->height) / 2.0f);
    DrawItem sentence = Rectangle(left, bottom, left + text->width, bottom + text->height, INK);
    sentence.texture = std::move(text);
    list.push_back(std::move(sentence));
    return list;
}

}  // namespace Engine
