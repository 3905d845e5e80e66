/*
 * Fills a text component from template fields, passing the current values as defaults, and limits
 * the missing font warning to one per component.
 */
#include "engine/ui/Text.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// Names match exactly, including case. Keep the array size equal to the number of rows: a spare
// slot would hold an empty name paired with UpperLeft.
constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> ALIGNMENTS{{
    {"upperLeft", TextAlignment::UpperLeft},
    {"upperCenter", TextAlignment::UpperCenter},
    {"upperRight", TextAlignment::UpperRight},
    {"middleLeft", TextAlignment::MiddleLeft},
    {"middleCenter", TextAlignment::MiddleCenter},
    {"middleRight", TextAlignment::MiddleRight},
    {"lowerLeft", TextAlignment::LowerLeft},
    {"lowerCenter", TextAlignment::LowerCenter},
    {"lowerRight", TextAlignment::LowerRight},
}};

TextAlignment ParseAlignment(const std::string& name, TextAlignment fallback) {
    for (const auto& [text, alignment] : ALIGNMENTS) {
        if (text == name) return alignment;
    }
    Log::Warning("text: unknown alignment \"" + name + "\"");
    return fallback;
}

}  // namespace

void Text::WarnMissingFontOnce() const {
    if (missingFontWarned) return;
    // Stays set for the component's lifetime, even if a font is given and later removed.
    missingFontWarned = true;
    Log::Warning("text " + GetGameObject()->GetName() + " has no font and is not drawn");
}

void Text::ReadFields(const TemplateFields& fields) {
    text = fields.GetString("text", text);
    if (fields.Has("font")) font = fields.GetAsset<Font>("font");
    fontSize = fields.GetInt("fontSize", fontSize);
    color = fields.GetColor("color", color);
    raycastTarget = fields.GetBool("raycastTarget", raycastTarget);
    // The check keeps an absent field from reaching the parser as an empty name and logging a
    // warning.
    if (fields.Has("alignment")) alignment = ParseAlignment(fields.GetString("alignment", ""), alignment);
}

}  // namespace Engine
