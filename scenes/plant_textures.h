// plant_textures.h: the pictures of the plant's instrument panel, drawn in code when the scene is
// built: the gauge dial and round shapes for lamps and knobs.
//
// The dial matches the needles of the plant component: a needle at rest points up, a positive
// angle turns it anticlockwise, a reading of 0 lies at 114 degrees and the limit at -110. Its scale
// has a mark every tenth of the limit and a band that is green up to 70 %, amber to 85 % and red
// beyond, where the warning light and the alarm come on.
// Depends on: engine/gfx/texture.h, engine/gfx/resource_holder.h.
#pragma once

namespace engine::gfx {
class ResourceHolder;
class Texture;
}  // namespace engine::gfx

namespace scenes {

class PlantTextures {
public:
    explicit PlantTextures(engine::gfx::ResourceHolder& resources);

    const engine::gfx::Texture& dial() const { return *m_dial; }
    // A white disc with a soft edge, tinted by the image's colour.
    const engine::gfx::Texture& disc() const { return *m_disc; }
    // A white glow, opaque in the middle and fading out to the edge.
    const engine::gfx::Texture& glow() const { return *m_glow; }

    // The dial angle in degrees (from straight up, anticlockwise) of a reading at `fraction` of
    // the limit, as the needles have it.
    static float needleAngle(float fraction) { return fraction * -224 + 114; }

private:
    engine::gfx::Texture *m_dial, *m_disc, *m_glow;
};

}  // namespace scenes
