/*
 * Simulates a rope as a chain of nodes pinned to two anchors and hands the result to the renderer
 * once per fixed step. Each sub-step first moves the nodes freely, then pulls neighbours back
 * towards their rest distance over several passes. No velocity is stored: it is the difference
 * between a node's position and its previous one, so the distance corrections feed into the next
 * sub-step's motion. Without both anchors the component switches itself off until SetAnchors
 * supplies them.
 */
#include "game/winch/VerletRope.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/winch/RopeRenderer.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector3;

void VerletRope::Awake() {
    m_VerletNodes.assign(static_cast<size_t>(NodeCount()), VerletNode{});
    if (!m_StartAnchor || !m_EndAnchor) {
        SetEnabled(false);
        return;
    }
    InitializeNodesFromAnchors();
}

void VerletRope::Start() {
    if (!m_RopeRenderer) m_RopeRenderer = GetComponent<RopeRenderer>();
}

void VerletRope::SetAnchors(engine::Transform* startAnchor, engine::Transform* endAnchor) {
    m_StartAnchor = startAnchor;
    m_EndAnchor = endAnchor;
    if (startAnchor && endAnchor) {
        // Reallocates only when the node count no longer matches; either way the nodes are laid
        // out afresh below.
        if (m_VerletNodes.size() != static_cast<size_t>(NodeCount()))
            m_VerletNodes.assign(static_cast<size_t>(NodeCount()), VerletNode{});
        InitializeNodesFromAnchors();
        SetEnabled(true);
    } else {
        SetEnabled(false);
    }
}

void VerletRope::InitializeNodesFromAnchors() {
    if (!m_StartAnchor || !m_EndAnchor || m_VerletNodes.empty()) return;
    const Vector3 start = m_StartAnchor->Position();
    const Vector3 end = m_EndAnchor->Position();
    const size_t n = m_VerletNodes.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = n > 1 ? engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(n - 1)) : 0.0f;
        const Vector3 p = start + (end - start) * t;
        // Equal current and previous positions mean the rope starts at rest.
        m_VerletNodes[i].Position = m_VerletNodes[i].PrevoiusPosition = p;
    }
}

void VerletRope::FixedUpdate() { Simulate(engine::Time::FixedDeltaTime()); }

void VerletRope::Simulate(float fixedDeltaTime) {
    if (!m_StartAnchor || !m_EndAnchor) {
        SetEnabled(false);
        return;
    }
    // Fewer than two nodes have no segment, and the spacing below would divide by zero or wrap
    // around.
    if (m_VerletNodes.size() < 2) return;
    // The anchors are read once a step: the passes pin the ends to these.
    m_StartPosition = m_StartAnchor->Position();
    m_EndPosition = m_EndAnchor->Position();
    m_HasStepAnchors = true;
    const float straight = Vector3::Distance(m_EndPosition, m_StartPosition);
    // A rope within a hundredth of its length is drawn taut: a winch holding
    // or pulling keeps it about that tight, and the chain is not to droop
    // then.
    const float length = m_RopeLength > straight * (1.0f + SlackDeadBand) ? m_RopeLength : straight;
    // With anchors 5 m apart and a rope of 5.04 m, the length is inside the dead band and counts
    // as 5; 11 nodes then rest 0.5 m apart.
    m_DistanceBetweenNodes = length / static_cast<float>(m_VerletNodes.size() - 1);
    const int subSteps = std::max(m_SubSteps, 1);
    const float dt = fixedDeltaTime / static_cast<float>(subSteps);
    for (int s = 0; s < subSteps; ++s) {
        CalculateNewPositions(dt);
        for (int i = 0; i < m_ConstraintIterationCount; ++i) FixNodeDistances();
    }
    // From here on, a direct call to either pass reads the anchors' live positions instead.
    m_HasStepAnchors = false;
    if (m_RopeRenderer) m_RopeRenderer->RenderRope(m_VerletNodes, m_RopeRadius);
}

void VerletRope::CalculateNewPositions(float dt) {
    if (!m_StartAnchor || !m_EndAnchor || m_VerletNodes.empty()) return;
    const Vector3 gravityStep = m_Gravity * (dt * dt);
    for (VerletNode& node : m_VerletNodes) {
        const Vector3 old = node.Position;
        node.Position = node.Position + (node.Position - node.PrevoiusPosition) + gravityStep;
        node.PrevoiusPosition = old;
    }
    // The free motion above moved the end nodes too, so they are put back on the anchors before
    // the distances are corrected.
    m_VerletNodes.front().Position = m_HasStepAnchors ? m_StartPosition : m_StartAnchor->Position();
    m_VerletNodes.back().Position = m_HasStepAnchors ? m_EndPosition : m_EndAnchor->Position();
}

void VerletRope::FixNodeDistances() {
    const size_t n = m_VerletNodes.size();
    if (n < 2) return;
    const float rest = m_DistanceBetweenNodes;
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector3& a = m_VerletNodes[i].Position;
        Vector3& b = m_VerletNodes[i + 1].Position;
        const Vector3 delta = b - a;
        const float d = delta.Magnitude();
        // Nearly coincident nodes give no usable direction, and the division by d below would blow
        // up.
        if (d < MinSegmentLength) continue;
        // Each node takes half the error: at d = 1.2 and rest 1.0 both move 0.1 inwards, and a
        // segment that is too short gives a negative factor that pushes them apart. Next to a
        // pinned end only the inner node moves, leaving half the error, which is why several
        // passes are useful.
        const Vector3 c = delta * (0.5f * (d - rest) / d);
        if (i != 0) a = a + c;
        if (i + 1 != n - 1) b = b - c;
    }
    if (m_HasStepAnchors) {
        m_VerletNodes.front().Position = m_StartPosition;
        m_VerletNodes.back().Position = m_EndPosition;
        return;
    }
    if (m_StartAnchor) m_VerletNodes.front().Position = m_StartAnchor->Position();
    if (m_EndAnchor) m_VerletNodes.back().Position = m_EndAnchor->Position();
}

} // namespace game
