#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// Where the text block sits in its rectangle; the column also aligns each wrapped line.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A UTF-8 text drawn with a TrueType font over its object's rectangle,
// wrapped to the rectangle's width.
class Text : public Component {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value) { font = std::move(value); }
    // In pixels.
    int GetFontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    TextAlignment GetAlignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // Logs the first time only: a text without a font draws nothing, every frame.
    void WarnMissingFontOnce() const;

    // "text", "font": {"asset": ...}, "fontSize", "color": [r, g, b, a], "raycastTarget", "alignment":
    // "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight", "lowerLeft",
    // "lowerCenter" or "lowerRight".
    void ReadFields(const TemplateFields& fields) override;

private:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    Color color;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool raycastTarget = false;
    mutable bool missingFontWarned = false;
};

}  // namespace Engine
