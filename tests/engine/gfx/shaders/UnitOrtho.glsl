// Test shader: positions through the engine's projection (u_mvp); colour "_Color".
uniform mat4 u_mvp;
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = u_mvp * vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
uniform vec4 _Color = vec4(1.0);
out vec4 o_color;
void main() { o_color = _Color; }
#endif
