/*
 * Sizes an image's rectangle to its sprite and reads its settings from template fields. A fill
 * method, fill origin or shader name that is not known logs a warning and leaves the earlier
 * setting in place.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

FillMethod ParseFillMethod(const std::string& name, FillMethod fallback) {
    if (name == "none") return FillMethod::None;
    if (name == "radial360") return FillMethod::Radial360;
    Log::Warning("image: unknown fill method \"" + name + "\"");
    return fallback;
}

FillOrigin ParseFillOrigin(const std::string& name, FillOrigin fallback) {
    if (name == "bottom") return FillOrigin::Bottom;
    if (name == "right") return FillOrigin::Right;
    if (name == "top") return FillOrigin::Top;
    if (name == "left") return FillOrigin::Left;
    Log::Warning("image: unknown fill origin \"" + name + "\"");
    return fallback;
}

}  // namespace

// Values outside the range are pulled to its ends: 1.5 becomes 1 and -0.2 becomes 0. ReadFields
// goes through here as well, so template values obey the same range.
void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rect = RectTransform::Of(*GetGameObject());
    if (!sprite || !rect) return;
    // With both anchors at one point the rectangle no longer stretches with its parent, so the
    // size delta alone sets its size.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({static_cast<float>(sprite->rect.width), static_cast<float>(sprite->rect.height)});
}

void Image::ReadFields(const TemplateFields& fields) {
    if (fields.Has("sprite")) sprite = fields.GetAsset<Sprite>("sprite");
    color = fields.GetColor("color", color);
    raycastTarget = fields.GetBool("raycastTarget", raycastTarget);
    // Without the Has test an absent field would reach the parser as an empty name, which matches
    // nothing and would log a warning.
    if (fields.Has("fillMethod")) fillMethod = ParseFillMethod(fields.GetString("fillMethod", ""), fillMethod);
    SetFillAmount(fields.GetFloat("fillAmount", fillAmount));
    fillClockwise = fields.GetBool("fillClockwise", fillClockwise);
    if (fields.Has("fillOrigin")) fillOrigin = ParseFillOrigin(fields.GetString("fillOrigin", ""), fillOrigin);
    // The shader is read last because this part returns early; a field read below it would be
    // skipped whenever the shader is absent or unknown.
    if (!fields.Has("shader")) return;
    std::string shaderName = fields.GetString("shader", "");
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Warning("image: unknown shader \"" + shaderName + "\"");
        return;
    }
    material.SetShader(std::move(shader));
}

}  // namespace Engine
