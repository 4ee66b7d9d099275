// TexNormalSplat: the surface of a terrain patch.
//
// Mesh channels (planet/terrain/quadtree_terrain.cpp): positions in the planet's frame, uv = the
// point's coordinate in the patch's normal map "_hmap" (normal in the planet's frame in rgb,
// height in alpha; its first row is the node's bottom edge, hence the flipped v), uv2 = the face
// uv, the normal channel = the point on the cube face (its direction is the sphere's up), tangent =
// the face's right axis on the sphere, colour = where the vertex morphs from (planet_morph.inc).
// Everything is shaded in the planet's frame, where "_sunDir" (towards the sun) and "_camPos" are
// given each frame.
//
// Colour: the lookup "_blendLut" (row = height 0 to 1, column = slope 0 to 1) gives the weights of
// "_diffuse1" to "_diffuse4", the rest is "_diffuseBase"; each is tiled over the face by its
// "_tiling". Snow ("_snowTex") covers gentle slopes above a snow line that falls as "_temperature"
// falls (0.2 + 0.25 * temperature). A point at or below "_waterLevel" is water: "_waterTex"
// tinted darker with depth, drifting with "_frame", rippled by "_waterNormal", with the sun's
// glint. Light is the sun's, scaled by "_sunIntensity", fading over the terminator, with a little
// sky light. Fog ("_fogIntensity", up to "_fogMaxAlpha") thickens between "_fogNear" and "_fogFar"
// below "_fogHeight" and takes the colour "_color2". The haze of the atmosphere is drawn by the
// shells (Surf_AtmosOut, Surf_AtmosIn), not here.
uniform mat4 u_mvp;

#ifdef VERTEX
#include "planet_morph.inc"
in vec3 a_position;
in vec2 a_uv0;
in vec2 a_uv1;
in vec3 a_normal;
in vec4 a_tangent;
in vec4 a_color;
out vec3 v_local;
out vec2 v_mapUv;
out vec2 v_faceUv;
out vec3 v_up;
out vec3 v_tangent;
void main() {
    vec3 position = morphedPosition(a_position, a_color);
    v_local = position;
    v_mapUv = a_uv0;
    v_faceUv = a_uv1;
    v_up = a_normal;
    v_tangent = a_tangent.xyz;
    gl_Position = u_mvp * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _hmap;
uniform sampler2D _rndmap;
uniform sampler2D _blendLut;
uniform sampler2D _waterTex;
uniform sampler2D _waterNormal;
uniform sampler2D _snowTex;
uniform sampler2D _diffuseBase;
uniform sampler2D _diffuse1;
uniform sampler2D _diffuse2;
uniform sampler2D _diffuse3;
uniform sampler2D _diffuse4;
uniform float _planetRadius = 64.0;
uniform float _temperature = 2.0;
uniform float _waterLevel = 0.1;
uniform float _tilingWater = 1.0;
uniform float _tilingSnow = 16.0;
uniform float _tilingBase = 32.0;
uniform float _tiling1 = 32.0;
uniform float _tiling2 = 32.0;
uniform float _tiling3 = 32.0;
uniform float _tiling4 = 32.0;
uniform float _sunIntensity = 2.0;
uniform vec4 _color1 = vec4(0.32, 0.32, 0.44, 0.4);
uniform vec4 _color2 = vec4(0.09, 0.09, 0.39, 0.3);
uniform float _fogIntensity;
uniform float _fogHeight = 0.5;
uniform float _fogNear = 5.0;
uniform float _fogFar = 50.0;
uniform float _fogMaxAlpha;
uniform float _frame;
uniform vec4 _sunDir;
uniform vec4 _camPos;

in vec3 v_local;
in vec2 v_mapUv;
in vec2 v_faceUv;
in vec3 v_up;
in vec3 v_tangent;
out vec4 o_color;

vec3 safeNormalize(vec3 v, vec3 fallback) {
    float len = length(v);
    return len > 1e-5 ? v / len : fallback;
}

vec3 landColour(float height, float slope, vec2 uv) {
    vec4 w = texture(_blendLut, vec2(slope, clamp(height, 0.0, 1.0)));
    float weights = w.r + w.g + w.b + w.a;
    vec3 colour = texture(_diffuseBase, uv * _tilingBase).rgb * max(1.0 - weights, 0.0);
    colour += texture(_diffuse1, uv * _tiling1).rgb * w.r;
    colour += texture(_diffuse2, uv * _tiling2).rgb * w.g;
    colour += texture(_diffuse3, uv * _tiling3).rgb * w.b;
    colour += texture(_diffuse4, uv * _tiling4).rgb * w.a;
    colour /= max(weights, 1.0);
    float snowLine = 0.2 + 0.25 * _temperature;
    float snow = smoothstep(snowLine - 0.04, snowLine + 0.04, height) * (1.0 - smoothstep(0.3, 0.55, slope));
    colour = mix(colour, texture(_snowTex, uv * _tilingSnow).rgb, snow);
    return colour * (0.9 + 0.2 * texture(_rndmap, uv * 23.0).a);  // a little grain
}

void main() {
    vec3 up = safeNormalize(v_up, vec3(0.0, 1.0, 0.0));
    vec3 right = safeNormalize(v_tangent - up * dot(v_tangent, up), vec3(1.0, 0.0, 0.0));
    vec3 towardsTop = cross(up, right);
    vec4 map = texture(_hmap, vec2(v_mapUv.x, 1.0 - v_mapUv.y));
    float height = map.a;
    vec3 n = safeNormalize(map.xyz, up);
    float slope = clamp(1.0 - dot(n, up), 0.0, 1.0);

    vec3 toSun = safeNormalize(_sunDir.xyz, up);
    vec3 toEye = safeNormalize(_camPos.xyz - v_local, up);
    float day = smoothstep(-0.12, 0.2, dot(up, toSun));
    float sun = _sunIntensity * 0.45 * day;
    vec3 sky = 0.06 * (_color1.rgb + _color2.rgb) + vec3(0.015);

    vec3 land = landColour(height, slope, v_faceUv);
    vec3 colour = land * (sky + sun * max(dot(n, toSun), 0.0));

    float wet = 1.0 - smoothstep(_waterLevel - 0.002, _waterLevel + 0.002, height);
    if (wet > 0.0) {
        float depth = clamp((_waterLevel - height) * 6.0, 0.0, 1.0);
        vec2 drift = v_faceUv * _tilingWater + vec2(_frame, 0.7 * _frame);
        vec3 tint = mix(vec3(0.12, 0.36, 0.5), vec3(0.02, 0.08, 0.26), depth);
        vec3 waterAlbedo = texture(_waterTex, drift).rgb * tint;
        // Ripples fade where a pixel spans many of them (the textures have no mip maps).
        vec2 rippleUv = drift * 4.0;
        float detail = 1.0 - smoothstep(0.05, 0.4, length(fwidth(rippleUv)));
        vec3 ripple = texture(_waterNormal, rippleUv).rgb * 2.0 - 1.0;
        vec3 wn = safeNormalize(up + (right * ripple.x + towardsTop * ripple.y) * 0.1 * detail, up);
        float glint = pow(max(dot(reflect(-toSun, wn), toEye), 0.0), mix(24.0, 120.0, detail)) * sun * 0.35;
        vec3 water = waterAlbedo * (sky + sun * max(dot(wn, toSun), 0.0)) + vec3(glint);
        colour = mix(colour, water, wet);
    }

    float fogAmount = clamp((length(_camPos.xyz - v_local) - _fogNear) / max(_fogFar - _fogNear, 1e-3), 0.0, 1.0);
    float fogBelow = 1.0 - smoothstep(_fogHeight - 0.05, _fogHeight + 0.05, height);
    float fog = min(fogAmount * fogBelow * _fogIntensity, _fogMaxAlpha);
    colour = mix(colour, _color2.rgb * (sun + 0.2), clamp(fog, 0.0, 1.0));
    o_color = vec4(colour, 1.0);
}
#endif
