// Test shader: writes the quad's unit-0, unit-1 or unit-2 coordinates (pass 0, 1, 2) as colour.
#ifdef VERTEX
in vec3 a_position;
in vec3 a_uv0;
in vec3 a_uv1;
in vec3 a_uv2;
out vec3 v_unit;
void main() {
#if PASS == 0
    v_unit = a_uv0;
#elif PASS == 1
    v_unit = a_uv1;
#else
    v_unit = a_uv2;
#endif
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_unit;
out vec4 o_color;
void main() { o_color = vec4(v_unit, 1.0); }
#endif
