// Test shader: the fragment stage does not compile.
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
out vec4 o_color;
void main() { o_color = vec4(1.0) + undefinedThing; }
#endif
