// GenNormal: a patch's normal map from its bordered height map.
//
// Texel (x, y) of the normal map is the node's point (x / n, y / n) (planet/terrain/patch_maps.h);
// the height map "_hmap" (heights in alpha, 32-bit floats) holds it at texel (x + 1, y + 1) with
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
}
#endif
