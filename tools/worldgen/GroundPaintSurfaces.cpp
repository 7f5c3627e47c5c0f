/*
 * Turns mud and snow patches into scene objects and mesh files. Grid samples the terrain over a
 * patch's turned rectangle and serves both meshes: WriteMeshes calls it once lifted for the drawn
 * surface and once lowered by the patch's depth for the collider. PatchObject writes the object
 * that refers to those meshes, so the two must agree on MeshName and the "_collider" suffix.
 * Cover, worked out in world coordinates, gives the drawn mesh its vertex alpha.
 */
#include "tools/worldgen/GroundPaintSurfaces.h"

#include "tools/worldgen/JsonNumbers.h"
#include "tools/worldgen/Noise.h"
#include "tools/worldgen/WorldPlan.h"

#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/serial/ByteWriter.h"
#include "game/core/GameLayers.h"
#include "game/data/EMudSurface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

// One patch's grid in the patch's own frame (its centre, turned by its yaw):
// positions at the terrain plus `lift`, texture coordinates across it.
struct PatchGrid {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<float> cover;
    std::vector<int> triangles;
};

// A smooth wobble in -1..1 along a patch's rim, the same on every run.
double RimWobble(const MudPatch& p, double x, double z) {
    // The fixed seed makes runs repeat, and the offsets from the patch's position give patches in
    // different places different rims.
    static const Noise noise(7411);
    return noise.Fractal(x / 5.0 + p.position.x * 0.013, z / 5.0 - p.position.z * 0.017, 2);
}

PatchGrid Grid(const engine::HeightfieldData& heights, const MudPatch& p, float lift) {
    PatchGrid g;
    // Spacing is the widest a cell may be: 7.4 m gives 9 vertices and 8 cells of 0.925 m. At least
    // two vertices a side keep the divisions by nx - 1 and nz - 1 below away from zero.
    const int nx = std::max(2, static_cast<int>(std::ceil(p.size.x / GroundPaintSurfaces::Spacing)) + 1);
    const int nz = std::max(2, static_cast<int>(std::ceil(p.size.y / GroundPaintSurfaces::Spacing)) + 1);
    const double yaw = p.yaw * std::numbers::pi / 180.0;
    // The patch's +X and +Z in the world (a yaw turns +Z toward +X).
    const double rx = std::cos(yaw), rz = -std::sin(yaw), fx = std::sin(yaw), fz = std::cos(yaw);
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            const float u = static_cast<float>(i) / (nx - 1), v = static_cast<float>(j) / (nz - 1);
            const float lx = (u - 0.5f) * p.size.x, lz = (v - 0.5f) * p.size.y;
            const float wx = static_cast<float>(p.position.x + lx * rx + lz * fx);
            const float wz = static_cast<float>(p.position.z + lx * rz + lz * fz);
            // Relative to the patch's own height, since the object is placed at p.position; the
            // world height comes out as terrain plus lift.
            const float y = heights.SampleHeight(wx, wz) + lift - p.position.y;
            g.vertices.push_back({lx, y, lz});
            g.uv.push_back({u, v});
            g.cover.push_back(GroundPaintSurfaces::Cover(p, wx, wz));
        }
    for (int j = 0; j + 1 < nz; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i, b = a + 1, c = a + nx, d = c + 1;
            // Clockwise seen from above: the front faces up.
            g.triangles.insert(g.triangles.end(), {a, c, b, b, c, d});
        }
    return g;
}

double Round(double v, double step) { return std::round(v / step) * step; }

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    return engine::ByteWriter::WriteFile(path.string(), {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

json Curve(std::initializer_list<std::pair<float, float>> keys) {
    json out = json::array();
    for (auto [t, v] : keys) out.push_back({{"time", t}, {"value", v}, {"inTangent", 0}, {"outTangent", 0}});
    return out;
}

} // namespace

float GroundPaintSurfaces::RimWidth(const MudPatch& p) {
    // About a fifth of the short side, within limits: 10 m gives 2.2 m, below about 2.7 m it stays
    // at 0.6 and above about 15.9 m at 3.5.
    return std::clamp(0.22f * std::min(p.size.x, p.size.y), 0.6f, 3.5f);
}

float GroundPaintSurfaces::Cover(const MudPatch& p, double x, double z) {
    const double yaw = p.yaw * std::numbers::pi / 180.0;
    const double dx = x - p.position.x, dz = z - p.position.z;
    // Into the patch's own frame.
    const double lx = dx * std::cos(yaw) - dz * std::sin(yaw), lz = dx * std::sin(yaw) + dz * std::cos(yaw);
    const double hx = 0.5 * p.size.x, hz = 0.5 * p.size.y;
    if (std::abs(lx) > hx || std::abs(lz) > hz) return 0.0f;
    // Distance inside a rectangle with rounded corners (radius of half the short side).
    const double r = 0.5 * std::min(hx, hz);
    // Measured from the rectangle shrunk by r, so that adding r back rounds the corners. outside
    // is negative within the shape: at the centre of a 10 x 6 m patch r is 1.5, qx -3.5 and qz
    // -1.5, giving -3, the distance to the nearest edge.
    const double qx = std::abs(lx) - (hx - r), qz = std::abs(lz) - (hz - r);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qz, 0.0)) + std::min(std::max(qx, qz), 0.0) - r;
    const double rim = RimWidth(p);
    // The rim line wanders by up to half its width, never past the rectangle.
    const double depth = -outside - rim * 0.25 * (1.0 + RimWobble(p, x, z));
    // The wobble takes off between 0 and half the rim, and the fade uses three quarters of it;
    // with no wobble, full cover is reached exactly one rim width inside the edge.
    const double t = std::clamp(depth / (rim * 0.75), 0.0, 1.0);
    // Smoothstep, level at both ends so the fade shows no crease: t 0.25 gives about 0.16.
    return static_cast<float>(t * t * (3.0 - 2.0 * t));
}

GroundPaintSurfaces::Tuning GroundPaintSurfaces::TuningFor(const MudPatch& p) {
    Tuning t;
    // The kind is tested before height and area, so snow on low ground keeps the snow values, and
    // a small mud patch on low ground counts as wet rather than as a puddle.
    if (p.kind == "Snow") {
        t = {0.3f, 0.45f, 0.6f, 2.0f};
    } else if (p.position.y < WorldPlan::WaterLevel + 3.0f) {
        // The low wet ground by the river and in the bog: deep and sticky.
        t = {0.5f, 0.6f, 0.85f, 1.5f, true};
    } else if (p.size.x * p.size.y < 120.0f) {
        // Puddles.
        t = {0.15f, 0.4f, 0.4f, 1.0f};
    }
    // Patches that matched no case keep the defaults of Tuning, a depth of 0.2 m among them.
    return t;
}

std::string GroundPaintSurfaces::MeshName(const ChunkLayout& chunk, size_t index) {
    return "dirt/" + chunk.name + "/" + chunk.mudPatches[index].kind + "_" + std::to_string(index);
}

json GroundPaintSurfaces::PatchObject(const ChunkLayout& chunk, size_t index, const std::function<int()>& nextId) {
    const MudPatch& p = chunk.mudPatches[index];
    const Tuning t = TuningFor(p);
    const bool snow = p.kind == "Snow";
    const std::string mesh = MeshName(chunk, index);
    // Each call draws an id. Braced lists are evaluated left to right, so the object gets its id
    // first and the components follow in their written order.
    auto component = [&](const char* type, json fields) {
        return json{{"type", type}, {"id", nextId()}, {"fields", std::move(fields)}};
    };
    json o = {{"name", p.kind + "_" + std::to_string(index)},
              {"id", nextId()},
              {"layer", game::GameLayers::Mud},
              {"position", Xyz(p.position)}};
    if (p.yaw != 0.0f) o["euler"] = {{"x", 0}, {"y", Degrees(p.yaw)}, {"z", 0}};
    // A stamp of the map's texels for a 0.3 m tyre, about 0.36 m wide on the ground.
    const float side = std::max(p.size.x, p.size.y);
    // For a patch 10 m on its longer side the stamp is 18.43 texels wide, and 32 / 18.43 / 0.3
    // rounds to a base size of 5.79. The value grows in step with the side.
    const float stampTexels = 0.36f * MapSide / side;
    const float baseSize = Round(StampSide / stampTexels / 0.3f, 0.01);
    o["components"] = json::array(
        {component("MeshFilter", {{"mesh", mesh}}),
         component("MeshRenderer",
                   {{"materials", json::array({snow ? "materials/Snow" : t.wet ? "materials/MudWet" : "materials/Mud"})}}),
         component("MeshCollider", {{"isTrigger", true}, {"sharedMesh", mesh + "_collider"}}),
         component("GroundPaint",
                   {{"type", static_cast<int>(snow ? game::EMudSurface::Snow : game::EMudSurface::Mud)},
                    {"maxEffectiveDepth", t.maxEffectiveDepth},
                    {"maxMotorTorqueReduction", t.maxMotorTorqueReduction},
                    // Resistance rises slowly at first, then steeply toward full depth.
                    {"depthResistanceCurve", snow ? Curve({{0, 0.1f}, {0.5f, 0.35f}, {1, 0.7f}})
                                                  : Curve({{0, 0.15f}, {0.4f, 0.45f}, {1, 1.0f}})},
                    {"splash", "textures/track_stamp"},
                    {"splashBaseSize", baseSize},
                    {"minSplashPixels", 6}}),
         component("SnowBuffer", {{"fadeSnow", true}, {"fillTime", t.fillTime}})});
    return o;
}

bool GroundPaintSurfaces::WriteMeshes(const GeneratedWorld& world, const std::string& root) {
    namespace fs = std::filesystem;
    bool ok = true;
    for (const ChunkLayout& chunk : world.layout.chunks) {
        if (chunk.mudPatches.empty()) continue;
        std::error_code error;
        fs::create_directories(fs::path(root) / "dirt" / chunk.name, error);
        // A folder that cannot be made ends the run at once, whereas a mesh that fails to write
        // just turns the result false.
        if (error) {
            engine::Log::Error("cannot create folder for " + chunk.name + "'s dirt: " + error.message());
            return false;
        }
        for (size_t i = 0; i < chunk.mudPatches.size(); ++i) {
            const MudPatch& p = chunk.mudPatches[i];
            const std::string name = MeshName(chunk, i);
            PatchGrid drawn = Grid(world.worldHeights, p, LiftAboveTerrain);
            engine::Mesh mesh;
            mesh.name = name;
            mesh.SetVertices(drawn.vertices);
            mesh.SetUv(drawn.uv);
            std::vector<engine::Color> colors;
            for (float c : drawn.cover) colors.push_back({1.0f, 1.0f, 1.0f, c});
            mesh.SetColors(std::move(colors));
            mesh.SetTriangles(drawn.triangles);
            mesh.RecalculateNormals();
            // The write stands left of && so that it is still tried after an earlier failure.
            ok = WriteBytes(fs::path(root) / (name + ".mesh"), engine::MeshFile::Write(mesh)) && ok;

            // The same grid points as the drawn mesh, so a texture coordinate found on the
            // collider names the same spot of the surface above it.
            PatchGrid bottom = Grid(world.worldHeights, p, -TuningFor(p).depth);
            json collider = {{"vertices", json::array()}, {"triangles", bottom.triangles}, {"uv", json::array()}};
            for (const engine::Vector3& v : bottom.vertices) collider["vertices"].push_back(Xyz(v));
            for (const engine::Vector2& uv : bottom.uv)
                collider["uv"].push_back({{"x", Round(uv.x, 0.0001)}, {"y", Round(uv.y, 0.0001)}});
            ok = WriteBytes(fs::path(root) / (name + "_collider.json"), collider.dump() + "\n") && ok;
        }
    }
    return ok;
}

} // namespace worldgen
