/*
 * Draws many copies of a mesh in few draw items, choosing a level of detail per copy and view.
 * Refresh sorts the copies into square cells after new data, and redoes world matrices, tints and
 * bounds after that or a move; GetBounds and CollectDraws call it first, so the work waits until
 * it is needed. CollectDraws then drops far or unseen cells, gathers the other copies by level and
 * emits items that point into buffers held here.
 */
#include "engine/render/MeshInstances.h"

#include "engine/object/GameObject.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace engine {

// Each copy takes InstanceStride floats; Refresh reads x, y, z, heading in degrees and scale from
// the first five.
void MeshInstances::SetInstances(std::vector<float> data) {
    instances = std::move(data);
    built = false;
}

int MeshInstances::LevelAt(float distance, float detailScale) const {
    const float scale = detailScale > 0.0f ? detailScale : 1.0f;
    if (lods.empty() || distance >= cullDistance * scale) return -1;
    int level = 0;
    // The last limit passed wins, which suits limits in rising order; limits without a mesh are
    // ignored. With limits 20 and 50, three levels and a scale of 2, distance 60 is past 40 but
    // not 100, so level 1.
    for (size_t i = 0; i < lodDistances.size() && i + 1 < lods.size(); ++i)
        if (distance >= lodDistances[i] * scale) level = static_cast<int>(i + 1);
    return level;
}

Color MeshInstances::TintFor(int index, float x, float z, float variation) {
    // A hash of the place and index: the same copy keeps its tint in every run.
    uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u;
    // Places count in quarter units: x from 2 up to 2.25 hashes alike.
    h ^= static_cast<uint32_t>(static_cast<int32_t>(std::floor(x * 4.0f))) * 0x85EBCA77u;
    h ^= static_cast<uint32_t>(static_cast<int32_t>(std::floor(z * 4.0f))) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    const float v = std::clamp(variation, 0.0f, 1.0f);
    const float dark = (h & 0xFFu) / 255.0f;           // overall brightness
    const float warm = ((h >> 8) & 0xFFu) / 255.0f;    // toward yellow-brown
    const float r = 1.0f - v * dark * 0.7f;
    const float g = r - v * warm * 0.2f;
    const float b = r - v * warm * 0.3f;
    // With dark and warm both 1, b is 1 - v * (0.7 + 0.3) = 1 - v, so the lower limits only catch
    // rounding.
    return {r, std::max(g, 1.0f - v), std::max(b, 1.0f - v), 1.0f};
}

bool MeshInstances::Refresh() {
    const Transform& t = GetTransform();
    // Two things can be out of date: built covers the layout of the copies, worldPose the object's
    // pose. A move alone keeps the cells and redoes just the world data.
    if (built && worldValid && worldPose == t.ChangeCount()) return !cells.empty();
    const bool layoutChanged = !built;
    built = true;
    if (layoutChanged) {
        cells.clear();
        localBounds = Bounds();
        const Mesh* mesh = lods.empty() ? nullptr : lods.front().Get();
        const int count = InstanceCount();
        if (!mesh || count == 0) {
            gpu.clear();
            worldValid = false;
            return false;
        }
        const Bounds mb = mesh->GetBounds();
        const Vector3 c = mb.center, e = mb.extents;
        // The farthest the mesh reaches sideways from its origin under any heading. Extents 1 and
        // 4 with the centre at x = 2, z = 0 give hypot(3, 4) = 5.
        const float radius = std::hypot(e.x + std::fabs(c.x), e.z + std::fabs(c.z));
        const float size = cellSize > 1.0f ? cellSize : 1.0f;
        std::unordered_map<int64_t, size_t> cellOf;
        Vector3 allMin(FLT_MAX, FLT_MAX, FLT_MAX), allMax(-FLT_MAX, -FLT_MAX, -FLT_MAX);
        std::vector<Vector3> mins, maxs;
        for (int i = 0; i < count; ++i) {
            const float* d = &instances[static_cast<size_t>(i) * InstanceStride];
            const float s = std::fabs(d[4]);
            const Vector3 lo(d[0] - radius * s, d[1] + (c.y - e.y) * s, d[2] - radius * s);
            const Vector3 hi(d[0] + radius * s, d[1] + (c.y + e.y) * s, d[2] + radius * s);
            const int64_t key = (static_cast<int64_t>(std::floor(d[0] / size)) << 32) ^
                                static_cast<int64_t>(static_cast<uint32_t>(std::floor(d[2] / size)));
            auto [it, added] = cellOf.emplace(key, cells.size());
            if (added) {
                cells.emplace_back();
                mins.push_back(lo);
                maxs.push_back(hi);
            }
            const size_t k = it->second;
            cells[k].members.push_back(i);
            mins[k] = Vector3::Min(mins[k], lo);
            maxs[k] = Vector3::Max(maxs[k], hi);
            allMin = Vector3::Min(allMin, lo);
            allMax = Vector3::Max(allMax, hi);
        }
        for (size_t k = 0; k < cells.size(); ++k) cells[k].local.SetMinMax(mins[k], maxs[k]);
        localBounds.SetMinMax(allMin, allMax);
    }
    if (cells.empty()) return false;

    const Matrix4x4& model = t.LocalToWorldMatrix();
    worldBounds = TransformBounds(localBounds, model);
    for (Cell& cell : cells) cell.world = TransformBounds(cell.local, model);
    const int count = InstanceCount();
    gpu.assign(static_cast<size_t>(count) * GpuStride, 0.0f);
    worldPositions.resize(static_cast<size_t>(count));
    constexpr float ToRadians = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count; ++i) {
        const float* d = &instances[static_cast<size_t>(i) * InstanceStride];
        const float a = d[3] * ToRadians, s = d[4];
        const float cs = std::cos(a) * s, sn = std::sin(a) * s;
        // Turned about Y (a heading), scaled evenly, then the object's pose.
        Matrix4x4 local;
        // At heading 90 and scale 2, (0, 0, 1) becomes (2, 0, 0): headings turn from +Z towards
        // +X.
        local.m[0][0] = cs;
        local.m[0][2] = sn;
        local.m[1][1] = s;
        local.m[2][0] = -sn;
        local.m[2][2] = cs;
        local.m[0][3] = d[0];
        local.m[1][3] = d[1];
        local.m[2][3] = d[2];
        const Matrix4x4 world = model * local;
        float* g = &gpu[static_cast<size_t>(i) * GpuStride];
        // Three rows of four; the last row of a pose is 0 0 0 1 and is left out.
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col) g[r * 4 + col] = world.m[r][col];
        // Uses the local position, so moving the object does not recolour its copies.
        const Color tint = TintFor(i, d[0], d[2], colorVariation);
        g[12] = tint.r;
        g[13] = tint.g;
        g[14] = tint.b;
        g[15] = tint.a;
        worldPositions[static_cast<size_t>(i)] = world.GetPosition();
    }
    worldPose = t.ChangeCount();
    worldValid = true;
    return true;
}

Bounds MeshInstances::GetBounds() {
    if (!Refresh()) return Bounds(GetTransform().Position(), Vector3::Zero());
    return worldBounds;
}

void MeshInstances::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    // Reset before the early return, so a view that sees nothing leaves counts of zero.
    drawnPerLevel.assign(lods.size(), 0);
    if (!Refresh() || !Visible(view, worldBounds)) return;
    // The items keep pointers into this set, so each view that gets here takes the next of
    // ViewSets sets; a set is overwritten once the others have had their turn.
    std::vector<std::vector<float>>& set = perLevel[nextSet];
    nextSet = (nextSet + 1) % ViewSets;
    set.resize(lods.size());
    for (auto& level : set) level.clear();
    const float scale = view.detailScale > 0.0f ? view.detailScale : 1.0f;
    const float reach = cullDistance * scale;
    for (const Cell& cell : cells) {
        if (cell.world.SqrDistance(view.position) >= reach * reach) continue;
        if (!view.frustum.Intersects(cell.world)) continue;
        for (int i : cell.members) {
            const float d = Vector3::Distance(worldPositions[static_cast<size_t>(i)], view.position);
            const int level = LevelAt(d, view.detailScale);
            if (level < 0) continue;
            const float* g = &gpu[static_cast<size_t>(i) * GpuStride];
            set[static_cast<size_t>(level)].insert(set[static_cast<size_t>(level)].end(), g, g + GpuStride);
        }
    }
    // Runs after all copies are gathered, as a vector that still grew could move and leave an
    // item's pointer dangling.
    for (size_t level = 0; level < lods.size(); ++level) {
        const std::vector<float>& data = set[level];
        const Mesh* mesh = lods[level].Get();
        if (data.empty() || !mesh || mesh->VertexCount() == 0) continue;
        const int copies = static_cast<int>(data.size() / GpuStride);
        drawnPerLevel[level] = copies;
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            if (mesh->Triangles(s).empty()) continue;
            // Identity, because each copy's matrix already includes the object's pose.
            DrawItem item = MakeItem(view, *mesh, s, Matrix4x4::Identity(), worldBounds);
            item.instanceData = data.data();
            item.instanceCount = copies;
            item.twoSided = twoSided;
            out.push_back(item);
        }
    }
}

} // namespace engine
