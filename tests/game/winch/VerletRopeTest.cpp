// The rope's chain and its tube.
#include "game/winch/RopeRenderer.h"
#include "game/winch/VerletRope.h"

#include "engine/object/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector3;
using game::VerletRope;

namespace {

// The harness is declared first because members are built in that order: it is up before the three
// objects are created and goes down after the other members.
struct Rope {
    engine::test::EngineHarness harness{0.02};
    engine::GameObject* start = engine::GameObject::Create("Start");
    engine::GameObject* end = engine::GameObject::Create("End");
    engine::GameObject* object = engine::GameObject::Create("Rope");
    VerletRope* rope = nullptr;
    game::RopeRenderer* tube = nullptr;
    Rope(Vector3 a, Vector3 b) {
        start->GetTransform().SetPosition(a);
        end->GetTransform().SetPosition(b);
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        rope = object->AddComponent<VerletRope>();
        tube = object->AddComponent<game::RopeRenderer>();
        rope->m_RopeRenderer = tube;
        rope->SetAnchors(&start->GetTransform(), &end->GetTransform());
        // Started in the first frame, simulated from the second.
        harness.Step(2);
    }
    Vector3 Node(size_t i) const { return rope->m_VerletNodes[i].Position; }
    bool Finite() const {
        for (const auto& n : rope->m_VerletNodes)
            if (!std::isfinite(n.Position.x) || !std::isfinite(n.Position.y) || !std::isfinite(n.Position.z)) return false;
        return true;
    }
};

} // namespace

TEST(VerletRope, ChainCases) {
    struct Case {
        const char* name;
        Vector3 a, b;
        float ropeLength;
        float minSag, maxSag; // of the middle node below the straight line
    } cases[] = {
        {"19 m taut", {0, 2, 0}, {19, 2, 0}, 0.0f, 0.0f, 0.3f},
        {"slack by a fifth sags", {0, 2, 0}, {10, 2, 0}, 12.0f, 1.0f, 4.0f},
        {"both anchors on one point", {1, 1, 1}, {1, 1, 1}, 0.0f, -0.01f, 0.01f},
    };
    for (const Case& c : cases) {
        Rope r(c.a, c.b);
        // A length of 0 takes the distance between the anchors, so the taut case gets 19 m over 19
        // links, 1 m each. Twelve metres over a 10 m gap is the slack case.
        r.rope->SetRopeLength(c.ropeLength);
        r.harness.Step(100);
        // With both anchors on one point the links have no direction; dividing by their zero
        // length would show up here as a NaN.
        ASSERT_TRUE(r.Finite()) << c.name;
        const size_t mid = r.rope->m_VerletNodes.size() / 2;
        // Positive means below the line. With 20 nodes the index is 10, half a link past the true
        // middle.
        const float sag = 0.5f * (c.a.y + c.b.y) - r.Node(mid).y;
        EXPECT_GE(sag, c.minSag) << c.name;
        EXPECT_LE(sag, c.maxSag) << c.name;
        // True for the 19 m case alone: the slack one sets its own length and the last has no
        // distance to share out.
        if (c.ropeLength == 0.0f && c.b.x > c.a.x) {
            EXPECT_NEAR(r.rope->m_DistanceBetweenNodes, (c.b.x - c.a.x) / 19.0f, 1e-4f);
        }
        // The ends are pinned.
        EXPECT_EQ(r.Node(0), c.a) << c.name;
        EXPECT_EQ(r.Node(r.rope->m_VerletNodes.size() - 1), c.b) << c.name;
    }
}

TEST(VerletRope, AMovedAnchorPullsItsEndAlongAtTheNextStep) {
    Rope r({0, 2, 0}, {10, 2, 0});
    r.end->GetTransform().SetPosition({12, 3, 1});
    r.harness.Step(1);
    EXPECT_EQ(r.Node(r.rope->m_VerletNodes.size() - 1), Vector3(12, 3, 1));
    // Node 18 is the last but one. After a single step it must be past the old end at x = 10, so
    // the pull reaches into the chain and not just the pinned node.
    EXPECT_GT(r.Node(18).x, 10.0f);
    // A missing anchor stops the simulation.
    r.rope->SetAnchors(&r.start->GetTransform(), nullptr);
    // Checked with no step in between: the call itself must disable the component.
    EXPECT_FALSE(r.rope->IsEnabled());
}

TEST(VerletRope, TheTubeIsUpdatedInPlaceAndKeepsItsGirthAlongTheForwardAxis) {
    // A rope straight along +Z, as from a car's nose to a tree ahead.
    Rope r({0, 1, 0}, {0, 1, 12});
    engine::Mesh* mesh = r.object->GetComponent<engine::MeshFilter>()->GetMesh();
    ASSERT_NE(mesh, nullptr);
    const int sides = r.tube->m_RopeSegmentSides;
    EXPECT_EQ(mesh->Vertices().size(), static_cast<size_t>(20 * sides));
    // Twenty rings leave 19 gaps, each closed by one quad per side, which is 6 indices; a tube of
    // 8 sides would have 912.
    EXPECT_EQ(mesh->Triangles(0).size(), static_cast<size_t>(19 * sides * 6));
    const uint32_t version = mesh->Version();
    r.end->GetTransform().SetPosition({1, 1, 12});
    r.harness.Step(2);
    // Same pointer but a new version: the moved rope is written into the mesh the filter already
    // holds.
    EXPECT_EQ(r.object->GetComponent<engine::MeshFilter>()->GetMesh(), mesh);
    EXPECT_NE(mesh->Version(), version);
    // Every ring keeps the tube's radius around its node.
    const float radius = r.rope->m_RopeRadius;
    for (size_t n = 0; n < 20; ++n)
        for (int k = 0; k < sides; ++k)
            EXPECT_NEAR(Vector3::Distance(mesh->Vertices()[n * sides + k], r.Node(n)), radius, 1e-3f) << n << " " << k;
}
