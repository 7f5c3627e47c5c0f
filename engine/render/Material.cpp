#include "engine/render/Material.h"

#include "engine/log/Log.h"

#include <atomic>

namespace engine {

namespace {

template <class Map, class T>
void Store(Map& map, std::string_view key, T value) {
    auto it = map.find(key);
    if (it == map.end())
        map.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

} // namespace

uint64_t Material::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

Material::Material(const Material& other)
    : name(other.name), shader(other.shader), renderQueue(other.renderQueue), colors(other.colors),
      floats(other.floats), vectors(other.vectors), textures(other.textures), textureScales(other.textureScales),
      textureOffsets(other.textureOffsets), id(NextId()) {}

Material& Material::operator=(const Material& other) {
    if (this == &other) return *this;
    name = other.name;
    shader = other.shader;
    renderQueue = other.renderQueue;
    colors = other.colors;
    floats = other.floats;
    vectors = other.vectors;
    textures = other.textures;
    textureScales = other.textureScales;
    textureOffsets = other.textureOffsets;
    resolved = nullptr;
    return *this;
}

void Material::SetShader(std::string shaderName) {
    shader = std::move(shaderName);
    resolved = nullptr;
}

const ShaderInfo& Material::Shader() const {
    if (resolved && resolvedName == shader) return *resolved;
    resolvedName = shader;
    resolved = ShaderLibrary::Find(shader);
    if (!resolved) {
        Log::Error("Material '" + name + "': unknown shader '" + shader + "', drawn with \"Lit\"");
        resolved = &ShaderLibrary::Default();
    }
    return *resolved;
}

bool Material::HasProperty(std::string_view property) const {
    return Shader().Find(property) || colors.count(property) || floats.count(property) || vectors.count(property) ||
           textures.count(property);
}

Color Material::GetColor(std::string_view property) const {
    if (auto it = colors.find(property); it != colors.end()) return it->second;
    if (const ShaderProperty* p = Shader().Find(property); p && p->type == ShaderPropertyType::Color)
        return {p->defaultValue.x, p->defaultValue.y, p->defaultValue.z, p->defaultValue.w};
    return Color::Clear();
}

void Material::SetColor(std::string_view property, Color value) { Store(colors, property, value); }

float Material::GetFloat(std::string_view property) const {
    if (auto it = floats.find(property); it != floats.end()) return it->second;
    if (const ShaderProperty* p = Shader().Find(property); p && p->type == ShaderPropertyType::Float)
        return p->defaultValue.x;
    return 0.0f;
}

void Material::SetFloat(std::string_view property, float value) { Store(floats, property, value); }

Vector4 Material::GetVector(std::string_view property) const {
    if (auto it = vectors.find(property); it != vectors.end()) return it->second;
    if (const ShaderProperty* p = Shader().Find(property); p && p->type == ShaderPropertyType::Vector)
        return p->defaultValue;
    return {};
}

void Material::SetVector(std::string_view property, Vector4 value) { Store(vectors, property, value); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    if (auto it = textures.find(property); it != textures.end()) return it->second.Shared();
    return nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    std::string assetName = texture ? texture->name : std::string();
    Store(textures, property, AssetRef<Texture>(std::move(assetName), std::move(texture)));
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    if (auto it = textureScales.find(property); it != textureScales.end()) return it->second;
    return {1.0f, 1.0f};
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) { Store(textureScales, property, scale); }

Vector2 Material::GetTextureOffset(std::string_view property) const {
    if (auto it = textureOffsets.find(property); it != textureOffsets.end()) return it->second;
    return {};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) { Store(textureOffsets, property, offset); }

const char* Material::MainColorProperty() const { return HasProperty("_BaseColor") ? "_BaseColor" : "_Color"; }

const char* Material::MainTextureProperty() const { return HasProperty("_BaseMap") ? "_BaseMap" : "_MainTex"; }

} // namespace engine
