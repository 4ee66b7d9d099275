// GenNormal: turns a patch's height map into its normal map, keeping the height.
//
// Reads "_hmap" (the target it writes; the device samples a copy) one texel ("_uvStep") left,
// right, below and above each pixel and writes the unit normal in the patch's tangent frame
// (x along the face's right axis, y towards the node's top edge, z out of the planet) into rgb,
// the height into alpha. "_step" is one texel's width in height units times the planet's normal
// multiplier, so a texel of the same world size shades the same at every split level; a multiplier
// below 1 steepens the shading, above 1 flattens it.
#include "planet_quad.inc"

#ifdef FRAGMENT
uniform sampler2D _hmap;
uniform float _uvStep;
uniform float _step = 1.0;
uniform vec2 u_viewportSize;
void main() {
    vec2 uv = gl_FragCoord.xy / u_viewportSize;
    float h = texture(_hmap, uv).a;
    float left = texture(_hmap, uv - vec2(_uvStep, 0.0)).a;
    float right = texture(_hmap, uv + vec2(_uvStep, 0.0)).a;
    float below = texture(_hmap, uv - vec2(0.0, _uvStep)).a;
    float above = texture(_hmap, uv + vec2(0.0, _uvStep)).a;
    o_color = vec4(normalize(vec3(left - right, below - above, 2.0 * _step)), h);
}
#endif
