#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Many copies of one mesh drawn together: each level of detail is one
// instanced draw per sub-mesh, whatever the number of copies (trees, rocks,
// grass tufts, fence posts). Copies stand at `instances` (five numbers each,
// in the object's frame: x, y, z, yaw in degrees, uniform scale). A copy
// draws lods[i] from lodDistances[i - 1] metres of the camera on, and not at
// all beyond cullDistance (the quality level's detail scale applies to both);
// each copy's colour is the material's times a tint picked from its place,
// up to colorVariation darker or warmer. Copies are culled against the view
// in square cells of cellSize metres.
class MeshInstances final : public Renderer {
public:
    static constexpr int InstanceStride = 5;
    // Floats per copy sent to the backend: three rows of the world matrix and a tint.
    static constexpr int GpuStride = 16;

    std::vector<AssetRef<Mesh>> lods;
    std::vector<float> lodDistances;
    float cullDistance = 250.0f;
    float colorVariation = 0.15f;
    float cellSize = 32.0f;
    bool twoSided = false;
    std::vector<float> instances;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v.Field("lods", lods);
        v.Field("lodDistances", lodDistances);
        v.Field("cullDistance", cullDistance);
        v.Field("colorVariation", colorVariation);
        v.Field("cellSize", cellSize);
        v.Field("twoSided", twoSided);
        v.Field("instances", instances);
    }

    int InstanceCount() const { return static_cast<int>(instances.size() / InstanceStride); }
    // Replaces the copies (after editing `instances` in place, call MarkChanged).
    void SetInstances(std::vector<float> data);
    void MarkChanged() { built = false; }
    // The level a copy at this distance draws, or -1 when it is not drawn.
    int LevelAt(float distance, float detailScale) const;
    // A copy's tint: 1 on every channel at no variation, always within [1 - variation, 1].
    static Color TintFor(int index, float x, float z, float variation);

    // Copies drawn by the last collect, per level.
    const std::vector<int>& DrawnPerLevel() const { return drawnPerLevel; }

    Bounds GetBounds() override;
    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

private:
    struct Cell {
        Bounds local;
        Bounds world;
        std::vector<int> members;
    };

    bool Refresh();

    std::vector<Cell> cells;
    Bounds localBounds;
    Bounds worldBounds;
    uint32_t worldPose = 0;
    bool worldValid = false;
    bool built = false;
    // The world matrices and tints of every copy, filled when the pose or the copies change.
    std::vector<float> gpu;
    std::vector<Vector3> worldPositions;
    // The copies each collect picked, per level, packed for the backend. Views
    // collected one after another before any is drawn (a shadow view and the
    // camera's) use sets in turn, so each item's copies stay valid.
    static constexpr int ViewSets = 4;
    std::vector<std::vector<float>> perLevel[ViewSets];
    int nextSet = 0;
    std::vector<int> drawnPerLevel;
};

} // namespace engine
