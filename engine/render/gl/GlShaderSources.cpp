#include "engine/render/gl/GlShaderSources.h"

namespace engine {

namespace {

std::string Header(ShaderProgram program) {
    std::string h = "#version 330 core\n";
    switch (program) {
    case ShaderProgram::Lit: h += "#define LIT\n"; break;
    case ShaderProgram::Unlit: break;
    case ShaderProgram::Ground: h += "#define LIT\n#define GROUND\n"; break;
    case ShaderProgram::Terrain: h += "#define LIT\n#define TERRAIN\n"; break;
    }
    return h;
}

const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv2;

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
    vec4 world = uModel * vec4(p, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vBaseUv = aUv;
    vColor = aColor;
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
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogColor;
// x: mode (-1 none, 0 linear, 1 exponential, 2 exponential squared), y: start, z: end, w: density
uniform vec4 uFogParams;
uniform vec3 uCameraPos;
#ifdef GROUND
uniform sampler2D uGroundMap;
#endif
#ifdef TERRAIN
uniform sampler2D uLayer0;
uniform sampler2D uLayer1;
uniform sampler2D uLayer2;
uniform sampler2D uLayer3;
uniform vec3 uLayerColor[4];
uniform float uLayerTiling;
#endif

out vec4 fragColor;

void main() {
    vec4 albedo;
#ifdef TERRAIN
    vec2 tuv = vWorld.xz / uLayerTiling;
    vec4 w = max(vColor, vec4(0.0));
    float sum = w.r + w.g + w.b + w.a;
    w = sum > 0.001 ? w / sum : vec4(1.0, 0.0, 0.0, 0.0);
    vec3 c = texture(uLayer0, tuv).rgb * uLayerColor[0] * w.r +
             texture(uLayer1, tuv).rgb * uLayerColor[1] * (w.g * vUv2.x) +
             texture(uLayer2, tuv).rgb * uLayerColor[2] * w.b + texture(uLayer3, tuv).rgb * uLayerColor[3] * w.a;
    albedo = vec4(c, 1.0) * uColor;
#else
    albedo = texture(uMainTex, vUv) * uColor * vColor;
#endif
#ifdef GROUND
    albedo.rgb *= mix(0.55, 1.0, texture(uGroundMap, vBaseUv).r);
#endif
    albedo.a *= uAlpha;
    vec3 rgb = albedo.rgb;
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, -uLightDir), 0.0);
    rgb *= uAmbient + uLightColor * diffuse;
#endif
    if (uFogParams.x >= 0.0) {
        float d = distance(vWorld, uCameraPos);
        float f;
        if (uFogParams.x < 0.5)
            f = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.0001), 0.0, 1.0);
        else if (uFogParams.x < 1.5)
            f = exp(-uFogParams.w * d);
        else
            f = exp(-(uFogParams.w * d) * (uFogParams.w * d));
        rgb = mix(uFogColor.rgb, rgb, f);
    }
    fragColor = vec4(rgb, albedo.a);
}
)";

} // namespace

std::string GlShaderSources::SceneVertex(ShaderProgram program) { return Header(program) + kSceneVertex; }

std::string GlShaderSources::SceneFragment(ShaderProgram program) { return Header(program) + kSceneFragment; }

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

const char* GlShaderSources::Batch2DFragment() {
    return R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";
}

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

const char* GlShaderSources::BlitFragment() {
    return R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";
}

} // namespace engine
