/*
 * Builds a tube around a chain of nodes and refreshes it on each RenderRope call. The vertices are
 * first computed in world space, then SetupMeshFilter turns them into the object's own space and
 * sends them to the mesh. The triangle list depends only on the ring layout, so it is built once
 * and again only after EnsureArrays has resized the arrays.
 */
#include "game/winch/RopeRenderer.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/winch/VerletRope.h"

#include <cmath>

namespace game {

using engine::Vector3;

namespace {

Vector3 NormalizedOrZero(Vector3 v) {
    const float m = v.Magnitude();
    return m > 0.00001f ? v / m : Vector3{};
}

} // namespace

void RopeRenderer::Awake() {
    m_MeshFilter = GetComponent<engine::MeshFilter>();
    m_MeshRenderer = GetComponent<engine::MeshRenderer>();
    m_RopeMesh = std::make_shared<engine::Mesh>();
    m_Angle = 180.0f * static_cast<float>(Sides() - 2) / static_cast<float>(Sides());
    m_IsInitialized = false;
}

void RopeRenderer::Start() {
    m_Rope = GetComponent<VerletRope>();
    if (m_Rope) EnsureArrays(static_cast<size_t>(std::max(m_Rope->m_NumberOfNodes, 2)));
}

void RopeRenderer::EnsureArrays(size_t nodeCount) {
    const size_t s = static_cast<size_t>(Sides());
    // An unchanged vertex count keeps the arrays and the triangles; a resize clears
    // m_IsInitialized so that RenderRope rebuilds the mesh.
    if (m_Vertices.size() == nodeCount * s) return;
    m_Vertices.assign(nodeCount * s, Vector3{});
    m_Normals.assign(nodeCount * s, Vector3{});
    m_Triangles.assign(s * (nodeCount > 0 ? nodeCount - 1 : 0) * 6, 0);
    m_IsInitialized = false;
}

void RopeRenderer::RenderRope(std::span<const VerletNode> nodes, float radius) {
    if (nodes.empty()) return;
    EnsureArrays(nodes.size());
    // Needed on every call: the previous one left m_Vertices in local space, so they can't be
    // reused as world positions.
    ComputeVertices(nodes, radius);
    if (!m_IsInitialized) {
        ComputeTriangles();
        m_IsInitialized = true;
        if (!m_RopeMesh) m_RopeMesh = std::make_shared<engine::Mesh>();
        m_RopeMesh->Clear();
        m_RopeMesh->SetVertices(m_Vertices);
        m_RopeMesh->SetTriangles(m_Triangles, 0);
        if (m_MeshFilter) m_MeshFilter->SetMesh(m_RopeMesh);
    }
    SetupMeshFilter();
}

void RopeRenderer::ComputeVertices(std::span<const VerletNode> nodes, float radius) {
    const int s = Sides();
    const size_t count = nodes.size();
    const float step = 2.0f * engine::Mathf::PI / static_cast<float>(s);
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    for (size_t n = 0; n < count; ++n) {
        const Vector3 p = nodes[n].Position;
        // Points from the next node back to this one. The last node has no next, so it takes the
        // last segment's direction in the same sense, which keeps its ring from flipping. A lone
        // node gets zero, and its ring collapses to a point.
        const Vector3 direction =
            NormalizedOrZero(n + 1 < count ? p - nodes[n + 1].Position : (count > 1 ? nodes[n - 1].Position - p : Vector3{}));
        Vector3 side = NormalizedOrZero(Vector3::Cross(direction, forward));
        // A stretch along the world's forward axis has no side from it: take
        // the world's right instead, or the tube would shrink to a line there.
        if (side.SqrMagnitude() == 0.0f) side = NormalizedOrZero(Vector3::Cross(direction, Vector3{1.0f, 0.0f, 0.0f}));
        const Vector3 up = NormalizedOrZero(Vector3::Cross(side, direction));
        for (int k = 0; k < s; ++k) {
            const float angle = static_cast<float>(k) * step;
            // Side and up are perpendicular unit vectors, so radial has length one and serves as
            // the normal too. With 8 sides, k = 0 lies on side and k = 2, at 90 degrees, on up.
            const Vector3 radial = side * std::cos(angle) + up * std::sin(angle);
            const size_t i = n * static_cast<size_t>(s) + static_cast<size_t>(k);
            m_Vertices[i] = p + radial * radius;
            m_Normals[i] = radial;
        }
    }
}

void RopeRenderer::ComputeTriangles() {
    const int s = Sides();
    const int vertexCount = static_cast<int>(m_Vertices.size());
    size_t w = 0;
    for (int j = 1; j - 1 < vertexCount - s && w + 6 <= m_Triangles.size(); ++j) {
        // The last quad of a ring has to close onto the ring's first vertex. With 8 sides, j = 8
        // gives wrap = 8 and the triangles 7, 8, 15 and 7, 0, 8; without it they would reach into
        // the following ring.
        const int wrap = j % s == 0 ? s : 0;
        m_Triangles[w++] = j - 1;
        m_Triangles[w++] = j + s - wrap;
        m_Triangles[w++] = j + s - 1;
        m_Triangles[w++] = j - 1;
        m_Triangles[w++] = j - wrap;
        m_Triangles[w++] = j + s - wrap;
    }
}

void RopeRenderer::SetupMeshFilter() {
    // Into the rope object's own frame (its whole pose, so a rope object may
    // sit under a moving, turned car).
    const engine::Matrix4x4& toLocal = GetTransform().WorldToLocalMatrix();
    for (size_t i = 0; i < m_Vertices.size(); ++i) {
        m_Vertices[i] = toLocal.MultiplyPoint3x4(m_Vertices[i]);
        // A normal is a direction, so it takes no translation, and it is normalised again because
        // scale in the matrix would change its length.
        m_Normals[i] = toLocal.MultiplyVector(m_Normals[i]).Normalized();
    }
    if (m_RopeMesh) m_RopeMesh->UpdatePositionsAndNormals(m_Vertices, m_Normals);
}

} // namespace game
