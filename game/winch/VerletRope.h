#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <cstdint>
#include <vector>

namespace game {

class RopeRenderer;

struct VerletNode {
    engine::Vector3 Position;
    engine::Vector3 PrevoiusPosition;
};

// The rope a player sees: a chain of point masses between two anchors,
// integrated with Verlet steps and held to its segment length by distance
// passes, every fixed step; its renderer turns it into a tube. A visual only:
// the forces and the length limit are the winch joint's.
class VerletRope : public engine::Component {
public:
    // Segments closer than this are left alone by the distance pass (both
    // ends on one point would divide by zero).
    static constexpr float MinSegmentLength = 1e-6f;
    // Slack below this share of the straight distance is drawn taut.
    static constexpr float SlackDeadBand = 0.01f;

    std::vector<VerletNode> m_VerletNodes;
    int32_t m_NumberOfNodes = 20;
    int32_t m_ConstraintIterationCount = 50;
    engine::Vector3 m_Gravity{0.0f, -9.81f, 0.0f};
    float m_RopeRadius = 0.1f;
    int32_t m_SubSteps = 4;
    engine::Ref<engine::Transform> m_StartAnchor;
    engine::Ref<engine::Transform> m_EndAnchor;
    float m_DistanceBetweenNodes = 0.0f;
    engine::Ref<RopeRenderer> m_RopeRenderer;
    // The rope's own length, metres (0: the straight distance between the
    // anchors); a rope longer than that by more than the dead band sags.
    float m_RopeLength = 0.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("m_NumberOfNodes", m_NumberOfNodes);
        v.Field("m_ConstraintIterationCount", m_ConstraintIterationCount);
        v.Field("m_Gravity", m_Gravity);
        v.Field("m_RopeRadius", m_RopeRadius);
        v.Field("m_SubSteps", m_SubSteps);
        v.Field("m_StartAnchor", m_StartAnchor);
        v.Field("m_EndAnchor", m_EndAnchor);
        v.Field("m_RopeRenderer", m_RopeRenderer);
    }

    void SetAnchors(engine::Transform* startAnchor, engine::Transform* endAnchor);
    engine::Transform* StartAnchor() const { return m_StartAnchor.Get(); }
    engine::Transform* EndAnchor() const { return m_EndAnchor.Get(); }
    void SetRopeLength(float metres) { m_RopeLength = metres; }
    int GetNodeCount() const { return static_cast<int>(m_VerletNodes.size()); }

    void InitializeNodesFromAnchors();
    // One fixed step of simulation and the tube after it.
    void Simulate(float fixedDeltaTime);
    void CalculateNewPositions(float dt);
    void FixNodeDistances();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 m_StartPosition;
    engine::Vector3 m_EndPosition;
    bool m_HasStepAnchors = false;
    int NodeCount() const { return m_NumberOfNodes < 2 ? 2 : m_NumberOfNodes; }
};

} // namespace game
