// GenNormal: a patch's normal map from its bordered height map, and in the same draw the heights
// of the patch's vertices packed for the read-back into the second image ("o_second").
//
// Texel (x, y) of the normal map is the node's point (x / n, y / n) (planet/terrain/patch_maps.h);
// the height map "_hmap" (one 32-bit float a texel, read in alpha) holds it at texel (x + 1, y + 1) with
// its four neighbours around it, the border included, so every texel takes central differences.
// Writes the unit normal in the planet's frame into rgb and the height into alpha.
//
// The normal is that of the shading surface: the point's direction times "_planetRadius" plus
// "_reliefScale" times its height ("_reliefScale" is the planet's height scale over its normal
// multiplier, so a multiplier above 1 flattens the shading). The four neighbours are placed on
// that surface and the normal is the cross product of the two chords through the point. The chords
// are built from the small offsets between the points ("_texelX", "_texelY": one texel along the
// map's x and y on the cube face, from "_origin", the face point of texel (0, 0)), never as the
// difference of two positions of the planet's size, whose rounding near the ground would be as
// large as the chords themselves. On an edge of the node that is also a cube edge ("_cubeEdges":
// left, right, bottom, top), the step beyond goes down the next face instead, as the height passes
// folded it; at a cube corner both steps beyond land on the same point, and the three faces meeting
// there use the same three points.
//
// The packed heights: pixel (column j, row i counted from the bottom row, which is read back
// first) of the "_packSize" x "_packSize" corner of the second image takes the height of patch
// vertex row i, column j: the point j / (P - 1) of the way along the node's top edge and
// i / (P - 1) of the way down from it, sampled (with the map's filtering) from "_hmap", whose texel
// 1 is the node's left or bottom edge and whose top row is the border beyond its top edge. The
// height h becomes N = (h + 1) * 8355840, clamped to 24 bits, written as red (high byte), green
// and blue; see planet/terrain/height_packing.h for the decoding. The rest of the second image is
// written with zeros.
#include "planet_quad.inc"

#ifdef FRAGMENT
uniform sampler2D _hmap;
uniform vec3 _origin;
uniform vec3 _texelX;
uniform vec3 _texelY;
uniform vec3 _faceUp;
uniform vec4 _cubeEdges;
uniform float _planetRadius = 64.0;
uniform float _reliefScale = 0.0625;
uniform float _packSize = 1.0;
out vec4 o_second;

// The packed height of read-back pixel `pixel`.
vec4 packedHeight(vec2 pixel) {
    vec2 along = floor(pixel) / max(vec2(_packSize) - 1.0, vec2(1.0));
    vec2 size = vec2(textureSize(_hmap, 0));
    vec2 texel = vec2(1.5) + vec2(along.x, 1.0 - along.y) * (size - 3.0);
    float h = textureLod(_hmap, texel / size, 0.0).a;
    float n = clamp(floor((h + 1.0) * 8355840.0 + 0.5), 0.0, 16777215.0);
    float red = floor(n / 65536.0);
    n -= red * 65536.0;
    float green = floor(n / 256.0);
    float blue = n - green * 256.0;
    return vec4(red, green, blue, 255.0) / 255.0;
}

// Where the point at face offset `o` from `centre`, of height `h`, lies on the shading surface,
// relative to the centre's own point (of height `hc`).
vec3 chordTo(vec3 centre, float hc, vec3 o, float h) {
    float lc = length(centre);
    vec3 f = centre + o;
    float lf = length(f);
    float dInv = -dot(o, 2.0 * centre + o) / (lf * lc * (lf + lc));  // 1/|f| - 1/|centre|
    vec3 dDir = o / lf + centre * dInv;                                   // f/|f| - centre/|centre|
    return (_planetRadius + _reliefScale * h) * dDir + _reliefScale * (h - hc) * (centre / lc);
}

void main() {
    ivec2 t = ivec2(gl_FragCoord.xy);
    int last = textureSize(_hmap, 0).x - 3;
    ivec2 m = t + 1;
    float hc = texelFetch(_hmap, m, 0).a;
    float hl = texelFetch(_hmap, m - ivec2(1, 0), 0).a;
    float hr = texelFetch(_hmap, m + ivec2(1, 0), 0).a;
    float hb = texelFetch(_hmap, m - ivec2(0, 1), 0).a;
    float ha = texelFetch(_hmap, m + ivec2(0, 1), 0).a;

    vec3 centre = _origin + float(t.x) * _texelX + float(t.y) * _texelY;
    vec3 down = -_faceUp;
    vec3 oL = (t.x == 0 && _cubeEdges.x > 0.5) ? down * length(_texelX) : -_texelX;
    vec3 oR = (t.x == last && _cubeEdges.y > 0.5) ? down * length(_texelX) : _texelX;
    vec3 oB = (t.y == 0 && _cubeEdges.z > 0.5) ? down * length(_texelY) : -_texelY;
    vec3 oA = (t.y == last && _cubeEdges.w > 0.5) ? down * length(_texelY) : _texelY;

    vec3 alongX = chordTo(centre, hc, oR, hr) - chordTo(centre, hc, oL, hl);
    vec3 alongY = chordTo(centre, hc, oA, ha) - chordTo(centre, hc, oB, hb);
    vec3 n = normalize(cross(alongX, alongY));
    if (dot(n, centre) < 0.0) n = -n;
    o_color = vec4(n, hc);
    o_second = all(lessThan(gl_FragCoord.xy, vec2(_packSize))) ? packedHeight(gl_FragCoord.xy) : vec4(0.0);
}
#endif
