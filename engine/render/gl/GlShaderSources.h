#pragma once

#include "engine/render/ShaderLibrary.h"

#include <string>

namespace engine {

// GLSL 3.30 sources of the GL backend's programs. The scene program is one
// source specialised per ShaderProgram by defines.
class GlShaderSources {
public:
    // Sunlight, cascaded sun shadows and distance haze as GLSL functions, for
    // any program drawing the world to include after its #version line:
    // SunLight(albedo, normal, world) lights a surface (shadowed), ApplyFog(rgb,
    // world) hazes it by distance, SunShadow(world, normal) and HazeColor(dir)
    // are there too. The backend sets their uniforms on every scene program;
    // the shadow map is on texture unit GlShaderSources::ShadowUnit.
    static const char* SunAndHaze();
    static constexpr int ShadowUnit = 12;
    // A scene program as a quality level draws it (0 Low, 1 Medium, 2 Ultra):
    // its shadow filter and terrain detail are fixed in the source.
    static constexpr int QualityLevels = 3;
    static std::string SceneVertex(ShaderProgram program, int qualityLevel);
    static std::string SceneFragment(ShaderProgram program, int qualityLevel);
    static const char* Batch2DVertex();
    static const char* Batch2DFragment();
    // Depth only, for the sun's shadow maps.
    static const char* ShadowVertex();
    static const char* ShadowFragment();
    // The sky dome: a gradient from the haze at the horizon to the sky colour
    // overhead, the sun and high cloud, drawn behind everything.
    static std::string SkyVertex();
    static std::string SkyFragment();
    // The scene put on the screen (with BlitVertex): finish adds bloom, tone
    // mapping, grading and a vignette; smoothEdges filters stair-stepped edges.
    static std::string PostFragment(bool finish, bool smoothEdges);
    // Bloom: the bright parts taken at a quarter of the size, then blurred.
    static const char* BloomFragment();
    static const char* BlitVertex();
    static const char* BlitFragment();
};

} // namespace engine
