// Test shader: a mesh's positions as they are (clip space); its colour is the channel that
// "_Channel" picks: 0 uv, 1 uv2, 2 normal (w = 1), 3 tangent, 4 colour.
#pragma fission cull off
uniform float _Channel = 0.0;

#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv0;
in vec2 a_uv1;
in vec3 a_normal;
in vec4 a_tangent;
in vec4 a_color;
out vec4 v_value;
void main() {
    int channel = int(_Channel);
    v_value = channel == 0   ? vec4(a_uv0, 0.0, 1.0)
              : channel == 1 ? vec4(a_uv1, 0.0, 1.0)
              : channel == 2 ? vec4(a_normal, 1.0)
              : channel == 3 ? a_tangent
                             : a_color;
    gl_Position = vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 v_value;
out vec4 o_color;
void main() { o_color = v_value; }
#endif
