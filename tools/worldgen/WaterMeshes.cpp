/*
 * Builds one water mesh per chunk and saves it. Build appends a grid for each water area and then
 * a disc for each mud patch that HasPuddle picks, all into the same four buffers, so every helper
 * offsets its indices by the vertices already there. Depth is the water height minus the sampled
 * ground and goes into the colour alpha. HasPuddle is a pure function of the patch and its index,
 * which is why HasWater and Build agree without storing the choice. Write runs Build over the
 * chunks of a generated world and gives dry chunks no file.
 */
#include "tools/worldgen/WaterMeshes.h"

#include "tools/worldgen/Noise.h"

#include "engine/log/Log.h"
#include "engine/render/MeshFile.h"
#include "engine/serial/ByteWriter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>

namespace worldgen {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// A grid over a rectangle at a fixed height, `step` metres apart at most.
void AddSheet(float x0, float z0, float x1, float z1, float y, float step, const engine::HeightfieldData& world,
              std::vector<Vector3>& positions, std::vector<Color>& colors, std::vector<Vector2>& uvs,
              std::vector<int>& indices) {
    // Rounding up keeps cells within the step: 6 m at 2.5 m gives 3 cells of 2 m. The minimum of
    // one cell avoids dividing by zero below on a sheet with no extent.
    const int nx = std::max(1, static_cast<int>(std::ceil((x1 - x0) / step)));
    const int nz = std::max(1, static_cast<int>(std::ceil((z1 - z0) / step)));
    const int first = static_cast<int>(positions.size());
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i) {
            // Each position comes from the whole span rather than a running sum, so rounding
            // doesn't build up towards the far edge.
            const float x = x0 + (x1 - x0) * i / nx, z = z0 + (z1 - z0) * j / nz;
            // Ground above the water counts as depth 0, so alpha fades out at the shore; 2 m of
            // water gives 0.5, and 4 m or more gives 1.
            const float depth = std::max(0.0f, y - world.SampleHeight(x, z));
            positions.push_back({x, y, z});
            colors.push_back({1.0f, 1.0f, 1.0f, std::clamp(depth / WaterMeshes::DepthScale, 0.0f, 1.0f)});
            // Texture coordinates are world metres, so the pattern carries on from one sheet or
            // chunk to the next.
            uvs.push_back({x, z});
        }
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            // A row holds nx + 1 vertices, one more than its cells, so c lies directly beyond a in
            // z and b beside it in x.
            const int a = first + j * (nx + 1) + i, b = a + 1, c = a + nx + 1, d = c + 1;
            // Up-facing, as the terrain's cells wind.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
}

// A puddle: a flat disc with a ragged rim at the height of the patch's low
// part, so the ground around it rises out of the water.
void AddPuddle(const MudPatch& patch, int index, const engine::HeightfieldData& world, std::vector<Vector3>& positions,
               std::vector<Color>& colors, std::vector<Vector2>& uvs, std::vector<int>& indices) {
    const float radius = 0.3f * std::min(patch.size.x, patch.size.y);
    const int rim = 14;
    // The lowest of the centre and 14 samples at half the radius sets the level. The water stands
    // 7 cm above that, so the centre is always covered, while higher ground near the rim can hide
    // the edge.
    float low = world.SampleHeight(patch.position.x, patch.position.z);
    for (int k = 0; k < rim; ++k) {
        const float a = 2.0f * std::numbers::pi_v<float> * k / rim;
        low = std::min(low, world.SampleHeight(patch.position.x + std::sin(a) * radius * 0.5f,
                                               patch.position.z + std::cos(a) * radius * 0.5f));
    }
    const float y = low + 0.07f;
    const int centre = static_cast<int>(positions.size());
    positions.push_back({patch.position.x, y, patch.position.z});
    colors.push_back({1, 1, 1, std::clamp((y - world.SampleHeight(patch.position.x, patch.position.z)) / WaterMeshes::DepthScale, 0.0f, 1.0f)});
    uvs.push_back({patch.position.x, patch.position.z});
    for (int k = 0; k < rim; ++k) {
        const float a = 2.0f * std::numbers::pi_v<float> * k / rim;
        // The hash becomes a fraction that scales the radius by 0.75 to 1.25. An 8 m patch has a
        // radius of 2.4 m and a rim between 1.8 and 3 m out, still inside its 4 m half-width. The
        // same index and k give the same rim on every run.
        const float wobble = 0.75f + 0.5f * static_cast<float>(Noise::Hash(991, index, k) >> 11) / static_cast<float>(1ull << 53);
        const float x = patch.position.x + std::sin(a) * radius * wobble, z = patch.position.z + std::cos(a) * radius * wobble;
        positions.push_back({x, y, z});
        // Zero alpha whatever the ground does here, so the puddle fades out from its centre.
        colors.push_back({1, 1, 1, 0.0f});
        uvs.push_back({x, z});
    }
    for (int k = 0; k < rim; ++k) {
        // The modulo joins the last rim vertex to the first. Sine on x and cosine on z make this
        // order face up.
        const int a = centre + 1 + k, b = centre + 1 + (k + 1) % rim;
        indices.insert(indices.end(), {centre, a, b});
    }
}

} // namespace

std::string WaterMeshes::MeshName(const ChunkLayout& chunk) { return "water/" + chunk.name; }

bool WaterMeshes::HasPuddle(const MudPatch& patch, int index) {
    if (patch.kind != "Mud" || std::min(patch.size.x, patch.size.y) < 8.0f) return false;
    // Two of the four values of the low bits pass, so roughly half of the large enough patches get
    // a puddle. The index must be the patch's place in its chunk's mudPatches; another numbering
    // would pick other patches.
    return (Noise::Hash(977, index, static_cast<int64_t>(patch.position.x * 10.0f)) & 3u) < 2u;
}

bool WaterMeshes::HasWater(const ChunkLayout& chunk) {
    if (!chunk.water.empty()) return true;
    for (size_t i = 0; i < chunk.mudPatches.size(); ++i)
        if (HasPuddle(chunk.mudPatches[i], static_cast<int>(i))) return true;
    return false;
}

std::shared_ptr<engine::Mesh> WaterMeshes::Build(const ChunkLayout& chunk, const engine::HeightfieldData& world,
                                                 float waterLevel) {
    if (!HasWater(chunk)) return nullptr;
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (const WaterArea& area : chunk.water)
        AddSheet(area.position.x - area.size.x * 0.5f, area.position.z - area.size.y * 0.5f,
                 area.position.x + area.size.x * 0.5f, area.position.z + area.size.y * 0.5f, waterLevel, 2.5f, world,
                 positions, colors, uvs, indices);
    for (size_t i = 0; i < chunk.mudPatches.size(); ++i)
        if (HasPuddle(chunk.mudPatches[i], static_cast<int>(i)))
            AddPuddle(chunk.mudPatches[i], static_cast<int>(i), world, positions, colors, uvs, indices);
    auto mesh = std::make_shared<engine::Mesh>();
    // Sized before the positions are moved away on the next line.
    std::vector<Vector3> normals(positions.size(), Vector3(0, 1, 0));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetUv(std::move(uvs));
    (void)mesh->SetTriangles(indices, 0, true);
    return mesh;
}

bool WaterMeshes::Write(const GeneratedWorld& world, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(fs::path(folder) / "water", error);
    if (error) {
        engine::Log::Error("cannot create folder " + (fs::path(folder) / "water").string() + ": " + error.message());
        return false;
    }
    bool ok = true;
    for (const ChunkLayout& chunk : world.layout.chunks) {
        auto mesh = Build(chunk, world.worldHeights, world.layout.waterLevel);
        if (!mesh) continue;
        const std::string bytes = engine::MeshFile::Write(*mesh);
        const fs::path path = fs::path(folder) / (MeshName(chunk) + ".mesh");
        // The write stands before "&& ok" so that one failed file doesn't stop the later ones from
        // being written; the result still reports the failure.
        ok = engine::ByteWriter::WriteFile(path.string(), {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}) && ok;
    }
    return ok;
}

} // namespace worldgen
