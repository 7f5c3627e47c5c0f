#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace game {

struct VerletNode;
class VerletRope;

// Turns a rope's chain into a tube mesh each time the chain is simulated:
// one ring of m_RopeSegmentSides vertices per node. The mesh is made once and
// its positions and normals are rewritten in place.
class RopeRenderer : public engine::Component {
public:
    int32_t m_RopeSegmentSides = 8;
    engine::Ref<engine::MeshFilter> m_MeshFilter;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    std::shared_ptr<engine::Mesh> m_RopeMesh;
    engine::Ref<VerletRope> m_Rope;
    std::vector<engine::Vector3> m_Vertices;
    std::vector<engine::Vector3> m_Normals;
    std::vector<int> m_Triangles;
    float m_Angle = 0.0f;
    bool m_IsInitialized = false;

    template <class V>
    void Fields(V& v) {
        v.Field("m_RopeSegmentSides", m_RopeSegmentSides);
    }

    void RenderRope(std::span<const VerletNode> nodes, float radius);
    void ComputeVertices(std::span<const VerletNode> nodes, float radius);
    void ComputeTriangles();

    void Awake() override;
    void Start() override;

private:
    int Sides() const { return m_RopeSegmentSides < 1 ? 1 : m_RopeSegmentSides; }
    void EnsureArrays(size_t nodeCount);
    void SetupMeshFilter();
};

} // namespace game
