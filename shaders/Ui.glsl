// Ui: the interface's triangles in window pixels; colour = vertex colour * texture.
uniform mat4 u_proj;

#ifdef VERTEX
in vec2 a_position;
in vec2 a_uv0;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv0;
    v_color = a_color;
    gl_Position = u_proj * vec4(a_position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color * texture(_MainTex, v_uv); }
#endif
