#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A shader by name and named properties: colours, floats, vectors and
// textures (with a scale and offset each). A content file "<name>.json"
// describes one, e.g. content/materials/Bark.json:
//
//   { "shader": "Lit", "colors": {"_Color": {"r": 0.5, "g": 0.4, "b": 0.3, "a": 1}},
//     "textures": {"_MainTex": "textures/bark"}, "textureScales": {"_MainTex": {"x": 2, "y": 2}} }
//
// A property exists when the shader declares it or the material sets it.
// Reading one that does not exist gives the type's zero (scale: (1, 1)).
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    // For messages; instances get "<name> (Instance)".
    std::string name;

    // The record's layout: properties by name. Read and written through
    // name-keyed maps; held by interned id.
    template <class V>
    void Fields(V& v) {
        PropertyMaps maps = ToMaps();
        v.Field("shader", shader);
        v.Field("renderQueue", renderQueue);
        v.Field("colors", maps.colors);
        v.Field("floats", maps.floats);
        v.Field("vectors", maps.vectors);
        v.Field("textures", maps.textures);
        v.Field("textureScales", maps.textureScales);
        v.Field("textureOffsets", maps.textureOffsets);
        FromMaps(maps);
    }

    const std::string& ShaderName() const { return shader; }
    void SetShader(std::string shaderName);
    // The named shader; an unknown name logs an error once and gives "Lit".
    const ShaderInfo& Shader() const;

    // Properties by interned id (what drawing uses), and by name (interned on
    // the way: for content and occasional calls).
    bool HasProperty(ShaderPropertyId property) const;
    Color GetColor(ShaderPropertyId property) const;
    void SetColor(ShaderPropertyId property, Color value);
    float GetFloat(ShaderPropertyId property) const;
    void SetFloat(ShaderPropertyId property, float value);
    Vector4 GetVector(ShaderPropertyId property) const;
    void SetVector(ShaderPropertyId property, Vector4 value);
    // Null when not set (shaders then sample white).
    std::shared_ptr<Texture> GetTexture(ShaderPropertyId property) const;
    // The texture without sharing ownership (null when not set).
    Texture* TextureAt(ShaderPropertyId property) const;
    void SetTexture(ShaderPropertyId property, std::shared_ptr<Texture> texture);
    Vector2 GetTextureScale(ShaderPropertyId property) const;
    void SetTextureScale(ShaderPropertyId property, Vector2 scale);
    Vector2 GetTextureOffset(ShaderPropertyId property) const;
    void SetTextureOffset(ShaderPropertyId property, Vector2 offset);

    bool HasProperty(std::string_view property) const { return HasProperty(ShaderPropertyId::Of(property)); }
    Color GetColor(std::string_view property) const { return GetColor(ShaderPropertyId::Of(property)); }
    void SetColor(std::string_view property, Color value) { SetColor(ShaderPropertyId::Of(property), value); }
    float GetFloat(std::string_view property) const { return GetFloat(ShaderPropertyId::Of(property)); }
    void SetFloat(std::string_view property, float value) { SetFloat(ShaderPropertyId::Of(property), value); }
    Vector4 GetVector(std::string_view property) const { return GetVector(ShaderPropertyId::Of(property)); }
    void SetVector(std::string_view property, Vector4 value) { SetVector(ShaderPropertyId::Of(property), value); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const {
        return GetTexture(ShaderPropertyId::Of(property));
    }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
        SetTexture(ShaderPropertyId::Of(property), std::move(texture));
    }
    Vector2 GetTextureScale(std::string_view property) const {
        return GetTextureScale(ShaderPropertyId::Of(property));
    }
    void SetTextureScale(std::string_view property, Vector2 scale) {
        SetTextureScale(ShaderPropertyId::Of(property), scale);
    }
    Vector2 GetTextureOffset(std::string_view property) const {
        return GetTextureOffset(ShaderPropertyId::Of(property));
    }
    void SetTextureOffset(std::string_view property, Vector2 offset) {
        SetTextureOffset(ShaderPropertyId::Of(property), offset);
    }

    // The main colour: "_BaseColor" when the material has it, else "_Color".
    ShaderPropertyId MainColorId() const;
    const char* MainColorProperty() const;
    Color MainColor() const { return GetColor(MainColorId()); }
    void SetMainColor(Color value) { SetColor(MainColorId(), value); }
    // The main texture: "_BaseMap" when the material has it, else "_MainTex".
    ShaderPropertyId MainTextureId() const;
    const char* MainTextureProperty() const;
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureId(), std::move(texture)); }
    Vector2 MainTextureScale() const { return GetTextureScale(MainTextureId()); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTextureId(), scale); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTextureId()); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureId(), offset); }

    // The authored queue, or the shader's when none is set (below 0).
    int RenderQueue() const { return renderQueue >= 0 ? renderQueue : Shader().renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }
    bool IsTransparent() const { return RenderQueue() >= engine::RenderQueue::Transparent; }

    // Unique for the process (copies get their own); draw sorting groups by it.
    uint64_t Id() const { return id; }

    Material(const Material& other);
    Material& operator=(const Material& other);

private:
    template <class T>
    using PropertyMap = std::map<std::string, T, std::less<>>;
    struct PropertyMaps {
        PropertyMap<Color> colors;
        PropertyMap<float> floats;
        PropertyMap<Vector4> vectors;
        PropertyMap<AssetRef<Texture>> textures;
        PropertyMap<Vector2> textureScales;
        PropertyMap<Vector2> textureOffsets;
    };
    // A handful per material: a short list searched by id beats a map.
    template <class T>
    struct Slot {
        ShaderPropertyId id;
        T value;
    };
    template <class T>
    using PropertyList = std::vector<Slot<T>>;

    PropertyMaps ToMaps() const;
    void FromMaps(const PropertyMaps& maps);
    // A property set for the first time may change which is the main one.
    void PropertiesChanged() const { mainKnown = false; }

    std::string shader = "Lit";
    int renderQueue = -1;
    PropertyList<Color> colors;
    PropertyList<float> floats;
    PropertyList<Vector4> vectors;
    PropertyList<AssetRef<Texture>> textures;
    PropertyList<Vector2> textureScales;
    PropertyList<Vector2> textureOffsets;

    mutable const ShaderInfo* resolved = nullptr;
    mutable ShaderPropertyId mainColor;
    mutable ShaderPropertyId mainTexture;
    mutable bool mainKnown = false;
    uint64_t id = NextId();

    static uint64_t NextId();
};

} // namespace engine
