// Test shader: writes each pixel's column and row as the red and green bytes.
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif

#ifdef FRAGMENT
out vec4 o_color;
void main() { o_color = vec4(floor(gl_FragCoord.xy) / 255.0, 0.5, 1.0); }
#endif
