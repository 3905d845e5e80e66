#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class FillMethod { None, Radial360 };
// Where a radial fill starts: the middle of that edge.
enum class FillOrigin { Bottom, Right, Top, Left };

// Shows a sprite stretched over its object's rectangle (a solid rectangle
// without a sprite), optionally only a radial share of it, and is what the
// graphic ray caster hits when it is a raycast target.
class Image : public Component {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    // 0..1 of the full turn.
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    bool IsFillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value) { fillOrigin = value; }

    // Sizes the rectangle to the sprite's pixel size; nothing without a sprite or a rectangle.
    void SetNativeSize();

    // "sprite": {"asset": ...}, "color": [r, g, b, a], "raycastTarget", "shader", "fillMethod": "none" or
    // "radial360", "fillAmount", "fillClockwise", "fillOrigin": "bottom", "right", "top" or "left".
    void ReadFields(const TemplateFields& fields) override;

private:
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool raycastTarget = true;
    Material material;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillClockwise = true;
    FillOrigin fillOrigin = FillOrigin::Bottom;
};

}  // namespace Engine
