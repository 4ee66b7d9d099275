// ShapeNoise: scales a patch's accumulated height by the red channel of its cube face's shape
// texture ("_shape", laid over the face by the face uv: first row along the face's top edge), so
// black lowers the relief to 0 (under the default water level) and white keeps it.
#include "planet_quad.inc"

#ifdef FRAGMENT
uniform sampler2D _hmap;
uniform sampler2D _shape;
void main() {
    float height = texelFetch(_hmap, ivec2(gl_FragCoord.xy), 0).a;
    o_color = vec4(height * texture(_shape, v_faceUv.xy).r);
}
#endif
