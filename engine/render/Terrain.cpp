/*
 * Cuts a heightfield into square patches and hands the renderer one mesh for each patch in view,
 * at a level chosen by distance. Refresh comes before anything that uses the patches: it compares
 * the current assets with those last built from and, on a change, drops every mesh and cached
 * bounds. CollectDraws then culls, picks a level and asks PatchMesh for a mesh, which builds it or
 * falls back to another level when the view's vertex budget is spent.
 */
#include "engine/render/Terrain.h"

#include "engine/object/GameObject.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

void Terrain::SetHeightfield(std::shared_ptr<HeightfieldData> field, std::shared_ptr<SurfaceMap> surfaceMap) {
    heightfield = AssetRef<HeightfieldData>({}, std::move(field));
    surfaces = AssetRef<SurfaceMap>({}, std::move(surfaceMap));
    built = false;
}

const Material& Terrain::DefaultMaterial() const {
    static const Material plain("Terrain");
    return plain;
}

bool Terrain::Refresh() {
    // Only addresses are compared, so in-place edits go unseen until MarkChanged. An unusable
    // field leaves patches empty and keeps returning false without being checked again.
    if (built && builtField == heightfield.Get() && builtTypes == surfaces.Get()) return !patches.empty();
    built = true;
    builtField = heightfield.Get();
    builtTypes = surfaces.Get();
    mesh.reset();
    patches.clear();
    worldBoundsValid = false;
    localBounds = Bounds();
    const HeightfieldData* field = builtField;
    if (!field || field->samplesX < 2 || field->samplesZ < 2 ||
        field->heights.size() != static_cast<size_t>(field->samplesX) * field->samplesZ)
        return false;

    const float cell = field->cellSize;
    // Deep enough to cover the largest step between levels on steep ground.
    const float skirt = cell * 8.0f + 0.5f;
    Vector3 allMin(FLT_MAX, FLT_MAX, FLT_MAX), allMax(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (int z0 = 0; z0 < field->samplesZ - 1; z0 += PatchCells) {
        for (int x0 = 0; x0 < field->samplesX - 1; x0 += PatchCells) {
            Patch p;
            p.range = {x0, z0, PatchCells, PatchCells, 1, skirt};
            // Neighbouring patches share their border samples: 65 samples give starts 0 and 32,
            // covering 0..32 and 32..64. The last patch is cut at the field's edge.
            const int x1 = std::min(x0 + PatchCells, field->samplesX - 1);
            const int z1 = std::min(z0 + PatchCells, field->samplesZ - 1);
            float low = FLT_MAX, high = -FLT_MAX;
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    low = std::min(low, field->At(x, z));
                    high = std::max(high, field->At(x, z));
                }
            // The box reaches down by the skirt, or a patch could be culled while its skirt is
            // still in view.
            Vector3 mn(x0 * cell, low - skirt, z0 * cell), mx(x1 * cell, high, z1 * cell);
            p.localBounds.SetMinMax(mn, mx);
            allMin = Vector3::Min(allMin, mn);
            allMax = Vector3::Max(allMax, mx);
            patches.push_back(std::move(p));
        }
    }
    localBounds.SetMinMax(allMin, allMax);
    return true;
}

const Mesh* Terrain::GetMesh() {
    if (!Refresh()) return nullptr;
    if (!mesh) mesh = MeshBuilder::Terrain(*builtField, builtTypes);
    return mesh.get();
}

int Terrain::LevelAt(float distance, float detailScale) const {
    // With detailDistance 40 and scale 1, level 0 ends at 40 m and level 1 at 120 m. A zero or
    // negative detailDistance gives level 2 everywhere.
    const float near = std::max(detailDistance, 0.0f) * detailScale;
    if (distance < near) return 0;
    return distance < near * 3.0f ? 1 : 2;
}

namespace {
// Vertices of one patch at a level, its skirts included.
int PatchVertices(int level) {
    // Level 0 has 33 samples a side, so 1089 + 132 = 1221 vertices; level 2 has 9, so 117.
    const int samples = (Terrain::PatchCells >> level) + 1;
    return samples * samples + 4 * samples;
}
} // namespace

const Mesh& Terrain::Build(Patch& patch, int level, MeshBuildBudget* budget) {
    TerrainPatch range = patch.range;
    range.step = 1 << level;
    patch.levels[level] = MeshBuilder::Terrain(*builtField, builtTypes, range);
    if (budget) budget->vertices -= PatchVertices(level);
    return *patch.levels[level];
}

const Mesh& Terrain::PatchMesh(Patch& patch, int level, MeshBuildBudget* budget) {
    if (patch.levels[level]) return *patch.levels[level];
    // Any vertex left in the budget allows a whole patch, so the last build may overshoot. No
    // budget means build at once, and the coarsest level is built even when nothing is left.
    if (!budget || budget->vertices > 0 || level == LevelCount - 1) return Build(patch, level, budget);
    ++waiting;
    // The nearest level already built, coarser ones first (they are cheaper
    // to draw while the right one waits).
    for (int d = 1; d < LevelCount; ++d) {
        if (level + d < LevelCount && patch.levels[level + d]) return *patch.levels[level + d];
        if (level - d >= 0 && patch.levels[level - d]) return *patch.levels[level - d];
    }
    return Build(patch, LevelCount - 1, budget);
}

Bounds Terrain::GetBounds() {
    if (!Refresh()) return Bounds(GetTransform().Position(), Vector3::Zero());
    return TransformBounds(localBounds, GetTransform().LocalToWorldMatrix());
}

void Terrain::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    waiting = 0;
    if (!Refresh()) return;
    const Transform& t = GetTransform();
    const Matrix4x4& model = t.LocalToWorldMatrix();
    // World bounds change only when the terrain moves.
    if (!worldBoundsValid || worldBoundsPose != t.ChangeCount()) {
        // Refresh clears worldBoundsValid, so new patches get their boxes even when the transform
        // has not changed.
        worldBounds = TransformBounds(localBounds, model);
        for (Patch& patch : patches) patch.worldBounds = TransformBounds(patch.localBounds, model);
        worldBoundsPose = t.ChangeCount();
        worldBoundsValid = true;
    }
    if (!Visible(view, worldBounds)) return;
    for (Patch& patch : patches) {
        const Bounds& bounds = patch.worldBounds;
        if (!view.frustum.Intersects(bounds)) continue;
        int level = LevelAt(std::sqrt(bounds.SqrDistance(view.position)), view.detailScale);
        out.push_back(MakeItem(view, PatchMesh(patch, level, view.buildBudget), 0, model, bounds));
    }
}

} // namespace engine
