#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The GPU program a shader runs on; backends keep one program per kind.
enum class ShaderProgram : uint8_t {
    Lit = 0,      // diffuse light, ambient, fog; texture x colour x vertex colour
    Unlit = 1,    // texture x colour x vertex colour, fog
    Ground = 2,   // lit; "_GroundMap" darkens and lowers the tracks painted into it
    Terrain = 3,  // lit; five ground layers blended by the authored weights, slope, height and "_GroundMap"
    Water = 4,    // blended; scrolling normals, fresnel toward the sky, tint and opacity by depth (vertex alpha)
};

enum class ShaderPropertyType : uint8_t { Color, Float, Vector, Texture };

// A material property's name, interned: one name gives the same id for the
// life of the process, and ids compare as integers. Code that reads or
// writes a property often looks its id up once (a static) and passes the id;
// the string-taking calls intern on the way.
class ShaderPropertyId {
public:
    ShaderPropertyId() = default;
    static ShaderPropertyId Of(std::string_view name);
    const std::string& Name() const;
    uint32_t Value() const { return value; }
    bool IsValid() const { return value != 0; }
    friend bool operator==(ShaderPropertyId a, ShaderPropertyId b) { return a.value == b.value; }

private:
    explicit ShaderPropertyId(uint32_t v) : value(v) {}
    uint32_t value = 0;
};

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Color;
    Vector4 defaultValue;  // colours as (r, g, b, a); textures: unused (white)
    ShaderPropertyId id = ShaderPropertyId::Of(name);
};

// Render queues: opaque geometry below Transparent, drawn front to back;
// from Transparent up, blended and drawn back to front.
struct RenderQueue {
    static constexpr int Opaque = 2000;
    static constexpr int Transparent = 3000;
    // Blended things above the ground (water, decals, particles) draw after
    // the blended surfaces lying on it (soft-edged mud and snow at Transparent).
    static constexpr int AboveGround = Transparent + 100;
};

struct ShaderInfo {
    std::string name;
    ShaderProgram program = ShaderProgram::Lit;
    int renderQueue = RenderQueue::Opaque;
    std::vector<ShaderProperty> properties;

    const ShaderProperty* Find(std::string_view property) const;
    const ShaderProperty* Find(ShaderPropertyId property) const;
};

// The shaders materials name: "Lit", "Unlit", "Ground" (a surface that a
// ground map darkens and sinks), "Terrain" (four blended layers "_Layer0Tex"
// .. "_Layer3Tex" tinted "_Layer0Color" .., picked per vertex), "Decal" and
// "Particles". Their colour property
// is "_Color", except "Ground" and "Decal", whose colour is "_BaseColor"
// (and main texture "_BaseMap" in place of "_MainTex").
class ShaderLibrary {
public:
    // Null for an unknown name.
    static const ShaderInfo* Find(std::string_view name);
    // "Lit": what a material with an unknown shader falls back to.
    static const ShaderInfo& Default();
    static const std::vector<ShaderInfo>& All();
};

} // namespace engine
