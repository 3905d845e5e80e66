/*
 * Walks the object tree and turns what is visible into draw items, in one pass for the world and a
 * separate one for the interface. Both passes leave out an inactive or dying object with its whole
 * subtree, then hand each enabled component to the record function for its type, where an empty
 * result means nothing to draw. World items are sorted by depth afterwards, while interface items
 * keep the order of the walk. Shader effects end up partly in an item's colour and grey flag and
 * partly in its geometry.
 */
#include "engine/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"

namespace Engine {

namespace {

constexpr const char* SCENE_LIGHT = "_SceneLightColor";
constexpr const char* FILL = "_Fill";

bool IsLit(const std::string& shader) {
    return shader == "Sprites/Lit" || shader == "Sprites/FillLit" || shader == "Sprites/WaterLit" ||
           shader == "Sprites/WaterFillLit";
}

bool IsFill(const std::string& shader) { return shader == "Sprites/FillLit" || shader == "Sprites/WaterFillLit"; }

bool IsGrey(const std::string& shader) { return shader == "Custom/UIGrey"; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Luminance(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

// A fill material whose value was never set counts as full. The HasFloat test is needed for that,
// as GetFloat would answer 0 and the sprite would vanish.
float ShownFraction(const Material& material) {
    if (!IsFill(material.GetShaderName()) || !material.HasFloat(FILL)) return 1;
    return std::clamp(material.GetFloat(FILL), 0.0f, 1.0f);
}

Color Greyed(Color color) {
    float level = Luminance(color);
    return {level, level, level, color.a};
}

// No shader name is both lit and grey, so at most one of the two changes applies. Only the tint is
// greyed here; the texels are left to the backend through the item's grey flag.
Color Tint(const SpriteRenderer& renderer) {
    std::string shader = renderer.GetMaterial().GetShaderName();
    Color color = renderer.GetColor();
    if (IsLit(shader)) color = Multiply(color, ShaderGlobals::GetColor(SCENE_LIGHT));
    if (IsGrey(shader)) color = Greyed(color);
    return color;
}

// Callers rely on this before they divide by the texture's size. The buffer needs four entries per
// pixel, so a 2 by 2 texture needs 16; the leading cast makes the whole product run in size_t.
bool HasPixels(const Texture* texture) {
    return texture && texture->width > 0 && texture->height > 0 &&
           texture->rgba.size() >= static_cast<size_t>(texture->width) * texture->height * 4;
}

// Looks at the component alone; whether its object is active is settled by the tree walks before
// they get here.
bool IsDrawn(const Component& component) { return component.IsEnabled() && !component.IsMarkedForDestroy(); }

// The corners must run around the outline, because the two triangles share the diagonal from
// corner 0 to corner 2. Indices count on from the vertices already in the item, so a second quad
// uses 4, 5, 6 and 4, 6, 7.
void AddQuad(DrawItem& item, const DrawVertex (&corners)[4]) {
    int first = static_cast<int>(item.vertices.size());
    item.vertices.insert(item.vertices.end(), std::begin(corners), std::end(corners));
    for (int offset : {0, 1, 2, 0, 2, 3}) item.indices.push_back(first + offset);
}

// Triangles from the centre over each pair of neighbouring outline points.
void AddFan(DrawItem& item, const DrawVertex& center, const std::vector<DrawVertex>& outline) {
    // The outline is not closed from its last point back to its first, so a partial fill keeps its
    // gap. In an empty item, three outline points give the triangles 0, 1, 2 and 0, 2, 3.
    int first = static_cast<int>(item.vertices.size());
    item.vertices.push_back(center);
    item.vertices.insert(item.vertices.end(), outline.begin(), outline.end());
    for (int i = 1; i < static_cast<int>(outline.size()); ++i)
        item.indices.insert(item.indices.end(), {first, first + i, first + i + 1});
}

// The texture coordinates of the image rectangle's bottom left and top right: the sprite's rect, or all of a
// solid image.
std::pair<Vector2, Vector2> ImageUvCorners(const Sprite* sprite) {
    // v grows downwards from the top row, so the bottom left corner has the larger v. A sprite
    // rect at y 10 with height 20 in a texture 100 high runs from v 0.3 at the bottom to 0.1 at
    // the top.
    if (!sprite) return {{0, 1}, {1, 0}};
    float textureWidth = static_cast<float>(sprite->texture->width);
    float textureHeight = static_cast<float>(sprite->texture->height);
    return {{sprite->rect.x / textureWidth, (sprite->rect.y + sprite->rect.height) / textureHeight},
            {(sprite->rect.x + sprite->rect.width) / textureWidth, sprite->rect.y / textureHeight}};
}

}  // namespace

DrawList FrameRecorder::Record(const World& world) {
    DrawList list;
    for (GameObject* root : world.Roots()) RecordTree(*root, list);
    // The camera looks along +z, so a larger z is farther away and is painted first. At equal
    // depth the later created renderer covers the earlier one, wherever the two stand in the tree.
    std::stable_sort(list.begin(), list.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.z != b.z ? a.z > b.z : a.order < b.order; });
    return list;
}

void FrameRecorder::RecordTree(const GameObject& object, DrawList& list) {
    if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
    for (const auto& component : object.Components()) {
        if (!IsDrawn(*component)) continue;
        std::optional<DrawItem> item;
        if (auto* sprite = component->As<SpriteRenderer>()) item = RecordSprite(*sprite);
        if (auto* line = component->As<LineRenderer>()) item = RecordLine(*line);
        if (auto* emitter = component->As<ParticleEmitter>()) item = RecordParticles(*emitter);
        if (item) list.push_back(std::move(*item));
    }
    for (const Transform* child : object.GetTransform()->Children()) RecordTree(*child->GetGameObject(), list);
}

// Each spark follows from the playback time and its index alone. No state is kept between frames,
// so the same time gives the same ring.
std::optional<DrawItem> FrameRecorder::RecordParticles(const ParticleEmitter& emitter) {
    if (!emitter.IsPlaying()) return std::nullopt;
    const Transform* transform = emitter.GetTransform();
    Vector3 centre = transform->GetPosition();
    Vector3 scale = transform->GetLossyScale();
    // The lower bound keeps a duration of 0 from becoming a division by zero in the age.
    float cycle = std::max(emitter.GetDuration(), PARTICLE_MIN_CYCLE);
    Color low = emitter.GetStartColorMin();
    Color high = emitter.GetStartColorMax();
    DrawItem item;
    item.color = {(low.r + high.r) / 2, (low.g + high.g) / 2, (low.b + high.b) / 2, (low.a + high.a) / 2};
    item.z = centre.z;
    item.order = emitter.GetInstanceId();
    // Sparks leave the centre in a ring, each a fixed share of the cycle behind the one before, and shrink as they go.
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        // The fraction wraps, so a spark that reaches the end starts again at the centre. With a
        // cycle of 2 and a playback time of 0.5, spark 0 has age 0.25, and spark 6 has 0.25 +
        // 0.75, which wraps to 0.
        float age = std::fmod(emitter.GetPlaybackTime() / cycle + static_cast<float>(i) / PARTICLE_COUNT, 1.0f);
        float angle = 2 * 3.14159265f * static_cast<float>(i) / PARTICLE_COUNT;
        float reach = PARTICLE_REACH * age;
        // At age 0.25 the half size is 0.08 * 0.75 / 2 = 0.03. The transform's scale stretches the
        // ring but not the sparks.
        float half = PARTICLE_SIZE * (1 - age) / 2;
        float x = centre.x + std::cos(angle) * reach * scale.x;
        float y = centre.y + std::sin(angle) * reach * scale.y;
        DrawVertex corners[4] = {{{x - half, y - half}, {0, 1}},
                                 {{x + half, y - half}, {1, 1}},
                                 {{x + half, y + half}, {1, 0}},
                                 {{x - half, y + half}, {0, 0}}};
        AddQuad(item, corners);
    }
    return item;
}

std::optional<DrawItem> FrameRecorder::RecordSprite(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.GetSprite().get();
    if (!sprite || !HasPixels(sprite->texture.get())) return {};
    const PixelRect& rect = sprite->rect;
    float shown = ShownFraction(renderer.GetMaterial());
    if (rect.width <= 0 || rect.height <= 0 || shown <= 0) return {};

    Vector2 size = sprite->GetSize();
    // The pivot is a fraction of the size and becomes the local origin: pivot 0.5 with width 2
    // spans -1 to 1.
    float left = -sprite->pivot.x * size.x;
    float right = left + size.x;
    float bottom = -sprite->pivot.y * size.y;
    float top = bottom + size.y * shown;

    float textureWidth = static_cast<float>(sprite->texture->width);
    float textureHeight = static_cast<float>(sprite->texture->height);
    float uLeft = rect.x / textureWidth;
    float uRight = (rect.x + rect.width) / textureWidth;
    float vBottom = (rect.y + rect.height) / textureHeight;
    // The texture is cut by the same fraction as the quad's height, so a partly filled sprite is
    // cropped and not squeezed. A rect covering a whole texture with fill 0.25 has v from 1 at the
    // bottom to 0.75 at the top.
    float vTop = (rect.y + rect.height * (1 - shown)) / textureHeight;

    const Transform& transform = *renderer.GetTransform();
    // Each corner goes through the transform separately, so rotation and scale shape the quad. Its
    // z is dropped; one depth, the transform's own, serves the whole item.
    auto corner = [&](float x, float y, float u, float v) {
        return DrawVertex{transform.TransformPoint({x, y, 0}).XY(), {u, v}};
    };
    DrawItem item;
    item.texture = sprite->texture;
    AddQuad(item, {corner(left, bottom, uLeft, vBottom), corner(right, bottom, uRight, vBottom),
                   corner(right, top, uRight, vTop), corner(left, top, uLeft, vTop)});
    item.color = Tint(renderer);
    item.grey = IsGrey(renderer.GetMaterial().GetShaderName());
    item.z = transform.GetPosition().z;
    item.order = renderer.GetInstanceId();
    return item;
}

DrawList FrameRecorder::RecordUi(const World& world) {
    DrawList list;
    for (const Canvas* canvas : Canvas::ActiveRootCanvases(world)) RecordUiTree(*canvas->GetGameObject(), list);
    // The record functions for images and texts leave order and z at 0, so the place in the walk
    // is written here as the paint order, across all canvases.
    for (size_t i = 0; i < list.size(); ++i) list[i].order = i;
    return list;
}

void FrameRecorder::RecordUiTree(const GameObject& object, DrawList& list) {
    if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
    for (const auto& component : object.Components()) {
        if (!IsDrawn(*component)) continue;
        std::optional<DrawItem> item;
        if (auto* image = component->As<Image>()) item = RecordImage(*image);
        if (auto* text = component->As<Text>()) item = RecordText(*text);
        if (!item) continue;
        // The clip depends on where the object sits, so it is added here; RecordImage and
        // RecordText called directly return items without one.
        item->clip = ScrollView::ClipOf(object);
        list.push_back(std::move(*item));
    }
    // Children follow their parent's own items and are therefore painted over them.
    for (const Transform* child : object.GetTransform()->Children()) RecordUiTree(*child->GetGameObject(), list);
}

std::optional<DrawItem> FrameRecorder::RecordImage(const Image& image) {
    const RectTransform* rectTransform = RectTransform::Of(*image.GetGameObject());
    const Canvas* canvas = rectTransform ? rectTransform->GetRootCanvas() : nullptr;
    const Sprite* sprite = image.GetSprite().get();
    // Having no sprite is allowed and gives a solid shape, but a sprite whose texture has no
    // pixels draws nothing.
    if (!canvas || (sprite && !HasPixels(sprite->texture.get()))) return {};
    RectTransform::Rect rect = rectTransform->GetRect();
    bool radial = image.GetFillMethod() == FillMethod::Radial360;
    // The size test also protects the divisions by width and height in the vertex lambda.
    if (rect.width <= 0 || rect.height <= 0 || (radial && image.GetFillAmount() <= 0)) return {};

    const auto uvCorners = ImageUvCorners(sprite);
    const Vector2 uvMin = uvCorners.first;
    const Vector2 uvMax = uvCorners.second;
    // Blends the texture coordinates by the point's place in the rectangle, so a fan and a full
    // quad show the same texel at the same spot. A quarter across, between u 0.5 and 0.9, gives
    // 0.6.
    auto vertex = [&](Vector2 local) {
        float across = (local.x - rect.x) / rect.width;
        float up = (local.y - rect.y) / rect.height;
        return DrawVertex{canvas->WorldToCanvasPixels(rectTransform->TransformPoint({local.x, local.y, 0})),
                          {uvMin.x + (uvMax.x - uvMin.x) * across, uvMin.y + (uvMax.y - uvMin.y) * up}};
    };

    DrawItem item;
    if (sprite) item.texture = sprite->texture;
    // A full radial image takes the plain quad below, which covers the same rectangle.
    if (radial && image.GetFillAmount() < 1) {
        std::vector<DrawVertex> outline;
        for (Vector2 point :
             RadialFill::Outline(rect, image.GetFillOrigin(), image.IsFillClockwise(), image.GetFillAmount())) {
            outline.push_back(vertex(point));
        }
        AddFan(item, vertex(rect.Center()), outline);
    } else {
        Vector2 min = rect.Min();
        Vector2 max = rect.Max();
        AddQuad(item, {vertex(min), vertex({max.x, min.y}), vertex(max), vertex({min.x, max.y})});
    }
    bool grey = IsGrey(image.GetMaterial().GetShaderName());
    Color color = grey ? Greyed(image.GetColor()) : image.GetColor();
    // Greying leaves alpha alone, so the group's alpha multiplies the image's own: 0.8 in a group
    // at 0.5 gives 0.4.
    color.a *= CanvasGroup::AlphaOf(*image.GetGameObject());
    item.color = color;
    item.grey = grey;
    return item;
}

std::optional<DrawItem> FrameRecorder::RecordText(const Text& text) {
    const RectTransform* rectTransform = RectTransform::Of(*text.GetGameObject());
    const Canvas* canvas = rectTransform ? rectTransform->GetRootCanvas() : nullptr;
    if (!canvas) return {};
    // Tested after the canvas, so a text outside any canvas does not use up its one warning.
    if (!text.GetFont()) {
        text.WarnMissingFontOnce();
        return {};
    }
    RectTransform::Rect rect = rectTransform->GetRect();
    if (rect.height <= 0) return {};
    int alignment = static_cast<int>(text.GetAlignment());
    std::shared_ptr<Texture> texture =
        TextRasterizer::Render(text.GetFont(), text.GetFontSize(), text.GetText(), static_cast<int>(rect.width),
                               static_cast<LineAlign>(alignment % 3));
    if (!texture) return {};

    // Alignments run upper, middle, lower, three columns each; whole pixels keep the glyphs sharp. Centred
    // and right-aligned lines may already come as wide as the rectangle, then the column moves nothing.
    float across = (alignment % 3) / 2.0f;
    // The inner division must stay an integer one to give the row. Alignment 5 is row 1, column 2:
    // across is 1, the right edge, and down is 0.5, the middle.
    float down = (alignment / 3) / 2.0f;
    float width = static_cast<float>(texture->width);
    float height = static_cast<float>(texture->height);
    float left = std::round(rect.x + (rect.width - width) * across);
    // Local y grows upwards, so the top is counted down from the rectangle's upper edge. With y
    // -50, height 100, a texture 40 high and down 0.5, the top is 50 - 30 = 20 and the bottom -20.
    float top = std::round(rect.y + rect.height - (rect.height - height) * down);
    auto vertex = [&](float x, float y, float u, float v) {
        return DrawVertex{canvas->WorldToCanvasPixels(rectTransform->TransformPoint({x, y, 0})), {u, v}};
    };
    DrawItem item;
    item.texture = std::move(texture);
    AddQuad(item, {vertex(left, top - height, 0, 1), vertex(left + width, top - height, 1, 1),
                   vertex(left + width, top, 1, 0), vertex(left, top, 0, 0)});
    item.color = text.GetColor();
    item.color.a *= CanvasGroup::AlphaOf(*text.GetGameObject());
    return item;
}

std::optional<DrawItem> FrameRecorder::RecordLine(const LineRenderer& renderer) {
    const std::vector<Vector3>& positions = renderer.GetPositions();
    // The whole length is needed before any quad is built, since the width at a point depends on
    // its share of the total. Length is measured in x and y only.
    float totalLength = 0;
    float zSum = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        zSum += positions[i].z;
        if (i > 0) totalLength += (positions[i].XY() - positions[i - 1].XY()).Length();
    }
    // Also catches an empty list, which would otherwise divide by zero in the average depth below.
    if (totalLength <= 0) return {};

    DrawItem item;
    item.color = LINE_COLOR;
    item.z = zSum / positions.size();
    item.order = renderer.GetInstanceId();
    // Widths 1 and 0.5 give 0.75 halfway along, so half of that, 0.375, lies on each side.
    auto halfWidthAt = [&](float distance) {
        float along = distance / totalLength;
        return (renderer.GetStartWidth() + (renderer.GetEndWidth() - renderer.GetStartWidth()) * along) / 2;
    };
    float covered = 0;
    for (size_t i = 1; i < positions.size(); ++i) {
        Vector2 from = positions[i - 1].XY();
        Vector2 to = positions[i].XY();
        float length = (to - from).Length();
        // Repeated points have no direction to take a normal from, and dividing by their length
        // would fail. Skipping them loses nothing, as they add no distance.
        if (length <= 0) continue;
        // The direction turned a quarter to the left, with length 1: a step of (3, 4) gives (-0.8,
        // 0.6).
        Vector2 normal{-(to.y - from.y) / length, (to.x - from.x) / length};
        Vector2 fromSide = normal * halfWidthAt(covered);
        Vector2 toSide = normal * halfWidthAt(covered + length);
        AddQuad(item, {{from - fromSide, {}}, {to - toSide, {}}, {to + toSide, {}}, {from + fromSide, {}}});
        // Advancing by the segment's length makes the next one start at the width this one ended
        // with.
        covered += length;
    }
    return item;
}

}  // namespace Engine
