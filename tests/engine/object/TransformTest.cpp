/*
 * Checks the arithmetic and the hierarchy rules of Transform on small trees whose results can be
 * worked out by hand. Tests build their trees with Make, set local or world values, then read the
 * same pose back through other accessors, so that both directions of the conversion are covered.
 * Positions and rotations are compared with a tolerance, hierarchy links by identity.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::ExpectNear;

namespace {

void ExpectSameRotation(Quaternion a, Quaternion b) { EXPECT_LT(Quaternion::Angle(a, b), 0.01f); }

class Transforms : public ::testing::Test {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) {
        Transform& t = GameObject::Create(name)->GetTransform();
        // Passing false keeps the local pose, so a child made under a moved parent starts at the
        // parent's pose and not at the world origin.
        if (parent) t.SetParent(parent, false);
        return t;
    }
    test::EngineHarness harness;
};

TEST_F(Transforms, WorldPoseComposesParentTranslationRotationAndScale) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child", &parent);
    // Scaled by 2 this is (0, 0, 2), turned by the parent it is (2, 0, 0), and the parent's
    // position brings it to (12, 0, 0).
    child.SetLocalPosition({0, 0, 1});
    child.SetLocalRotation(Quaternion::Euler(0, 90, 0));

    // Y up, left-handed: 90 degrees about Y turns +Z into +X.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectSameRotation(child.Rotation(), Quaternion::Euler(0, 180, 0));
    ExpectNear(child.Forward(), {0, 0, -1});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // The three kinds differ in what they apply to (0, 0, 1): a direction only turns, to (1, 0,
    // 0); a vector also scales, to (2, 0, 0); a point also moves, to (12, 0, 0).
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(child.LocalToWorldMatrix().MultiplyPoint3x4({}), child.Position());
    ExpectNear(child.WorldToLocalMatrix().MultiplyPoint3x4(child.Position()), {});

    // Setting world values goes back through the parent.
    child.SetPosition({10, 4, 0});
    // Less the parent's position this is (0, 4, 0). The turn about Y leaves it alone and the scale
    // of 2 halves it.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
    child.SetRotation(Quaternion::Identity());
    ExpectSameRotation(child.LocalRotation(), Quaternion::Euler(0, -90, 0));
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    Transform& parent = Make("parent");
    parent.SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 1, 1});
    Transform& a = Make("a");
    a.SetPositionAndRotation({5, 0, 3}, Quaternion::Euler(0, 45, 0));

    a.SetParent(&parent);
    ExpectNear(a.Position(), {5, 0, 3});
    ExpectSameRotation(a.Rotation(), Quaternion::Euler(0, 45, 0));
    // The world offset is (0, 0, 3). The parent's turn makes world +Z its local -X, giving -3, and
    // its X scale of 2 halves that to -1.5.
    ExpectNear(a.LocalPosition(), {-1.5f, 0, 0});

    a.SetParent(nullptr);
    ExpectNear(a.Position(), {5, 0, 3});
    EXPECT_EQ(a.Parent(), nullptr);

    Transform& b = Make("b");
    b.SetLocalPosition({0, 0, 1});
    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {0, 0, 1});
    // Here the local pose is kept and the world pose moves: (0, 0, 1) turns to (1, 0, 0), and the
    // parent adds 5. The X scale plays no part in a Z offset.
    ExpectNear(b.Position(), {6, 0, 0});
}

TEST_F(Transforms, HierarchyQueriesAndSiblingOrder) {
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    Transform& b = Make("b", &root);
    Transform& deep = Make("deep", &b);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.GetChild(1), &b);
    // An index past the end gives null.
    EXPECT_EQ(root.GetChild(2), nullptr);
    EXPECT_EQ(root.Find("b/deep"), &deep);
    // The path starts at the direct children, so a grandchild is not found by its bare name.
    EXPECT_EQ(root.Find("deep"), nullptr);
    EXPECT_EQ(&deep.Root(), &root);
    EXPECT_TRUE(deep.IsChildOf(root));
    // A transform counts as a child of itself.
    EXPECT_TRUE(deep.IsChildOf(deep));
    EXPECT_FALSE(a.IsChildOf(b));

    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &a);

    LogCapture capture;
    // Would close a loop in the tree. The call is refused and root keeps its null parent.
    root.SetParent(&deep);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "a child of itself or of its own child"));
}

TEST_F(Transforms, ChangeCountRisesWithTheWorldPoseIncludingAParentsMove) {
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    Transform& other = Make("other");
    uint32_t seen = child.ChangeCount();
    uint32_t otherSeen = other.ChangeCount();
    parent.Translate({1, 0, 0});
    EXPECT_GT(child.ChangeCount(), seen);
    seen = child.ChangeCount();
    // A new parent raises the child's count, although the default keeps its world pose. The parent
    // that gains a child keeps its own count.
    child.SetParent(&other);
    EXPECT_GT(child.ChangeCount(), seen);
    EXPECT_EQ(other.ChangeCount(), otherSeen);
}

TEST_F(Transforms, LookAtRotateAndTranslate) {
    Transform& t = Make("t");
    t.LookAt({0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    t.SetRotation(Quaternion::Identity());
    t.Rotate({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    // Translate works in local space by default: facing +X, two units forward lead to (2, 0, 0).
    // With Space::World the same step goes along Z.
    t.Translate({0, 0, 2});
    ExpectNear(t.Position(), {2, 0, 0});
    t.Translate({0, 0, 2}, Space::World);
    ExpectNear(t.Position(), {2, 0, 2});
    // A quarter turn about Y takes +Z to +X and +X to -Z, so (2, 0, 2) ends at (2, 0, -2).
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.Position(), {2, 0, -2});
    t.SetUp({1, 0, 0});
    ExpectNear(t.Up(), {1, 0, 0});
}

} // namespace
