// Unlit: "_Color" times "_MainTex", no lighting; for glowing lamps, screens and markers.
uniform mat4 u_mvp;

#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv0;
out vec2 v_uv;
void main() {
    v_uv = a_uv0;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = _Color * texture(_MainTex, v_uv); }
#endif
