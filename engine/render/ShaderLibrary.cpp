/*
 * Turns material property names into small integer ids and holds the fixed list of built-in
 * shaders. Both tables are function-local statics built on first use, and building the shader list
 * interns every property name it mentions. ShaderPropertyId::Of adds to the name table and Name
 * reads it back, both under one mutex; the shader list is const once built and needs no lock.
 * Pointers and references handed out therefore stay good until static destruction.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/render/TerrainBlend.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

// Every property name seen, by id (0 is no name).
struct NameTable {
    // With the transparent equal_to<> below, this lets ids.find take a string_view directly, so
    // looking up a known name builds no std::string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::mutex mutex;
    // A deque, since appending never moves the strings already in it and Name hands out references
    // that outlive the lock. The empty string holds slot 0, so the first real name gets id 1.
    std::deque<std::string> names{std::string()};
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids;
};

NameTable& Names() {
    static NameTable table;
    return table;
}

ShaderProperty ColorProperty(const char* name, Color c = Color::White()) {
    return {name, ShaderPropertyType::Color, {c.r, c.g, c.b, c.a}, ShaderPropertyId::Of(name)};
}
ShaderProperty FloatProperty(const char* name, float value) {
    return {name, ShaderPropertyType::Float, {value, 0, 0, 0}, ShaderPropertyId::Of(name)};
}
ShaderProperty TextureProperty(const char* name) {
    return {name, ShaderPropertyType::Texture, {}, ShaderPropertyId::Of(name)};
}

std::vector<ShaderInfo> MakeShaders() {
    std::vector<ShaderInfo> shaders;
    // Must stay first, because Default returns the front of this list.
    shaders.push_back({"Lit", ShaderProgram::Lit, RenderQueue::Opaque,
                       {ColorProperty("_Color"), TextureProperty("_MainTex"), FloatProperty("_Cutoff", 0.0f)}});
    shaders.push_back({"Unlit", ShaderProgram::Unlit, RenderQueue::Opaque,
                       {ColorProperty("_Color"), TextureProperty("_MainTex")}});
    shaders.push_back({"Ground", ShaderProgram::Ground, RenderQueue::Opaque,
                       {ColorProperty("_BaseColor"), TextureProperty("_BaseMap"), TextureProperty("_GroundMap"),
                        FloatProperty("_DisplacementStrength", 0.0f)}});
    // The layers' plain tints (green, brown, grey, white, dark brown) until a
    // material sets its own; the blend's defaults are TerrainBlendSettings'.
    const TerrainBlendSettings blend;
    shaders.push_back({"Terrain", ShaderProgram::Terrain, RenderQueue::Opaque,
                       {ColorProperty("_Color"), TextureProperty("_Layer0Tex"), TextureProperty("_Layer1Tex"),
                        TextureProperty("_Layer2Tex"), TextureProperty("_Layer3Tex"), TextureProperty("_Layer4Tex"),
                        TextureProperty("_Layer0Normal"), TextureProperty("_Layer1Normal"),
                        TextureProperty("_Layer2Normal"), TextureProperty("_Layer3Normal"),
                        TextureProperty("_Layer4Normal"), TextureProperty("_GroundMap"),
                        ColorProperty("_Layer0Color", {0.36f, 0.52f, 0.22f}), ColorProperty("_Layer1Color", {0.5f, 0.4f, 0.28f}),
                        ColorProperty("_Layer2Color", {0.5f, 0.5f, 0.48f}), ColorProperty("_Layer3Color", {0.92f, 0.93f, 0.96f}),
                        ColorProperty("_Layer4Color", {0.3f, 0.22f, 0.15f}), FloatProperty("_LayerTiling", 8.0f),
                        FloatProperty("_SteepStart", blend.steepStart), FloatProperty("_SteepFull", blend.steepFull),
                        FloatProperty("_HighStart", blend.highStart), FloatProperty("_HighFull", blend.highFull),
                        FloatProperty("_HighMaxSteepness", blend.highMaxSteepness)}});
    shaders.push_back({"Water", ShaderProgram::Water, RenderQueue::AboveGround,
                       {ColorProperty("_Color", {0.32f, 0.42f, 0.36f}), ColorProperty("_DeepColor", {0.05f, 0.12f, 0.14f}),
                        TextureProperty("_NormalMap"), FloatProperty("_WaveScale", 6.0f), FloatProperty("_WaveSpeed", 0.04f)}});
    // Draws with the Lit program; queue 3100 is what puts it among the blended items, after those
    // at Transparent (3000).
    shaders.push_back({"Decal", ShaderProgram::Lit, RenderQueue::AboveGround,
                       {ColorProperty("_BaseColor"), TextureProperty("_BaseMap")}});
    shaders.push_back({"Particles", ShaderProgram::Unlit, RenderQueue::AboveGround,
                       {ColorProperty("_Color"), TextureProperty("_MainTex")}});
    return shaders;
}

} // namespace

ShaderPropertyId ShaderPropertyId::Of(std::string_view name) {
    if (name.empty()) return {};
    NameTable& table = Names();
    std::lock_guard lock(table.mutex);
    // Lookup and insert share one lock, so two threads interning the same new name cannot give it
    // two ids.
    if (auto it = table.ids.find(name); it != table.ids.end()) return ShaderPropertyId(it->second);
    // The id is the index the name is about to take: with only the empty slot present it is 1,
    // then 2. Nothing may ever be removed from names, or the ids would point at other strings.
    const auto id = static_cast<uint32_t>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return ShaderPropertyId(id);
}

const std::string& ShaderPropertyId::Name() const {
    NameTable& table = Names();
    std::lock_guard lock(table.mutex);
    // An invalid id has value 0 and reads back the empty string in slot 0.
    return table.names[value];
}

const ShaderProperty* ShaderInfo::Find(std::string_view property) const {
    for (const ShaderProperty& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

// Compares interned integers, so it finds the same property as the string overload without
// comparing text.
const ShaderProperty* ShaderInfo::Find(ShaderPropertyId property) const {
    for (const ShaderProperty& p : properties)
        if (p.id == property) return &p;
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
