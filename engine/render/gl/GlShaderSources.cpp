/*
 * Builds the GLSL text for the renderer's programs and keeps no state between calls. Scene
 * programs are joined from parts: a header with the version line and the defines, the shared
 * sunlight and haze snippet for the fragment stage, then one body whose preprocessor branches
 * select the surface kind. The sky joins the same snippet to its own body, so ground and sky fade
 * into one haze colour. The shadow, 2D, bloom and copy shaders are fixed literals, while the
 * finishing shader is put together from two switches. Vertex attribute locations, varyings and
 * uniform names are the contract between these texts and the code that links and feeds them.
 */
#include "engine/render/gl/GlShaderSources.h"

#include "engine/render/ShadowCascades.h"

#include <algorithm>

namespace engine {

namespace {

// The quality level's fixed choices as defines, so that a level's program
// holds no code it never runs (a software rasteriser runs both sides of a
// branch): SHADOW_TAPS 0 (no shadows), 1 or 4; TERRAIN_DETAIL 0 (one flat
// sample per layer), 1 (with normal maps) or 2 (also a far scale and
// triplanar steep faces).
std::string Header(ShaderProgram program, int qualityLevel) {
    // GLSL accepts nothing but white space and comments ahead of the version line, so it opens the
    // header and the scene bodies carry none of their own.
    std::string h = "#version 330 core\n";
    const ShadowQuality shadows = ShadowCascades::ForQualityLevel(qualityLevel);
    // The shader has code for no shadows, one tap or four, so other tap counts are folded into
    // these: cascades 0 gives 0 whatever the filter, cascades 3 with filterTaps 2 gives 4, and
    // filterTaps 1 or less gives 1. A program built with 4 still reads uShadowParams.y and takes a
    // single tap when that is 1.5 or less; one built with 1 has no four-tap path to switch to.
    const int taps = shadows.cascades <= 0 ? 0 : shadows.filterTaps > 1 ? 4 : 1;
    h += "#define SHADOW_TAPS " + std::to_string(taps) + "\n";
    // Levels outside 0..2 use the nearest end, so 3 builds the same terrain detail as 2. At 2 the
    // enlarged sample grows with distance from 25 m to 115 m: at 70 m far is 0.5, so it makes up
    // 0.5 x 0.55 = 27.5% of the layer's colour. The define is written for each kind of program,
    // but the code testing it sits inside the TERRAIN parts.
    h += "#define TERRAIN_DETAIL " + std::to_string(std::clamp(qualityLevel, 0, 2)) + "\n";
    // Ground and Terrain need LIT as well, because their normal bending and wet shine are nested
    // inside the LIT block. Water goes without it since it computes its own light from the ripple
    // normals. Unlit adds no define and ends up as texture x colour x vertex colour, still with
    // haze and near fade.
    switch (program) {
    case ShaderProgram::Lit: h += "#define LIT\n"; break;
    case ShaderProgram::Unlit: break;
    case ShaderProgram::Ground: h += "#define LIT\n#define GROUND\n"; break;
    case ShaderProgram::Terrain: h += "#define LIT\n#define TERRAIN\n"; break;
    case ShaderProgram::Water: h += "#define WATER\n"; break;
    }
    // Each piece ends in a newline, so whatever is appended starts on a line of its own, as
    // preprocessor directives require.
    return h;
}


// Sunlight with its cascaded shadows, sky light and the distance haze: every
// lit scene program, the sky and any program drawing the world's surfaces
// includes this after its #version line (the backend sets these uniforms on
// every program it builds from GlShaderSources::SunAndHaze()).
const char* kSunAndHaze = R"(
uniform vec3 uLightDir;     // the way sunlight travels
uniform vec3 uLightColor;   // colour x intensity; black without a sun
uniform vec3 uAmbient;
uniform vec4 uFogColor;     // the haze, which is also the sky at the horizon
// x: mode (-1 none, 0 linear, 1 exponential, 2 exponential squared), y: start, z: end, w: density
uniform vec4 uFogParams;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform sampler2DArrayShadow uShadowMap;
uniform int uShadowCascades;        // 0: no shadows
uniform mat4 uShadowMatrix[4];      // world to each cascade's map (0..1 on every axis)
uniform vec4 uShadowSplits;         // far end of each cascade along the view, metres
uniform vec4 uShadowTexel;          // one texel of each cascade, metres
// x: one texel of the map in uv, y: filter taps (1 or 4), z: where shadows end, w: fade length
uniform vec4 uShadowParams;

// 1 in full sun, 0 in shadow; normal pushes the lookup off the surface.
float SunShadow(vec3 world, vec3 normal) {
#if defined(SHADOW_TAPS) && SHADOW_TAPS == 0
    return 1.0;
#else
    if (uShadowCascades == 0) return 1.0;
    float depth = dot(world - uCameraPos, uCameraForward);
    if (depth >= uShadowParams.z) return 1.0;
    int c = 0;
    for (int i = 0; i < 3; ++i)
        if (i < uShadowCascades - 1 && depth > uShadowSplits[i]) c = i + 1;
    vec3 p = world + normal * (1.5 * uShadowTexel[c]);
    vec4 s = uShadowMatrix[c] * vec4(p, 1.0);
    vec3 m = s.xyz / s.w;
    if (m.z >= 1.0) return 1.0;
    float bias = 0.0008 * float(c + 1);
    float lit;
#if !defined(SHADOW_TAPS) || SHADOW_TAPS > 1
    if (uShadowParams.y > 1.5) {
        float o = uShadowParams.x * 0.9;
        lit = 0.25 * (texture(uShadowMap, vec4(m.xy + vec2(-o, -o), float(c), m.z - bias)) +
                      texture(uShadowMap, vec4(m.xy + vec2(o, -o), float(c), m.z - bias)) +
                      texture(uShadowMap, vec4(m.xy + vec2(-o, o), float(c), m.z - bias)) +
                      texture(uShadowMap, vec4(m.xy + vec2(o, o), float(c), m.z - bias)));
    } else
#endif
    {
        lit = texture(uShadowMap, vec4(m.xy, float(c), m.z - bias));
    }
    // Fades out toward the shadow distance, so its end draws no line.
    float fade = clamp((uShadowParams.z - depth) / max(uShadowParams.w, 0.001), 0.0, 1.0);
    return mix(1.0, lit, fade);
#endif
}

// Ambient light from the sky above (less from below) plus the sun, shadowed.
vec3 SunLight(vec3 albedo, vec3 normal, vec3 world) {
    float facing = dot(normal, -uLightDir);
    float sun = facing > 0.0 ? facing * SunShadow(world, normal) : 0.0;
    vec3 ambient = uAmbient * (0.8 + 0.2 * normal.y);
    return albedo * (ambient + uLightColor * sun);
}

// The haze seen along a direction: brighter and warmer toward the sun.
vec3 HazeColor(vec3 direction) {
    float toSun = max(dot(direction, -uLightDir), 0.0);
    return uFogColor.rgb + uLightColor * (0.18 * pow(toSun, 6.0));
}

// How much of the surface shows through the haze at distance d (1: all).
float FogVisibility(float d) {
    if (uFogParams.x < 0.0) return 1.0;
    if (uFogParams.x < 0.5) return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.0001), 0.0, 1.0);
    if (uFogParams.x < 1.5) return exp(-uFogParams.w * d);
    return exp(-(uFogParams.w * d) * (uFogParams.w * d));
}

vec3 ApplyFog(vec3 rgb, vec3 world) {
    if (uFogParams.x < 0.0) return rgb;
    vec3 v = world - uCameraPos;
    float d = length(v);
    return mix(HazeColor(v / max(d, 0.0001)), rgb, FogVisibility(d));
}
)";

// The mat4 constructor takes columns, so the three instance rows are passed as columns and
// transposed into place. Using mat3(model) for normals holds only for even scaling; an uneven
// scale would tilt them, which is why single draws bring their own uNormalMatrix. Ground sinks in
// model space before the model matrix: a map value of 0.25 with uDisplacement 0.2 lowers the
// vertex by 0.15 along its normal. The map is read with textureLod because a vertex shader has no
// derivatives to choose a mip level. vBaseUv stays free of uTexST so that the ground map is not
// tiled with the texture.
const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv2;
// Instanced copies: three rows of the world matrix and a tint per copy.
layout(location = 5) in vec4 aInstanceRow0;
layout(location = 6) in vec4 aInstanceRow1;
layout(location = 7) in vec4 aInstanceRow2;
layout(location = 8) in vec4 aInstanceTint;

uniform bool uInstanced;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uTexST;
#ifdef GROUND
uniform sampler2D uGroundMap;
uniform float uDisplacement;
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vBaseUv;
out vec4 vColor;
out vec2 vUv2;

void main() {
    vec3 p = aPosition;
#ifdef GROUND
    // Tracks (darker map texels) sink into the surface.
    float g = textureLod(uGroundMap, aUv, 0.0).r;
    p -= aNormal * (1.0 - g) * uDisplacement;
#endif
    mat4 model = uModel;
    mat3 normalMatrix = uNormalMatrix;
    vec4 tint = vec4(1.0);
    if (uInstanced) {
        // Turned, evenly scaled and moved: the matrix itself carries the normals.
        model = transpose(mat4(aInstanceRow0, aInstanceRow1, aInstanceRow2, vec4(0.0, 0.0, 0.0, 1.0)));
        normalMatrix = mat3(model);
        tint = aInstanceTint;
    }
    vec4 world = model * vec4(p, 1.0);
    vWorld = world.xyz;
    vNormal = normalMatrix * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vBaseUv = aUv;
    vColor = aColor * tint;
    vUv2 = aUv2;
    gl_Position = uViewProj * world;
}
)";

const char* kSceneFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vBaseUv;
in vec4 vColor;
in vec2 vUv2;

uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform float uAlpha;
// Texels below this alpha are cut out (leaf and grass cards); 0 keeps all.
uniform float uCutoff;
// Metres from the camera over which blended specks fade in; 0, 0: no fade.
uniform vec2 uNearFade;
#if defined(GROUND) || defined(TERRAIN)
uniform sampler2D uGroundMap;
uniform float uDisplacement;
uniform mat3 uNormalMatrix;
#endif
#ifdef WATER
uniform sampler2D uWaterNormals;
uniform vec3 uDeepColor;
uniform float uWaveScale;
uniform float uWaveSpeed;
uniform float uTime;
#endif
#ifdef TERRAIN
// Five layers by role: 0 base ground, 1 track, 2 steep face, 3 high ground,
// 4 wet ground; each an albedo and a normal map tiled every uLayerTiling metres.
uniform sampler2D uLayer0;
uniform sampler2D uLayer1;
uniform sampler2D uLayer2;
uniform sampler2D uLayer3;
uniform sampler2D uLayer4;
uniform sampler2D uLayerNormal0;
uniform sampler2D uLayerNormal1;
uniform sampler2D uLayerNormal2;
uniform sampler2D uLayerNormal3;
uniform sampler2D uLayerNormal4;
uniform float uLayerHasNormal[5];
uniform vec3 uLayerColor[5];
uniform float uLayerTiling;
// x, y: steepness where the steep face starts and is full; z, w: the same for height and the high ground.
uniform vec4 uBlend;
uniform float uHighMaxSteepness;

float Step01(float a, float b, float x) { return b > a ? smoothstep(a, b, x) : step(a, x); }

// The same steps as TerrainBlend::Weights on the CPU.
void TerrainWeights(vec4 surface, float wetShare, float ny, float height, float groundMap, out vec4 w, out float wet) {
    vec4 v = max(surface, vec4(0.0));
    float sum = v.r + v.g + v.b + v.a;
    v = sum > 0.001 ? v / sum : vec4(1.0, 0.0, 0.0, 0.0);
    float base = v.r, track = v.g, steep = v.b, high = v.a;
    wet = track * clamp(wetShare, 0.0, 1.0);
    track -= wet;
    float steepness = 1.0 - clamp(ny, 0.0, 1.0);
    float snow = Step01(uBlend.z, uBlend.w, height) * (1.0 - Step01(uHighMaxSteepness * 0.7, uHighMaxSteepness, steepness));
    high += (base + track) * snow;
    base *= 1.0 - snow;
    track *= 1.0 - snow;
    float rock = Step01(uBlend.x, uBlend.y, steepness);
    steep += (base + track + high + wet) * rock;
    base *= 1.0 - rock;
    track *= 1.0 - rock;
    high *= 1.0 - rock;
    wet *= 1.0 - rock;
    float churn = 1.0 - clamp(groundMap, 0.0, 1.0);
    wet += (base + track) * churn;
    base *= 1.0 - churn;
    track *= 1.0 - churn;
    w = vec4(base, track, steep, high);
}

// A layer's colour: near, the texture at its tiling; farther, mixed with a
// sample five times larger so the repeat does not show across a valley.
vec3 LayerAlbedo(sampler2D t, vec2 uv, float far) {
    vec3 c = texture(t, uv).rgb;
#if TERRAIN_DETAIL >= 2
    c = mix(c, texture(t, uv * 0.19 + 0.37).rgb, far * 0.55);
#endif
    return c;
}

vec3 LayerNormal(sampler2D t, vec2 uv, float has) {
    return has > 0.5 ? texture(t, uv).xyz * 2.0 - 1.0 : vec3(0.0, 0.0, 1.0);
}
#if TERRAIN_DETAIL >= 1
#define TERRAIN_NORMAL(map, i, weight) tn += LayerNormal(map, tuv, uLayerHasNormal[i]) * (weight)
#else
#define TERRAIN_NORMAL(map, i, weight)
#endif
#endif

out vec4 fragColor;

void main() {
    vec4 albedo;
#ifdef TERRAIN
    vec2 tuv = vWorld.xz / uLayerTiling;
    vec3 geo = normalize(vNormal);
    vec4 w;
    float wet;
    float groundMap = texture(uGroundMap, vBaseUv).r;
    TerrainWeights(vColor, vUv2.y, geo.y, vWorld.y, groundMap, w, wet);
    float far = clamp((distance(vWorld, uCameraPos) - 25.0) / 90.0, 0.0, 1.0);
    vec3 c = vec3(0.0);
    vec3 tn = vec3(0.0);
    if (w.r > 0.002) {
        c += LayerAlbedo(uLayer0, tuv, far) * uLayerColor[0] * w.r;
        TERRAIN_NORMAL(uLayerNormal0, 0, w.r);
    }
    if (w.g > 0.002) {
        c += LayerAlbedo(uLayer1, tuv, far) * uLayerColor[1] * (w.g * vUv2.x);
        TERRAIN_NORMAL(uLayerNormal1, 1, w.g);
    }
    if (w.b > 0.002) {
        // Steep faces: projected along the axis they face (triplanar), so rock
        // is not smeared down a cliff.
        vec3 rock;
#if TERRAIN_DETAIL >= 2
        if (geo.y < 0.9) {
            vec3 bl = pow(abs(geo), vec3(4.0));
            bl /= bl.x + bl.y + bl.z;
            vec2 sideX = vWorld.zy / uLayerTiling, sideZ = vWorld.xy / uLayerTiling;
            rock = texture(uLayer2, tuv).rgb * bl.y + texture(uLayer2, sideX).rgb * bl.x +
                   texture(uLayer2, sideZ).rgb * bl.z;
        } else
#endif
        {
            rock = texture(uLayer2, tuv).rgb;
        }
        c += rock * uLayerColor[2] * w.b;
        TERRAIN_NORMAL(uLayerNormal2, 2, w.b);
    }
    if (w.a > 0.002) {
        // Trodden snow (a darker ground map) shades greyer.
        c += LayerAlbedo(uLayer3, tuv, far) * uLayerColor[3] * (w.a * mix(0.72, 1.0, groundMap));
        TERRAIN_NORMAL(uLayerNormal3, 3, w.a);
    }
    if (wet > 0.002) {
        c += LayerAlbedo(uLayer4, tuv, far) * uLayerColor[4] * wet;
        TERRAIN_NORMAL(uLayerNormal4, 4, wet);
    }
    // A slow variation over tens of metres (the base layer's own pattern,
    // much enlarged), so wide slopes are not one even colour.
    float macro = texture(uLayer0, vWorld.xz / (uLayerTiling * 23.0) + 0.5).g;
    c *= mix(0.8, 1.15, clamp((macro - 0.2) * 3.5, 0.0, 1.0));
    albedo = vec4(c, 1.0) * uColor;
    vec3 terrainNormal = geo;
#if TERRAIN_DETAIL >= 1
    {
        // Detail normals in the ground's own frame (u along +X, v along +Z),
        // fading out with distance where they would only shimmer.
        tn.xy *= 1.0 - far * 0.8;
        vec3 t = normalize(vec3(1.0, 0.0, 0.0) - geo * geo.x);
        vec3 b = normalize(vec3(0.0, 0.0, 1.0) - geo * geo.z);
        terrainNormal = normalize(t * tn.x + b * tn.y + geo * max(tn.z, 0.05));
    }
#endif
#elif defined(WATER)
    albedo = vec4(0.0);
#else
    albedo = texture(uMainTex, vUv) * uColor * vColor;
#endif
#ifdef GROUND
    // Tracks: where the map is darker the ground is pressed in, darker and
    // wetter, and its slope (the map's gradient) bends the normal.
    vec2 texel = 1.0 / vec2(textureSize(uGroundMap, 0));
    float g = texture(uGroundMap, vBaseUv).r;
    float gx = texture(uGroundMap, vBaseUv + vec2(texel.x, 0.0)).r - texture(uGroundMap, vBaseUv - vec2(texel.x, 0.0)).r;
    float gz = texture(uGroundMap, vBaseUv + vec2(0.0, texel.y)).r - texture(uGroundMap, vBaseUv - vec2(0.0, texel.y)).r;
    float rut = 1.0 - g;
    albedo.rgb *= mix(0.55, 1.0, g) * (1.0 - 0.15 * rut);
#endif
    if (albedo.a < uCutoff) discard;
    albedo.a *= uAlpha;
    vec3 rgb = albedo.rgb;
#ifdef LIT
#ifdef TERRAIN
    vec3 n = terrainNormal;
#else
    vec3 n = normalize(vNormal);
#endif
#ifdef GROUND
    // The surface's u and v run along its own x and z.
    n = normalize(n - (uNormalMatrix * vec3(gx, 0.0, gz)) * (4.0 + 40.0 * uDisplacement));
#endif
    // The back of a solid two-sided surface faces the other way; cut-out cards
    // (leaves, needles, grass) keep their normal on both sides, as foliage is
    // lit through, so half the tufts do not turn dark with the view.
    if (!gl_FrontFacing && uCutoff <= 0.0) n = -n;
    rgb = SunLight(rgb, n, vWorld);
#ifdef TERRAIN
    // Wet ground shines toward the sun.
    vec3 toEye = normalize(uCameraPos - vWorld);
    rgb += uLightColor * (pow(max(dot(reflect(uLightDir, n), toEye), 0.0), 48.0) * 0.35 * wet);
#endif
#ifdef GROUND
    // Water standing in the ruts catches the light.
    vec3 view = normalize(uCameraPos - vWorld);
    float sheen = pow(max(dot(reflect(uLightDir, n), view), 0.0), 24.0);
    rgb += uLightColor * sheen * rut * 0.35;
#endif
#endif
#ifdef WATER
    {
        // Two ripple maps drifting across each other.
        vec2 uv = vWorld.xz / uWaveScale;
        vec3 n1 = texture(uWaterNormals, uv + vec2(uTime * uWaveSpeed, uTime * uWaveSpeed * 0.6)).xyz * 2.0 - 1.0;
        vec3 n2 = texture(uWaterNormals, uv * 1.7 - vec2(uTime * uWaveSpeed * 0.7, -uTime * uWaveSpeed)).xyz * 2.0 - 1.0;
        vec3 ripple = n1 + n2;
        vec3 n = normalize(vec3(ripple.x * 0.35, 1.0, ripple.y * 0.35));
        vec3 toEye = normalize(uCameraPos - vWorld);
        // Schlick's fresnel with water's reflectance at normal incidence.
        float fresnel = 0.02 + 0.98 * pow(1.0 - max(dot(n, toEye), 0.0), 5.0);
        float depth = clamp(vColor.a, 0.0, 1.0);
        vec3 body = mix(uColor.rgb, uDeepColor, sqrt(depth)) * (uAmbient + uLightColor * max(-uLightDir.y, 0.0) * 0.6);
        // The sky it reflects: the horizon's haze colour toward grazing angles.
        vec3 sky = uFogParams.x >= 0.0 ? HazeColor(reflect(-toEye, n)) : vec3(0.62, 0.72, 0.82);
        vec3 rgb0 = mix(body, sky, fresnel * 0.85);
        float sun = pow(max(dot(reflect(uLightDir, n), toEye), 0.0), 160.0);
        rgb = rgb0 + uLightColor * sun * 1.2;
        // Shallow water shows the ground through it; the rim fades into the bank.
        albedo.a = clamp(mix(0.45, 0.95, smoothstep(0.0, 0.35, depth)) + fresnel * 0.3, 0.0, 1.0) *
                   smoothstep(0.0, 0.03, depth + 0.004) * uAlpha;
    }
#endif
    rgb = ApplyFog(rgb, vWorld);
    // Blended specks fade out right in front of the lens instead of filling it.
    if (uNearFade.y > 0.0) albedo.a *= smoothstep(uNearFade.x, uNearFade.y, distance(vWorld, uCameraPos));
    fragColor = vec4(rgb, albedo.a);
}
)";

} // namespace

// Pair this with SceneFragment for the same program kind: GROUND moves the vertices here and
// darkens and bends the same tracks there, so a mixed pair would show one without the other.
std::string GlShaderSources::SceneVertex(ShaderProgram program, int qualityLevel) {
    // The vertex body tests GROUND alone, so the quality level changes the defines in the text but
    // not what this stage does.
    return Header(program, qualityLevel) + kSceneVertex;
}

// The surface colour is found first, then cut out, lit, hazed and faded near the lens. The cutoff
// is compared before uAlpha is applied, so fading an object does not eat away its leaf cards.
// Water starts with alpha 0 and gets its real alpha later from the depth in vColor.a, so its
// uCutoff must be 0 or each fragment would be discarded at that test.
std::string GlShaderSources::SceneFragment(ShaderProgram program, int qualityLevel) {
    // The order is fixed: the snippet tests SHADOW_TAPS from the header, and the scene body calls
    // SunLight, HazeColor and ApplyFog and reads uCameraPos, all of which GLSL wants declared
    // before use.
    return Header(program, qualityLevel) + kSunAndHaze + kSceneFragment;
}

// The text has no version line, so the caller puts one in front. Without SHADOW_TAPS both filter
// paths are compiled and the uniforms decide at run time. The cascade is the first whose split
// reaches the depth, and the last takes the rest: with three cascades and splits 10 and 40, depth
// 25 uses cascade 1. Shadows ending at 100 with a fade length of 20 are at half strength at depth
// 90. Linear haze from 50 to 250 leaves 150 / 200 = 75% of a surface visible at distance 100.
const char* GlShaderSources::SunAndHaze() { return kSunAndHaze; }

// Positions are in the units of uScreen, with the origin at the lower left since y is not flipped:
// on a 1920 x 1080 screen (960, 270) becomes (0, -0.5) in clip space. Both parts of uScreen must
// be above zero because they divide the position.
const char* GlShaderSources::Batch2DVertex() {
    return R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// The product covers plain and textured quads alike: a white vertex colour shows the texture
// unchanged, and a white texel gives the vertex colour. Alpha is multiplied too, so either one can
// fade the other.
const char* GlShaderSources::Batch2DFragment() {
    return R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";
}

// The attribute locations equal those in kSceneVertex, so the same mesh and instance layouts feed
// both passes; normals, colours and tints are left out as depth does not need them. The model
// matrix has to be formed as it is there, or shadows would drift away from their objects. uTexST
// is applied so that cut-outs are tested at the texels the scene shows.
const char* GlShaderSources::ShadowVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 5) in vec4 aInstanceRow0;
layout(location = 6) in vec4 aInstanceRow1;
layout(location = 7) in vec4 aInstanceRow2;
uniform bool uInstanced;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec2 vUv;
void main() {
    vUv = aUv * uTexST.xy + uTexST.zw;
    mat4 model = uInstanced ? transpose(mat4(aInstanceRow0, aInstanceRow1, aInstanceRow2, vec4(0.0, 0.0, 0.0, 1.0))) : uModel;
    gl_Position = uViewProj * (model * vec4(aPosition, 1.0));
}
)";
}

// There is no colour output: the depth written by the rasteriser is the whole result, and discard
// keeps a texel from casting. Testing uCutoff first lets solid casters skip the texture read. An
// alpha equal to the cutoff is kept, as in the scene shader.
const char* GlShaderSources::ShadowFragment() {
    return R"(#version 330 core
in vec2 vUv;
uniform sampler2D uMainTex;
// Cut-out surfaces (leaf cards) cast only where their texture's alpha reaches this; 0: solid.
uniform float uCutoff;
void main() {
    if (uCutoff > 0.0 && texture(uMainTex, vUv).a < uCutoff) discard;
}
)";
}

// Draw three vertices with no attributes; core profile still needs a vertex array bound. Indices
// 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), which covers the view without a diagonal seam.
// Depth lands at exactly 1, so against a buffer cleared to 1 the test must accept equal values:
// GL_LESS would reject the whole sky.
std::string GlShaderSources::SkyVertex() {
    return R"(#version 330 core
out vec2 vNdc;
void main() {
    // One triangle over the view, on the far plane.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

std::string GlShaderSources::SkyFragment() {
    // The version line is added here because the snippet has none. SHADOW_TAPS can stay undefined:
    // the sky uses HazeColor and never asks for shadows.
    return std::string("#version 330 core\n") + kSunAndHaze + R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyColor;        // straight up
uniform sampler2D uCloudNoise; // tiling noise, one channel
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    vec3 haze = HazeColor(dir);
    float up = clamp(dir.y, 0.0, 1.0);
    // Haze at the horizon (where distant ground fades into it) to deep blue overhead.
    vec3 sky = mix(haze, uSkyColor, pow(up, 0.55));
    // High thin cloud on a plane far above, fading toward the horizon.
    if (dir.y > 0.0) {
        vec2 uv = dir.xz / (dir.y + 0.12) * 0.22;
        float n = texture(uCloudNoise, uv).r * 0.65 + texture(uCloudNoise, uv * 2.7 + vec2(0.31, 0.17)).r * 0.35;
        float cover = smoothstep(0.5, 0.85, n) * smoothstep(0.02, 0.3, dir.y);
        vec3 cloud = mix(uFogColor.rgb, vec3(1.0), 0.65) + uLightColor * 0.12;
        sky = mix(sky, cloud, cover * 0.75);
    }
    // The sun: a disc and its glow.
    float toSun = max(dot(dir, -uLightDir), 0.0);
    sky += uLightColor * (smoothstep(0.9994, 0.99975, toSun) * 2.5 + pow(toSun, 300.0) * 0.5 + pow(toSun, 24.0) * 0.12);
    fragColor = vec4(sky, 1.0);
}
)";
}

// The two switches give four programs, and with both off the result is a clamped copy. Smoothing
// works on the scene before bloom is added, so edges are judged on the picture itself. A pixel is
// left alone when its contrast is low: with a brightest luma of 0.8 the limit is 0.1, and it never
// falls below 0.05. The wider blend is dropped when its luma leaves the range of the neighbours, a
// sign that it reached across another edge.
std::string GlShaderSources::PostFragment(bool finish, bool smoothEdges) {
    std::string s = "#version 330 core\n";
    // The defines must come before the body that tests them. uBloom and uBloomStrength are read
    // only under FINISH and uTexel only under SMOOTH_EDGES, so in the other variants these
    // uniforms may have no location.
    if (finish) s += "#define FINISH\n";
    if (smoothEdges) s += "#define SMOOTH_EDGES\n";
    // The shoulder starts with slope 1 at 0.6, so no band shows there: 1.0 becomes 0.6 + 0.4 x (1
    // - 1/e) = 0.853 and 2.0 becomes 0.988. It has to run before grading, whose contrast curve
    // bends back down for values above 1. The vignette leaves the centre untouched, takes about 8%
    // off the middle of each side and the full 28% at the corners.
    return s + R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform vec2 uTexel;      // one texel of the scene
uniform float uBloomStrength;
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec3 Scene(vec2 uv) {
#ifdef SMOOTH_EDGES
    // Edge smoothing in one pass: blend along the edge where the contrast is high.
    vec3 m = texture(uScene, uv).rgb;
    float lm = Luma(m);
    float nw = Luma(texture(uScene, uv + vec2(-1.0, 1.0) * uTexel).rgb);
    float ne = Luma(texture(uScene, uv + vec2(1.0, 1.0) * uTexel).rgb);
    float sw = Luma(texture(uScene, uv + vec2(-1.0, -1.0) * uTexel).rgb);
    float se = Luma(texture(uScene, uv + vec2(1.0, -1.0) * uTexel).rgb);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.05, hi * 0.125)) return m;
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uScene, uv - dir * (1.0 / 6.0)).rgb + texture(uScene, uv + dir * (1.0 / 6.0)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uScene, uv - dir * 0.5).rgb + texture(uScene, uv + dir * 0.5).rgb);
    float lb = Luma(b);
    return (lb < lo || lb > hi) ? a : b;
#else
    return texture(uScene, uv).rgb;
#endif
}

void main() {
    vec3 c = Scene(vUv);
#ifdef FINISH
    c += texture(uBloom, vUv).rgb * uBloomStrength;
    // Tone mapping: straight up to 0.6, then a soft shoulder toward white, so
    // the sun and bright sky keep their shape instead of clipping.
    vec3 over = max(c - 0.6, 0.0);
    c = min(c, 0.6) + 0.4 * (1.0 - exp(-over / 0.4));
    // Grading: a touch more contrast and colour, cool shadows, warm light.
    float l = Luma(c);
    c = mix(vec3(l), c, 1.12);
    c = mix(c, c * c * (3.0 - 2.0 * c), 0.25);
    c *= mix(vec3(0.97, 0.99, 1.04), vec3(1.03, 1.0, 0.95), smoothstep(0.2, 0.8, l));
    // Vignette: the corners a little darker.
    vec2 q = vUv - 0.5;
    c *= 1.0 - 0.28 * smoothstep(0.2, 0.75, dot(q, q) * 1.6);
#endif
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";
}

// One program does both bloom steps, chosen by uStep. The bright pass scales a colour by how far
// its strongest channel exceeds the threshold, which keeps the hue: (1.5, 0.75, 0) with threshold
// 1 becomes (0.5, 0.25, 0), and anything below turns black. The blur works along one direction per
// draw, so a round glow takes one pass along x and another along y, each reading a texture other
// than the one being drawn to.
const char* GlShaderSources::BloomFragment() {
    // The source needs linear filtering. The offsets 1.385 and 3.231 fall between texels so that
    // one read blends two, and the bright pass's four reads then average a 4 x 4 block when the
    // target is a quarter of the source's size. The blur weights add up to 0.999, so repeated
    // passes neither brighten nor visibly dim the glow.
    return R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;      // one texel of the source
// x, y: blur step (0, 0: take the bright parts, four taps down); z: threshold
uniform vec3 uStep;
out vec4 fragColor;
void main() {
    if (uStep.x == 0.0 && uStep.y == 0.0) {
        vec3 c = 0.25 * (texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).rgb + texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).rgb +
                         texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).rgb + texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).rgb);
        float l = max(c.r, max(c.g, c.b));
        fragColor = vec4(c * (max(l - uStep.z, 0.0) / max(l, 0.0001)), 1.0);
        return;
    }
    // Five bilinear taps: a nine-texel Gaussian along the step.
    vec2 d = uStep.xy * uTexel;
    vec3 c = texture(uSource, vUv).rgb * 0.227 +
             (texture(uSource, vUv + d * 1.385).rgb + texture(uSource, vUv - d * 1.385).rgb) * 0.316 +
             (texture(uSource, vUv + d * 3.231).rgb + texture(uSource, vUv - d * 3.231).rgb) * 0.070;
    fragColor = vec4(c, 1.0);
}
)";
}

// This produces the vUv that the copy, finishing and bloom fragments take as input. The corners
// get uv (0, 0), (2, 0) and (0, 2), so the visible part runs exactly from 0 to 1. Like the sky it
// needs three vertices and no attributes, but its depth is mid-range, so a depth test left on
// could reject it.
const char* GlShaderSources::BlitVertex() {
    return R"(#version 330 core
out vec2 vUv;
void main() {
    // One triangle covering the screen.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// Alpha is forced to 1, so whatever blended surfaces left in the scene's alpha channel does not
// carry over to the target.
const char* GlShaderSources::BlitFragment() {
    return R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";
}

} // namespace engine
