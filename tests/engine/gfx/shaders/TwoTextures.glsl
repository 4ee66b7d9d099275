// Test shader: red from "_A", green from "_B", each sampled at the quad's unit 0.
#ifdef VERTEX
in vec3 a_position;
in vec3 a_uv0;
out vec2 v_uv;
void main() {
    v_uv = a_uv0.xy;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _A;
uniform sampler2D _B;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = vec4(texture(_A, v_uv).r, texture(_B, v_uv).g, 0.0, 1.0); }
#endif
