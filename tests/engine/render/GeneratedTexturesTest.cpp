/*
 * Walks the texture and material folders on disk and loads each asset through the AssetStore under
 * its folder and file stem, without the extension. SCOPED_TRACE adds that name to a failure, so
 * the broken asset can be told from the rest. One log capture spans both loops.
 */
#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace engine;

namespace {

// Every texture the generator painted loads and is not one flat colour;
// every authored material names a shader that exists and textures that load.
TEST(GeneratedTextures, LoadAndMaterialsFindThem) {
    test::EngineHarness harness;
    AssetStore& assets = harness.GetRuntime().Assets();
    // Capturing starts before the first load, so the check for zero errors at the end covers
    // textures and materials alike.
    LogCapture log;
    std::filesystem::path folder = std::filesystem::path(OFFROAD_GENERATED_CONTENT_DIR) / "textures";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int textures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        std::string name = "textures/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        auto texture = assets.Load<Texture2D>(name);
        ASSERT_TRUE(texture);
        // Only every fourth texel in each direction is sampled, 4096 of them for a 256 x 256
        // texture. Two differing samples are enough, and a difference in alpha alone counts.
        std::set<uint32_t> colours;
        for (int y = 0; y < texture->Height(); y += 4)
            for (int x = 0; x < texture->Width(); x += 4) {
                const uint8_t* p = &texture->Data()[(static_cast<size_t>(y) * texture->Width() + x) * 4];
                colours.insert(static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
            }
        EXPECT_GT(colours.size(), 1u);
        ++textures;
    }
    // Without a lower bound an empty folder would pass, because the loop would check nothing.
    EXPECT_GT(textures, 10);

    int materials = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(OFFROAD_CONTENT_DIR) / "materials")) {
        std::string name = "materials/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        auto material = assets.Load<Material>(name);
        ASSERT_TRUE(material);
        EXPECT_NE(ShaderLibrary::Find(material->ShaderName()), nullptr);
        // A material that names no texture (the cars' paint: their vertex
        // colours carry the look) has none to find.
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The file's raw text is searched for the key, so a material that declares textures must
        // resolve at least one of these three slots.
        if (text.find("\"textures\"") != std::string::npos) {
            EXPECT_TRUE(material->MainTexture() || material->GetTexture("_Layer0Tex") || material->GetTexture("_NormalMap"));
        }
        ++materials;
    }
    EXPECT_GT(materials, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
