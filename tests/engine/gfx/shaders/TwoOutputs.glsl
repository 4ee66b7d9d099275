// Test shader: writes "_first" to the target and "_second" to its second image.
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif

#ifdef FRAGMENT
uniform vec4 _first;
uniform vec4 _second;
out vec4 o_color;
out vec4 o_second;
void main() {
    o_color = _first;
    o_second = _second;
}
#endif
