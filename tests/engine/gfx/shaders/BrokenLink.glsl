// Test shader: both stages compile, but the fragment stage calls a function nobody defines.
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
float neverDefined(float x);
out vec4 o_color;
void main() { o_color = vec4(neverDefined(1.0)); }
#endif
