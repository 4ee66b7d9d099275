// Test shader: both stages compile, but the fragment stage reads a value no vertex stage writes.
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
in vec3 v_neverWritten;
out vec4 o_color;
void main() { o_color = vec4(v_neverWritten, 1.0); }
#endif
