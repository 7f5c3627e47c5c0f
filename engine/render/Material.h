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

    template <class V>
    void Fields(V& v) {
        v.Field("shader", shader);
        v.Field("renderQueue", renderQueue);
        v.Field("colors", colors);
        v.Field("floats", floats);
        v.Field("vectors", vectors);
        v.Field("textures", textures);
        v.Field("textureScales", textureScales);
        v.Field("textureOffsets", textureOffsets);
    }

    const std::string& ShaderName() const { return shader; }
    void SetShader(std::string shaderName);
    // The named shader; an unknown name logs an error once and gives "Lit".
    const ShaderInfo& Shader() const;

    bool HasProperty(std::string_view property) const;

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    // Null when not set (shaders then sample white).
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);

    // The main colour: "_BaseColor" when the material has it, else "_Color".
    const char* MainColorProperty() const;
    Color MainColor() const { return GetColor(MainColorProperty()); }
    void SetMainColor(Color value) { SetColor(MainColorProperty(), value); }
    // The main texture: "_BaseMap" when the material has it, else "_MainTex".
    const char* MainTextureProperty() const;
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureProperty()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureProperty(), std::move(texture)); }
    Vector2 MainTextureScale() const { return GetTextureScale(MainTextureProperty()); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTextureProperty(), scale); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTextureProperty()); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureProperty(), offset); }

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

    std::string shader = "Lit";
    int renderQueue = -1;
    PropertyMap<Color> colors;
    PropertyMap<float> floats;
    PropertyMap<Vector4> vectors;
    PropertyMap<AssetRef<Texture>> textures;
    PropertyMap<Vector2> textureScales;
    PropertyMap<Vector2> textureOffsets;

    mutable const ShaderInfo* resolved = nullptr;
    mutable std::string resolvedName;
    uint64_t id = NextId();

    static uint64_t NextId();
};

} // namespace engine
