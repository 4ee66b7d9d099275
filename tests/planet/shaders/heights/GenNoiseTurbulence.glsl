// Test stand-in for the turbulence pass: adds a known height instead of noise, so that a test
// knows every height of the map: "_offset" plus the dot product of "_noiseOffset" with the patch
// point on the cube face (a constant when the offset vector is zero, a slope across the face
// otherwise), times "_amp". Like the game's passes it adds onto the map's content, or onto 0 where
// "_fromZero" is set.
#include "planet_quad.inc"

#ifdef FRAGMENT
uniform sampler2D _previousPass;
uniform vec4 _noiseOffset;
uniform float _offset;
uniform float _amp = 1.0;
uniform bool _fromZero;
void main() {
    float previous = _fromZero ? 0.0 : texelFetch(_previousPass, ivec2(gl_FragCoord.xy), 0).a;
    o_color = vec4(previous + _amp * (_offset + dot(_noiseOffset.xyz, v_facePoint)));
}
#endif
