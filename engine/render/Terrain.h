#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/terrain/SurfaceMap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Terrain drawn from a heightfield asset (a ".height" file by name, e.g.
// "terrain/Chunk_07") with its surface map ("terrain/Chunk_07", a ".ground"
// file) picking the layers per vertex through TerrainSurfaces. Place the
// object at the heightfield's origin, as its collider is placed. Without a
// material it draws with a plain "Terrain" material (the content names its
// own). It draws in square patches of 32 cells, each culled on its own and
// drawn at full detail within detailDistance metres of the camera (times the
// quality's detail scale), at every second sample within three times that,
// and every fourth beyond; skirts hide the seams between levels. Meshes are
// built when first needed and again after the heightfield or surface map is
// replaced. In the frame (a view with a build budget) a patch whose level is
// not built yet and does not fit the frame's budget draws a level it already
// has, or its coarsest one, built at once (about a sixteenth of the full
// one), until a later frame builds it.
class Terrain final : public Renderer {
public:
    // The ground receives the sun's shadows; its hills cast none (they cost a pass per patch).
    Terrain() { castShadows = false; }

    static constexpr int PatchCells = 32;
    static constexpr int LevelCount = 3;

    AssetRef<HeightfieldData> heightfield;
    AssetRef<SurfaceMap> surfaces;
    float detailDistance = 40.0f;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v.Field("heightfield", heightfield);
        v.Field("surfaces", surfaces);
        v.Field("detailDistance", detailDistance);
    }

    void SetHeightfield(std::shared_ptr<HeightfieldData> field, std::shared_ptr<SurfaceMap> surfaceMap = nullptr);
    // Forces a rebuild (after editing the heightfield's heights in place).
    void MarkChanged() { built = false; }
    // The whole field as one mesh at full detail (built if needed); null
    // without a usable heightfield.
    const Mesh* GetMesh();
    // The level of detail (0 full) a patch at this distance draws at.
    int LevelAt(float distance, float detailScale) const;

    // Patches in view in the last collect that drew a stand-in for their level.
    int PatchesWaiting() const { return waiting; }

    Bounds GetBounds() override;
    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

protected:
    const Material& DefaultMaterial() const override;

private:
    struct Patch {
        TerrainPatch range;
        Bounds localBounds;
        Bounds worldBounds;
        std::shared_ptr<Mesh> levels[LevelCount];
    };

    // Rebuilds the patch list when the heightfield or surface map changed.
    bool Refresh();
    // The mesh to draw for the patch at the level: that one, built now when
    // the budget allows, else a stand-in.
    const Mesh& PatchMesh(Patch& patch, int level, MeshBuildBudget* budget);
    const Mesh& Build(Patch& patch, int level, MeshBuildBudget* budget);

    std::shared_ptr<Mesh> mesh;
    std::vector<Patch> patches;
    Bounds localBounds;
    const HeightfieldData* builtField = nullptr;
    const SurfaceMap* builtTypes = nullptr;
    bool built = false;
    int waiting = 0;
    Bounds worldBounds;
    uint32_t worldBoundsPose = 0;
    bool worldBoundsValid = false;
};

} // namespace engine
