#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {

ShaderProperty ColorProperty(const char* name, Color c = Color::White()) {
    return {name, ShaderPropertyType::Color, {c.r, c.g, c.b, c.a}};
}
ShaderProperty FloatProperty(const char* name, float value) {
    return {name, ShaderPropertyType::Float, {value, 0, 0, 0}};
}
ShaderProperty TextureProperty(const char* name) { return {name, ShaderPropertyType::Texture, {}}; }

std::vector<ShaderInfo> MakeShaders() {
    std::vector<ShaderInfo> shaders;
    shaders.push_back({"Lit", ShaderProgram::Lit, RenderQueue::Opaque,
                       {ColorProperty("_Color"), TextureProperty("_MainTex")}});
    shaders.push_back({"Unlit", ShaderProgram::Unlit, RenderQueue::Opaque,
                       {ColorProperty("_Color"), TextureProperty("_MainTex")}});
    shaders.push_back({"Ground", ShaderProgram::Ground, RenderQueue::Opaque,
                       {ColorProperty("_BaseColor"), TextureProperty("_BaseMap"), TextureProperty("_GroundMap"),
                        FloatProperty("_DisplacementStrength", 0.0f)}});
    shaders.push_back({"Terrain", ShaderProgram::Terrain, RenderQueue::Opaque,
                       {ColorProperty("_Color"), TextureProperty("_GrassTex"), TextureProperty("_SoilTex"),
                        TextureProperty("_RockTex"), TextureProperty("_SnowTex"),
                        ColorProperty("_GrassColor", {0.36f, 0.52f, 0.22f}), ColorProperty("_SoilColor", {0.5f, 0.4f, 0.28f}),
                        ColorProperty("_RockColor", {0.5f, 0.5f, 0.48f}), ColorProperty("_SnowColor", {0.92f, 0.93f, 0.96f}),
                        FloatProperty("_LayerTiling", 8.0f)}});
    shaders.push_back({"Decal", ShaderProgram::Lit, RenderQueue::Transparent,
                       {ColorProperty("_BaseColor"), TextureProperty("_BaseMap")}});
    shaders.push_back({"Particles", ShaderProgram::Unlit, RenderQueue::Transparent,
                       {ColorProperty("_Color"), TextureProperty("_MainTex")}});
    return shaders;
}

} // namespace

const ShaderProperty* ShaderInfo::Find(std::string_view property) const {
    for (const ShaderProperty& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

const std::vector<ShaderInfo>& ShaderLibrary::All() {
    static const std::vector<ShaderInfo> shaders = MakeShaders();
    return shaders;
}

const ShaderInfo* ShaderLibrary::Find(std::string_view name) {
    for (const ShaderInfo& s : All())
        if (s.name == name) return &s;
    return nullptr;
}

const ShaderInfo& ShaderLibrary::Default() { return All().front(); }

} // namespace engine
