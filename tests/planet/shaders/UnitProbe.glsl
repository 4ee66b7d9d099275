// Test shader: writes the quad's texture coordinates of unit "_unit" (0, 1 or 2) into the pixel.
#include "planet_quad.inc"

#ifdef FRAGMENT
uniform float _unit;
void main() {
    vec3 value = _unit < 0.5 ? v_unit0 : (_unit < 1.5 ? v_facePoint : v_faceUv);
    o_color = vec4(value, 1.0);
}
#endif
