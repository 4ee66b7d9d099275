// ShadowCaster: depth only, from the shadow light; the renderer draws every caster with it.
uniform mat4 u_mvp;

#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = u_mvp * vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
out vec4 o_color;
void main() { o_color = vec4(1.0); }
#endif
