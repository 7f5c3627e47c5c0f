/*
 * Walks a CharacterController over floors, steps, ramps, a trunk and terrain, and checks where it
 * ends up. Walk sets up the floor and the walker; its Frame makes one sideways and one downward
 * Move, and WalkFor repeats that at 5 m/s while noting the greatest height. Tests place their
 * obstacles, step the harness once so that the scene is in place, and then drive the moves
 * themselves. Because the moves are called directly, the number of Frame calls sets the distance
 * walked, not the number of harness steps.
 */
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace physics_components_test;

namespace {

// Thirty frames make a second, so at 5 m/s a frame covers about 0.167 m.
constexpr float Dt = 1.0f / 30.0f;

// A walker on a flat floor whose top is at y = 0.
struct Walk {
    Walk() {
        MakeBox("Floor", {0, -0.5f, 0}, {200, 1, 200}, false);
        GameObject* object = GameObject::Create("Walker");
        mover = object->AddComponent<CharacterController>();
    }
    Transform& Body() { return mover->GetTransform(); }
    // One frame of walking: across, then gravity as the player's walker does it.
    void Frame(Vector3 step) {
        mover->Move(step);
        // On the ground the fall speed is held at -2, which still presses the walker down by about
        // 0.067 m a frame. Without the reset the speed would go on growing while it stands, and it
        // would drop hard at the next edge.
        if (mover->IsGrounded() && fall < 0.0f) fall = -2.0f;
        else fall -= 9.81f * Dt;
        mover->Move({0, fall * Dt, 0});
    }
    // Walks along +x at 5 m/s; returns the highest feet height reached.
    float WalkFor(int frames, Vector3 dir = {1, 0, 0}) {
        float highest = Body().Position().y;
        for (int i = 0; i < frames; ++i) {
            // Normalized, so a slanted direction such as (1, 0, 1) is walked at the same 5 m/s.
            Frame(dir.Normalized() * (5.0f * Dt));
            highest = std::max(highest, Body().Position().y);
        }
        return highest;
    }
    test::EngineHarness harness;
    CharacterController* mover = nullptr;
    float fall = 0.0f;
};

// A ramp whose top face rises toward +x from (x0, 0) at the angle.
void MakeRamp(float x0, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    // The box is 10 long and 1 thick, so its centre lies 5 up the slope from the foot and 0.5
    // below the top face, measured square to it. For 30 degrees that puts it at about x0 + 4.58
    // and y = 2.07.
    GameObject* ramp = MakeBox("Ramp", {x0 + 0.5f * std::sin(a) + 5.0f * std::cos(a), -0.5f * std::cos(a) + 5.0f * std::sin(a), 0},
                               {10, 1, 10}, false);
    ramp->GetTransform().SetRotation(Quaternion::Euler({0, 0, degrees}));
}

} // namespace

TEST(CharacterController, FallsLandsAndWalksOnTheFlat) {
    Walk w;
    w.Body().SetPosition({0, 1.5f, 0});
    w.harness.Step();
    // One second of falling. The drop of 1.5 m takes about 0.55 s, so the rest of the time checks
    // that it stays down.
    for (int i = 0; i < 30; ++i) w.Frame({});
    EXPECT_TRUE(w.mover->IsGrounded());
    EXPECT_NEAR(w.Body().Position().y, 0.0f, 0.05f);
    // 59 frames and the single one below make 60, or 10 m.
    w.WalkFor(59);
    w.harness.Step();
    w.WalkFor(1);
    EXPECT_NEAR(w.Body().Position().x, 10.0f, 0.05f) << "2 s at 5 m/s";
    EXPECT_NEAR(w.Body().Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(w.mover->IsGrounded());
    EXPECT_NEAR(w.mover->Velocity().x, 5.0f, 0.1f);
}

TEST(CharacterController, ClimbsStepsUpToItsStepOffsetAndNoHigher) {
    struct Case {
        float step;
        bool climbed;
    };
    for (Case c : {Case{0.1f, true}, Case{0.25f, true}, Case{0.6f, false}, Case{1.0f, false}}) {
        Walk w;
        // The centre is at 13 and the half length is 10, so the front face stands at x = 3.
        MakeBox("Step", {3.0f + 10.0f, c.step * 0.5f, 0}, {20, c.step, 10}, false);
        w.harness.Step();
        w.Frame({});
        // 45 frames would cover 7.5 m on open ground: far enough to pass x = 5 once up the step,
        // while a step that is too high keeps the walker short of x = 3.
        w.WalkFor(45);
        if (c.climbed) {
            EXPECT_NEAR(w.Body().Position().y, c.step, 0.05f) << "step " << c.step;
            EXPECT_GT(w.Body().Position().x, 5.0f) << "step " << c.step;
        } else {
            EXPECT_NEAR(w.Body().Position().y, 0.0f, 0.05f) << "step " << c.step;
            EXPECT_LT(w.Body().Position().x, 3.0f - 0.25f) << "step " << c.step;
        }
    }
}

TEST(CharacterController, WalksUpGentleSlopesAndNotUpSteepOnes) {
    {
        Walk w;
        MakeRamp(2.0f, 30.0f);
        w.harness.Step();
        // At most 7.5 m, of which 5.5 m lie past the ramp's foot at x = 2. The ramp's top edge is
        // near x = 10.7, so the walker is still on the slope when it stops.
        w.WalkFor(45);
        EXPECT_GT(w.Body().Position().y, 2.0f) << "up a 30 degree ramp";
        EXPECT_TRUE(w.mover->IsGrounded());
        // Standing still on it: gravity does not slide it down.
        const Vector3 standing = w.Body().Position();
        for (int i = 0; i < 60; ++i) w.Frame({});
        EXPECT_NEAR(w.Body().Position().x, standing.x, 0.02f);
        EXPECT_NEAR(w.Body().Position().y, standing.y, 0.05f);
    }
    {
        Walk w;
        MakeRamp(2.0f, 60.0f);
        w.harness.Step();
        const float highest = w.WalkFor(90);
        EXPECT_LT(highest, 0.35f) << "a 60 degree bank is a wall";
        // The bank's face is already about 0.87 high at x = 2.5, so the walker is held near its
        // foot.
        EXPECT_LT(w.Body().Position().x, 2.5f);
        // Walking along the bank's foot at a slant slides along it, still below.
        const float along = w.WalkFor(60, {1, 0, 1});
        EXPECT_LT(along, 0.35f);
        // On open ground the slanted walk would gain about 7.1 m in z over 60 frames. Getting past
        // 4 shows that the bank takes away only the part of the step that runs into it.
        EXPECT_GT(w.Body().Position().z, 4.0f);
    }
}

TEST(CharacterController, DoesNotClimbTreesAndSlidesAroundThem) {
    Walk w;
    GameObject* tree = GameObject::Create("Tree");
    // The trunk is 8 high and centred at y = 4, so it stands on the floor.
    tree->GetTransform().SetPosition({3, 4, 0});
    auto* trunk = tree->AddComponent<CapsuleCollider>();
    trunk->SetRadius(0.35f);
    trunk->SetHeight(8.0f);
    w.harness.Step();
    w.Frame({});
    const float highest = w.WalkFor(90);
    EXPECT_LT(highest, 0.05f) << "pressed against the trunk for 3 s";
    EXPECT_LT(w.Body().Position().x, 3.0f - 0.35f - 0.3f + 0.01f);
    // Slightly off its middle: slides round it and walks on.
    w.Body().SetPosition({0, 0, 0.2f});
    // The offset of 0.2 is less than the trunk's radius of 0.35, so the walker still meets the
    // trunk and has to go round it to get past x = 5.
    w.WalkFor(60);
    EXPECT_GT(w.Body().Position().x, 5.0f);
    EXPECT_LT(std::fabs(w.Body().Position().y), 0.05f);
}

TEST(CharacterController, CrossesTheSeamBetweenTwoTerrainsAndComesOutOfTheGround) {
    test::EngineHarness harness;
    // Two fields that meet at x = 0, the second a hair lower.
    GameObject* west = GameObject::Create("West");
    west->GetTransform().SetPosition({-16, 0, -8});
    west->AddComponent<TerrainCollider>()->SetHeightfield(FlatField(17, 0.0f));
    GameObject* east = GameObject::Create("East");
    east->GetTransform().SetPosition({0, 0, -8});
    east->AddComponent<TerrainCollider>()->SetHeightfield(FlatField(17, -0.02f));
    GameObject* object = GameObject::Create("Walker");
    object->GetTransform().SetPosition({-3, 0.5f, 0.37f});
    auto* mover = object->AddComponent<CharacterController>();
    harness.Step();
    // Starts above any height reached here, so the first frame replaces it.
    float fall = 0.0f, lowest = 10.0f;
    // The same moves as Walk::Frame, repeated because Walk brings a floor at y = 0 that would hide
    // a gap between the terrains.
    auto frame = [&](Vector3 step) {
        mover->Move(step);
        if (mover->IsGrounded() && fall < 0.0f) fall = -2.0f;
        else fall -= 9.81f * Dt;
        mover->Move({0, fall * Dt, 0});
        lowest = std::min(lowest, object->GetTransform().Position().y);
    };
    // A pass covers about 6.7 m, from x = -3 to 3.7 or back, so the seam is crossed four times,
    // twice each way.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i < 40; ++i) frame({(pass % 2 == 0 ? 1.0f : -1.0f) * 5.0f * Dt, 0, 0});
    // Leaves room for the east field at -0.02, but not for a drop through the seam.
    EXPECT_GT(lowest, -0.05f);
    EXPECT_TRUE(mover->IsGrounded());

    // Sunk into the ground (a teleport, a chunk that came in under it): out again.
    object->GetTransform().SetPosition({-2, -0.6f, 0});
    // A single frame without a sideways step has to bring the walker up from -0.6.
    frame({});
    EXPECT_NEAR(object->GetTransform().Position().y, 0.0f, 0.05f);
}

TEST(CharacterController, PassesTriggersAndItsOwnCollidersAndStopsAtOthers) {
    Walk w;
    GameObject* gate = MakeBox("Gate", {2, 1, 0}, {0.2f, 2, 4}, false);
    gate->GetComponent<BoxCollider>()->SetTrigger(true);
    // A solid box it carries ahead of itself.
    GameObject* carried = MakeBox("Carried", {0.8f, 1, 0}, {0.5f, 0.5f, 0.5f}, false);
    // Keeps the box's world pose, so its far side is 1.05 ahead of the walker.
    carried->GetTransform().SetParent(&w.Body(), true);
    MakeBox("Wall", {6, 1, 0}, {0.2f, 2, 4}, false);
    w.harness.Step();
    w.WalkFor(60);
    // The wall's near face is at 5.9. If the carried box blocked its owner, the walker would stop
    // near 4.85 and not near 5.58; if the gate blocked it, before x = 1.9.
    EXPECT_NEAR(w.Body().Position().x, 6.0f - 0.1f - 0.3f - 0.02f, 0.03f);
    // Frame ends with the downward move, so these are the flags of that one.
    EXPECT_TRUE(HasFlag(w.mover->LastFlags(), CollisionFlags::Below));
}
