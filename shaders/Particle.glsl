// Particle: camera-facing soft quads, one instance per particle (particle_renderer.cpp). The
// corner comes from a_position (x, y in -1 ... 1); the instance gives the centre and size
// (a_uv1: xyz, w size) and the colour (a_color). No lighting and no shadow map: steam and smoke
// are never striped by shadows. The blending (alpha or additive) is set by the renderer.
#pragma fission zwrite off
#pragma fission cull off
#pragma fission queue transparent
uniform mat4 u_view;
uniform mat4 u_proj;

#ifdef VERTEX
in vec3 a_position;
in vec4 a_uv1;
in vec4 a_color;
out vec2 v_corner;
out vec4 v_color;
void main() {
    v_corner = a_position.xy;
    v_color = a_color;
    // The camera's right and up in world space are the view matrix's first two rows.
    vec3 right = vec3(u_view[0][0], u_view[1][0], u_view[2][0]);
    vec3 up = vec3(u_view[0][1], u_view[1][1], u_view[2][1]);
    vec3 world = a_uv1.xyz + (right * a_position.x + up * a_position.y) * (0.5 * a_uv1.w);
    gl_Position = u_proj * u_view * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
uniform float u_softness = 1.0;
uniform int u_additive = 0;
in vec2 v_corner;
in vec4 v_color;
out vec4 o_color;
void main() {
    float r = length(v_corner);
    if (r >= 1.0) discard;
    float edge = pow(1.0 - r * r, u_softness);
    float a = v_color.a * edge;
    // Additive: the colour weighted by its coverage, summed (blend ONE, ONE).
    o_color = u_additive == 1 ? vec4(v_color.rgb * a, a) : vec4(v_color.rgb, a);
}
#endif
