#pragma once

#include <optional>

#include "engine/render/DrawList.h"

namespace Engine {

class GameObject;
class Image;
class LineRenderer;
class ParticleEmitter;
class SpriteRenderer;
class Text;
class World;

// Turns the world's active, enabled sprite and line renderers and playing particle emitters into a draw
// list, far first. The shaders are approximated here, once for every backend:
// - "Sprites/Lit" and its fill and water variants multiply the colour by the
//   global "_SceneLightColor";
// - the fill variants ("Sprites/FillLit", "Sprites/WaterFillLit") show only
//   the bottom part of the sprite: the material float "_Fill" (clamped to
//   0..1, 1 when never set) is the shown fraction of the sprite rect's
//   height, so 0.25 keeps the lowest quarter and 0 draws nothing;
// - "Custom/UIGrey" draws the texture's luminance, tinted by the colour's.
class FrameRecorder {
public:
    // Cords and other lines have no colour of their own.
    static constexpr Color LINE_COLOR{0.2f, 0.2f, 0.2f, 1};
    static constexpr int PARTICLE_COUNT = 8;
    // World units: how far a spark travels in one cycle and its size when it starts.
    static constexpr float PARTICLE_REACH = 0.6f;
    static constexpr float PARTICLE_SIZE = 0.08f;
    static constexpr float PARTICLE_MIN_CYCLE = 0.1f;

    static DrawList Record(const World& world);

    // Null when the renderer has nothing to show (no sprite, empty rect, nothing left after the fill).
    static std::optional<DrawItem> RecordSprite(const SpriteRenderer& renderer);
    // Null when the line has fewer than two distinct positions.
    static std::optional<DrawItem> RecordLine(const LineRenderer& renderer);
    // A simple ring of sparks in the middle of the start colours while the emitter plays; null when stopped.
    static std::optional<DrawItem> RecordParticles(const ParticleEmitter& emitter);

    // The interface, drawn after the world: the images and texts under active root canvases, lowest
    // sorting order first, each canvas in hierarchy order. Positions are screen pixels, origin bottom
    // left. Canvas group alphas multiply the images' and texts' colours. Items inside scroll view
    // viewports carry the viewports' clip.
    static DrawList RecordUi(const World& world);
    // Null when the image shows nothing (empty rectangle, zero fill, sprite without pixels, no canvas).
    static std::optional<DrawItem> RecordImage(const Image& image);
    // The text's texture placed in its rectangle by the alignment, tinted by its colour. Null when
    // it shows nothing (no canvas, no font, empty text or rectangle); without a font it warns once.
    static std::optional<DrawItem> RecordText(const Text& text);

private:
    static void RecordTree(const GameObject& object, DrawList& list);
    static void RecordUiTree(const GameObject& object, DrawList& list);
};

}  // namespace Engine
