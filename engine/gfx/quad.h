// quad.h: immediate-mode quads, the full-target passes of height maps, normal maps and the like.
//
// A quad is four vertices, drawn as the triangles (0, 1, 2) and (0, 2, 3) into the current render
// target (or the frame), inside the viewport (0, 0, width, height) in pixels, with one material and
// pass, no depth test, no blending and no face culling. Each vertex carries a position and
// three-component texture coordinates on units 0, 1 and 2 (the shader inputs a_position, a_uv0,
// a_uv1, a_uv2). The projection given to the shader (u_proj, u_mvp) is the unit orthographic one:
// x and y from 0 to 1 span the viewport. A pass whose positions are corners at -1 and +1 maps them
// itself (gl_Position = vec4(a_position.xy, 0, 1) fills the viewport).
// With no device current, or when the material's shader cannot be built, nothing is drawn.
//
// drawCoveringQuad is for a pass that writes every pixel of the current target and may read the
// target's content so far through its material (octave after octave into one height map): the
// device then draws into a spare image of the same size and swaps it in afterwards, where a plain
// quad samples a copy of the whole target taken before the draw. Both give the same pixels.
// Depends on: engine/core/math.h, material.h.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine::gfx {

class Material;

struct QuadVertex {
    Vec3 position{0, 0, 0};
    Vec3 unit0{0, 0, 0};
    Vec3 unit1{0, 0, 0};
    Vec3 unit2{0, 0, 0};
};
using QuadVertices = std::array<QuadVertex, 4>;

void drawQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices);
void drawCoveringQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices);

}  // namespace engine::gfx
