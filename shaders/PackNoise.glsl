// PackNoise: packs a patch's heights into the P x P 8-bit read-back target.
//
// Pixel (column j, row i counted from the target's bottom row, which is read back first) takes
// the height of patch vertex row i, column j: the point j / (P - 1) of the way along the node's top
// edge and i / (P - 1) of the way down from it, sampled from the bordered height map "_hmap"
// (planet/terrain/patch_maps.h: texel 1 is the node's left or bottom edge, the top row the border
// beyond its top edge). The height h becomes N = (h + 1) * 8355840, clamped to 24 bits, written as
// red (high byte), green and blue; see planet/terrain/height_packing.h for the decoding.
#include "planet_quad.inc"

#ifdef FRAGMENT
uniform sampler2D _hmap;
uniform vec2 u_viewportSize;
void main() {
    vec2 along = floor(gl_FragCoord.xy) / max(u_viewportSize - 1.0, vec2(1.0));
    vec2 size = vec2(textureSize(_hmap, 0));
    vec2 texel = vec2(1.5) + vec2(along.x, 1.0 - along.y) * (size - 3.0);
    float h = texture(_hmap, texel / size).a;
    float n = clamp(floor((h + 1.0) * 8355840.0 + 0.5), 0.0, 16777215.0);
    float red = floor(n / 65536.0);
    n -= red * 65536.0;
    float green = floor(n / 256.0);
    float blue = n - green * 256.0;
    o_color = vec4(red, green, blue, 255.0) / 255.0;
}
#endif
