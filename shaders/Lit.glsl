// Lit: Blinn-Phong shading of "_Color" times "_MainTex" under up to four lights, with the
// directional shadow map and an emission colour. The standard material of 3D objects.
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform mat3 u_normalMatrix;

#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv0;
in vec3 a_normal;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv0;
    gl_Position = u_proj * u_view * world;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _SpecularColor = vec4(0.3, 0.3, 0.3, 1.0);
uniform float _Shininess = 32.0;
uniform vec4 _EmissionColor = vec4(0.0);

uniform vec4 u_cameraPos;
uniform vec4 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPosition[4];
uniform vec4 u_lightColor[4];
uniform vec4 u_lightRange[4];
uniform int u_shadowOn;
uniform sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;
// The 3x3 taps of the shadow filter, row by row. Nothing sets it: as a uniform the loop's bound is
// unknown to the compiler, which keeps one lookup in a loop instead of nine copies of it (the same
// result, in a fraction of the time to compile the shader).
uniform int u_shadowTaps = 9;

in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 o_color;

// 1 where the shadow light reaches the point, 0 where something nearer the light hides it.
float lightReaching() {
    if (u_shadowOn == 0) return 1.0;
    vec4 s = u_shadowMatrix * vec4(v_world, 1.0);
    if (s.z >= 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(u_shadowMap, 0));
    float sum = 0.0;
    for (int i = 0; i < u_shadowTaps; ++i) {
        vec2 offset = vec2(i % 3 - 1, i / 3 - 1);
        sum += texture(u_shadowMap, vec3(s.xy + offset * texel, s.z - 0.002));
    }
    return sum / 9.0;
}

void main() {
    vec4 albedo = _Color * texture(_MainTex, v_uv);
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(u_cameraPos.xyz - v_world);
    vec3 color = u_ambient.rgb * albedo.rgb;
    bool shadowUsed = false;
    for (int i = 0; i < u_lightCount; ++i) {
        vec3 toLight;
        float attenuation = 1.0;
        if (u_lightPosition[i].w == 0.0) {
            toLight = normalize(u_lightPosition[i].xyz);
            if (!shadowUsed) {
                attenuation = lightReaching();  // the first directional light is the shadow light
                shadowUsed = true;
            }
        } else {
            vec3 d = u_lightPosition[i].xyz - v_world;
            float dist = length(d);
            toLight = d / max(dist, 1e-5);
            float k = clamp(1.0 - (dist * dist) / (u_lightRange[i].x * u_lightRange[i].x), 0.0, 1.0);
            attenuation = k * k;
        }
        float diffuse = max(dot(n, toLight), 0.0);
        vec3 halfway = normalize(toLight + toEye);
        float specular = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), _Shininess) : 0.0;
        color += attenuation * u_lightColor[i].rgb * (diffuse * albedo.rgb + specular * _SpecularColor.rgb);
    }
    o_color = vec4(color + _EmissionColor.rgb, albedo.a);
}
#endif
