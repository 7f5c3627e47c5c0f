/*
 * Checks how a Material picks its main colour and texture properties, loads from JSON content,
 * gives a renderer its own instance and survives a trip through the serializer. Tests that only
 * touch properties use bare Material objects; those that load content or add components start an
 * EngineHarness first. PngBytes supplies real encoded image data, so the loading test passes
 * through texture decoding too. LogCapture counts the errors logged while it is in scope.
 */
#include "engine/serial/JsonSerializer.h"
#include "engine/asset/Assets.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Texture2D.h"
#include "support/EngineHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// SavePng takes a path, so the image goes out to a temporary folder and is read back as a string.
// The check is an EXPECT because gtest's ASSERT macros return without a value and cannot be used
// in a function that returns one.
std::string PngBytes(const RgbaImage& image) {
    testsupport::TempFolder folder;
    std::string path = (folder / "image.png").string();
    EXPECT_TRUE(image.SavePng(path));
    // Binary mode matters: on Windows a text stream would translate line endings and damage the
    // PNG.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The main colour goes to "_BaseColor" when the material has it, else to "_Color".
TEST(Material, MainColourPrefersBaseColor) {
    const Color paint(0.2f, 0.4f, 0.6f, 1.0f);
    // Each case names the property SetMainColor must write and the one it must leave alone, so
    // writing both would fail as well.
    struct Case {
        const char* shader;
        const char* written;
        const char* untouched;
    };
    for (const Case& c : {Case{"Lit", "_Color", "_BaseColor"}, Case{"Ground", "_BaseColor", "_Color"},
                          Case{"Decal", "_BaseColor", "_Color"}, Case{"Particles", "_Color", "_BaseColor"}}) {
        SCOPED_TRACE(c.shader);
        Material m(c.shader);
        m.SetMainColor(paint);
        EXPECT_EQ(m.GetColor(c.written), paint);
        EXPECT_EQ(m.MainColor(), paint);
        EXPECT_NE(m.GetColor(c.untouched), paint);
    }
    // A material that sets "_BaseColor" itself has it from then on.
    Material lit("Lit");
    lit.SetColor("_BaseColor", Color::Red());
    EXPECT_TRUE(lit.HasProperty("_BaseColor"));
    lit.SetMainColor(paint);
    EXPECT_EQ(lit.GetColor("_BaseColor"), paint);
    // Declared but unset properties read as the shader's defaults; unknown ones as zero.
    Material ground("Ground");
    EXPECT_EQ(ground.GetColor("_BaseColor"), Color::White());
    EXPECT_FALSE(ground.HasProperty("_Nothing"));
    EXPECT_EQ(ground.GetFloat("_Nothing"), 0.0f);
    EXPECT_EQ(ground.MainTextureProperty(), std::string("_BaseMap"));
}

TEST(Material, LoadsFromContentWithItsTextures) {
    test::EngineHarness harness;
    RgbaImage image(2, 2, Color::Blue());
    // The content is added with its extension, while the material and the Load call below name it
    // without one.
    harness.AddContent("textures/stripes.png", PngBytes(image));
    // Only the scale is given here, so the offset checked at the end must fall back to (0, 0). The
    // numbers 0.5, 1, 2 and 4 have exact float values, which lets the checks compare with
    // EXPECT_EQ.
    harness.AddContent("materials/Stripes.json", R"({"shader": "Unlit",
        "colors": {"_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
        "textures": {"_MainTex": "textures/stripes"},
        "textureScales": {"_MainTex": {"x": 4, "y": 2}}})");
    auto material = Assets::Load<Material>("materials/Stripes");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Shader().name, "Unlit");
    EXPECT_EQ(material->MainColor(), Color(1, 0.5f, 0, 1));
    auto texture = material->MainTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    // Blue has only 0 and 1 in its channels, so eight-bit PNG storage gives it back without
    // rounding.
    EXPECT_EQ(texture->GetPixel(1, 1), Color::Blue());
    EXPECT_EQ(material->MainTextureScale(), Vector2(4, 2));
    EXPECT_EQ(material->MainTextureOffset(), Vector2(0, 0));

    // An unknown shader draws as "Lit", with one error.
    LogCapture log;
    Material odd("NoSuchShader");
    EXPECT_EQ(odd.Shader().name, "Lit");
    // The second lookup is deliberate: together with the count of 1 below it shows that the error
    // is not logged again each time the shader is asked for.
    EXPECT_EQ(odd.Shader().name, "Lit");
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchShader"), 1u);
}

TEST(Material, RendererInstanceIsItsOwn) {
    test::EngineHarness harness;
    auto shared = std::make_shared<Material>("Lit");
    shared->SetMainColor(Color::White());
    MeshRenderer* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    MeshRenderer* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial copies the shared material and puts the copy in the renderer's slot.
    // From then on SharedMaterial on this renderer returns the copy, which is why it reads red
    // below, while the other renderer still sees the white original.
    Material* own = a->GetMaterial();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(a->GetMaterial(), own);  // made once
    own->SetMainColor(Color::Red());
    EXPECT_EQ(shared->MainColor(), Color::White());
    EXPECT_EQ(b->SharedMaterial()->MainColor(), Color::White());
    EXPECT_EQ(a->SharedMaterial()->MainColor(), Color::Red());
    // Setting another shared material replaces the instance; asking again copies the new one.
    auto other = std::make_shared<Material>("Unlit");
    a->SetSharedMaterial(other);
    EXPECT_EQ(a->GetMaterial()->ShaderName(), "Unlit");
    EXPECT_NE(a->GetMaterial(), other.get());
    // Slots beyond the list are made from the default.
    EXPECT_EQ(a->GetMaterial(2)->ShaderName(), "Lit");
    EXPECT_EQ(a->MaterialCount(), 3);
}

// Properties by interned id and by name are the same properties; the record
// is still written and read by name, and copies keep every property.
TEST(Material, PropertiesByIdAndByNameAgreeAndSurviveTheRecord) {
    const ShaderPropertyId tint = ShaderPropertyId::Of("_Tint");
    EXPECT_EQ(tint, ShaderPropertyId::Of(std::string("_Tint")));
    EXPECT_NE(tint, ShaderPropertyId::Of("_Tone"));
    EXPECT_EQ(tint.Name(), "_Tint");
    // An empty name gives an id that is not valid, so IsValid tells "no property" from a real one.
    EXPECT_FALSE(ShaderPropertyId::Of("").IsValid());

    Material m("Ground");
    // Each value is set by one kind of key and read back by the other: "_Tint" is set by id and
    // read by name, "_Wetness" the other way round.
    m.SetColor(tint, Color::Red());
    m.SetFloat("_Wetness", 0.25f);
    m.SetVector(ShaderPropertyId::Of("_Wind"), {1, 2, 3, 4});
    // "_BaseMap" is the main texture property of "Ground", so this scale comes back through
    // MainTextureScale below.
    m.SetTextureScale("_BaseMap", {2, 3});
    EXPECT_EQ(m.GetColor("_Tint"), Color::Red());
    EXPECT_EQ(m.GetFloat(ShaderPropertyId::Of("_Wetness")), 0.25f);
    EXPECT_TRUE(m.HasProperty(tint));
    // Declared by the shader, unset: its default.
    EXPECT_EQ(m.GetFloat(ShaderPropertyId::Of("_DisplacementStrength")), 0.0f);
    EXPECT_EQ(m.MainTextureId(), ShaderPropertyId::Of("_BaseMap"));

    Material read;
    ASSERT_TRUE(JsonSerializer::FromText(JsonSerializer::ToText(m), read));
    const Material copy(m);
    // The cast gives both pointers the same type, which a braced list in a range-for needs, since
    // one object is const and the other is not.
    for (const Material* c : {static_cast<const Material*>(&read), &copy}) {
        EXPECT_EQ(c->ShaderName(), "Ground");
        EXPECT_EQ(c->GetColor(tint), Color::Red());
        EXPECT_EQ(c->GetFloat("_Wetness"), 0.25f);
        EXPECT_EQ(c->GetVector("_Wind"), Vector4(1, 2, 3, 4));
        EXPECT_EQ(c->MainTextureScale(), Vector2(2, 3));
        EXPECT_EQ(c->MainColorId(), ShaderPropertyId::Of("_BaseColor"));
    }
}

} // namespace
