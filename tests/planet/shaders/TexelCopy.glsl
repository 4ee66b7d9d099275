// Test shader: copies texel (x, y) of "_Tex" into pixel (x, y) of the target, without filtering.
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif

#ifdef FRAGMENT
uniform sampler2D _Tex;
out vec4 o_color;
void main() { o_color = texelFetch(_Tex, ivec2(gl_FragCoord.xy), 0); }
#endif
