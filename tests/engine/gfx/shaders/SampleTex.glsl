// Test shader: samples "_Tex" at the quad's unit-0 (u, v), times "_Tint", plus "_Add" and "_Vec2".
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
uniform sampler2D _Tex;
uniform vec4 _Tint = vec4(1.0);
uniform float _Add = 0.0;
uniform vec2 _Vec2 = vec2(0.0);
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(_Tex, v_uv) * _Tint + vec4(_Add + _Vec2.x, _Vec2.y, 0.0, 0.0); }
#endif
