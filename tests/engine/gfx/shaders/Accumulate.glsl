// Test shader: the target's previous content ("_previous", the target itself) plus "_amount".
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif

#ifdef FRAGMENT
uniform sampler2D _previous;
uniform vec4 _amount = vec4(0.0);
out vec4 o_color;
void main() { o_color = texelFetch(_previous, ivec2(gl_FragCoord.xy), 0) + _amount; }
#endif
