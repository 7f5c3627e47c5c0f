/*
 * Stores a material's properties as short lists keyed by interned id and answers reads from them.
 * Colours, floats and vectors fall back to the shader's declared default, then to zero. The shader
 * pointer and the choice of main colour and main texture are worked out on first use and cached in
 * mutable fields. Code that changes the shader name must clear the pointer, and code that can
 * change which properties exist must call PropertiesChanged, or later reads use stale answers.
 */
#include "engine/render/Material.h"

#include "engine/log/Log.h"

#include <atomic>

namespace engine {

namespace {

// The pointer goes into the list itself, so it holds only until the list is next changed.
template <class T>
const T* Find(const std::vector<T>& list, ShaderPropertyId id) {
    for (const T& slot : list)
        if (slot.id == id) return &slot;
    return nullptr;
}

// True when the property was new to the list.
template <class List, class T>
bool Store(List& list, ShaderPropertyId id, T value) {
    // Overwriting in place keeps one slot per id, which lets Find stop at its first match.
    for (auto& slot : list) {
        if (slot.id == id) {
            slot.value = std::move(value);
            return false;
        }
    }
    list.push_back({id, std::move(value)});
    return true;
}

template <class Map, class List>
void ListToMap(const List& list, Map& map) {
    for (const auto& slot : list) map[slot.id.Name()] = slot.value;
}

template <class Map, class List>
void MapToList(const Map& map, List& list) {
    // The list is replaced, not merged: properties absent from the map are gone afterwards. Names
    // that give no valid id are dropped, and slots end up in the map's name order.
    list.clear();
    for (const auto& [key, value] : map)
        if (ShaderPropertyId id = ShaderPropertyId::Of(key); id.IsValid()) list.push_back({id, value});
}

// Function statics: ready whenever the first material is made.
ShaderPropertyId ColorId() {
    static const ShaderPropertyId id = ShaderPropertyId::Of("_Color");
    return id;
}
ShaderPropertyId BaseColorId() {
    static const ShaderPropertyId id = ShaderPropertyId::Of("_BaseColor");
    return id;
}
ShaderPropertyId MainTexId() {
    static const ShaderPropertyId id = ShaderPropertyId::Of("_MainTex");
    return id;
}
ShaderPropertyId BaseMapId() {
    static const ShaderPropertyId id = ShaderPropertyId::Of("_BaseMap");
    return id;
}

} // namespace

// Starts at 1 and is atomic, so materials made on different threads still get distinct ids.
uint64_t Material::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The cached shader and main ids are left out on purpose of the list, so the copy starts with them
// unset and works them out for itself. A new field must be added here and in operator= as well.
Material::Material(const Material& other)
    : name(other.name), shader(other.shader), renderQueue(other.renderQueue), colors(other.colors),
      floats(other.floats), vectors(other.vectors), textures(other.textures), textureScales(other.textureScales),
      textureOffsets(other.textureOffsets), id(NextId()) {}

// The target keeps its own id while taking on the other's contents.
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
    PropertiesChanged();
    return *this;
}

Material::PropertyMaps Material::ToMaps() const {
    PropertyMaps maps;
    ListToMap(colors, maps.colors);
    ListToMap(floats, maps.floats);
    ListToMap(vectors, maps.vectors);
    ListToMap(textures, maps.textures);
    ListToMap(textureScales, maps.textureScales);
    ListToMap(textureOffsets, maps.textureOffsets);
    return maps;
}

// Fields calls this after every visit, whether the visitor read or wrote, so the lists are rebuilt
// and the caches dropped each time.
void Material::FromMaps(const PropertyMaps& maps) {
    MapToList(maps.colors, colors);
    MapToList(maps.floats, floats);
    MapToList(maps.vectors, vectors);
    MapToList(maps.textures, textures);
    MapToList(maps.textureScales, textureScales);
    MapToList(maps.textureOffsets, textureOffsets);
    // The shader's name may have been read too.
    resolved = nullptr;
    PropertiesChanged();
}

void Material::SetShader(std::string shaderName) {
    shader = std::move(shaderName);
    resolved = nullptr;
    PropertiesChanged();
}

// Once found, the shader is kept until the name is set again, the material is assigned to or
// Fields runs. The fallback is cached as well, which is why the error isn't repeated on each call.
const ShaderInfo& Material::Shader() const {
    if (resolved) return *resolved;
    resolved = ShaderLibrary::Find(shader);
    if (!resolved) {
        Log::Error("Material '" + name + "': unknown shader '" + shader + "', drawn with \"Lit\"");
        resolved = &ShaderLibrary::Default();
    }
    return *resolved;
}

bool Material::HasProperty(ShaderPropertyId property) const {
    if (!property.IsValid()) return false;
    // Texture scales and offsets aren't consulted: setting only those does not make a property
    // exist.
    return Shader().Find(property) || Find(colors, property) || Find(floats, property) || Find(vectors, property) ||
           Find(textures, property);
}

Color Material::GetColor(ShaderPropertyId property) const {
    if (const auto* slot = Find(colors, property)) return slot->value;
    // The type check keeps a property declared as, say, a float from being read as a colour; such
    // a mismatch gives Clear.
    if (const ShaderProperty* p = Shader().Find(property); p && p->type == ShaderPropertyType::Color)
        return {p->defaultValue.x, p->defaultValue.y, p->defaultValue.z, p->defaultValue.w};
    return Color::Clear();
}

void Material::SetColor(ShaderPropertyId property, Color value) {
    // Only a newly added property can change which one is the main colour, so overwriting a value
    // keeps the cached choice.
    if (property.IsValid() && Store(colors, property, value)) PropertiesChanged();
}

float Material::GetFloat(ShaderPropertyId property) const {
    if (const auto* slot = Find(floats, property)) return slot->value;
    if (const ShaderProperty* p = Shader().Find(property); p && p->type == ShaderPropertyType::Float)
        return p->defaultValue.x;
    return 0.0f;
}

void Material::SetFloat(ShaderPropertyId property, float value) {
    if (property.IsValid() && Store(floats, property, value)) PropertiesChanged();
}

Vector4 Material::GetVector(ShaderPropertyId property) const {
    if (const auto* slot = Find(vectors, property)) return slot->value;
    if (const ShaderProperty* p = Shader().Find(property); p && p->type == ShaderPropertyType::Vector)
        return p->defaultValue;
    return {};
}

void Material::SetVector(ShaderPropertyId property, Vector4 value) {
    if (property.IsValid() && Store(vectors, property, value)) PropertiesChanged();
}

std::shared_ptr<Texture> Material::GetTexture(ShaderPropertyId property) const {
    if (const auto* slot = Find(textures, property)) return slot->value.Shared();
    return nullptr;
}

Texture* Material::TextureAt(ShaderPropertyId property) const {
    if (const auto* slot = Find(textures, property)) return slot->value.Get();
    return nullptr;
}

// Passing null keeps a slot with an empty reference, so HasProperty still reports the property.
void Material::SetTexture(ShaderPropertyId property, std::shared_ptr<Texture> texture) {
    if (!property.IsValid()) return;
    // The name has to be copied out before the pointer is moved into the reference below.
    std::string assetName = texture ? texture->name : std::string();
    if (Store(textures, property, AssetRef<Texture>(std::move(assetName), std::move(texture)))) PropertiesChanged();
}

Vector2 Material::GetTextureScale(ShaderPropertyId property) const {
    if (const auto* slot = Find(textureScales, property)) return slot->value;
    return {1.0f, 1.0f};
}

void Material::SetTextureScale(ShaderPropertyId property, Vector2 scale) {
    // The result of Store is ignored because scales have no say in HasProperty, and so none in the
    // main ids.
    if (property.IsValid()) Store(textureScales, property, scale);
}

Vector2 Material::GetTextureOffset(ShaderPropertyId property) const {
    if (const auto* slot = Find(textureOffsets, property)) return slot->value;
    return {};
}

void Material::SetTextureOffset(ShaderPropertyId property, Vector2 offset) {
    if (property.IsValid()) Store(textureOffsets, property, offset);
}

// Settles both main ids in one go. If the shader declares only "_Color", that is the answer until
// "_BaseColor" is first set; that Store clears mainKnown, and the next call gives "_BaseColor".
ShaderPropertyId Material::MainColorId() const {
    if (!mainKnown) {
        mainColor = HasProperty(BaseColorId()) ? BaseColorId() : ColorId();
        mainTexture = HasProperty(BaseMapId()) ? BaseMapId() : MainTexId();
        mainKnown = true;
    }
    return mainColor;
}

ShaderPropertyId Material::MainTextureId() const {
    // Called for its side effect: it fills mainTexture when the cache is out of date.
    MainColorId();
    return mainTexture;
}

const char* Material::MainColorProperty() const { return MainColorId() == BaseColorId() ? "_BaseColor" : "_Color"; }

const char* Material::MainTextureProperty() const { return MainTextureId() == BaseMapId() ? "_BaseMap" : "_MainTex"; }

} // namespace engine
