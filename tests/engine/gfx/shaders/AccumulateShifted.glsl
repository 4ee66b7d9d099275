// Test shader: the target's previous content ("_previous", the target itself), sampled through
// its filter a fraction of a texel off each pixel's centre and halved, plus the pixel's position.
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif

#ifdef FRAGMENT
uniform sampler2D _previous;
out vec4 o_color;
void main() {
    vec2 size = vec2(textureSize(_previous, 0));
    vec4 before = texture(_previous, (gl_FragCoord.xy + vec2(0.3, -0.45)) / size);
    o_color = 0.5 * before + vec4(gl_FragCoord.xy, 1.0, -gl_FragCoord.x * 0.125);
}
#endif
