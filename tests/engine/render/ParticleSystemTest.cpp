/*
 * Drives particle systems by harness steps, by Simulate and by direct Emit calls, then checks
 * counts, motion and the renderer's billboard mesh. Stepping the harness tests emission over time,
 * while Emit gives an exact number of particles at once. BuildGeometry turns the live particles
 * into squares along the given right and up directions, so the geometry tests need no camera.
 */
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ParticleSystem, EmitsAtItsRateAndStops) {
    // Each step is 0.1 s, so ten steps at 20 particles per second give about 20. The tolerance of
    // 1 allows for a fraction carried over between steps.
    test::EngineHarness harness(0.1);
    GameObject* object = GameObject::Create("Dirt");
    ParticleSystem* dirt = object->AddComponent<ParticleSystem>();
    dirt->emission.rateOverTime = 20.0f;
    // Longer than the whole test, even at double speed, so no particle dies and the count equals
    // what was emitted.
    dirt->main.startLifetime = 10.0f;
    ASSERT_TRUE(dirt->IsPlaying());  // plays on awake
    harness.Step(10);  // one second
    EXPECT_NEAR(dirt->ParticleCount(), 20, 1);

    // Twice the simulation speed, twice the particles.
    dirt->Clear();
    dirt->main.simulationSpeed = 2.0f;
    harness.Step(10);
    EXPECT_NEAR(dirt->ParticleCount(), 40, 1);

    // Stopping emission leaves the live ones; stopping with clear removes them.
    dirt->Stop();
    int live = dirt->ParticleCount();
    harness.Step(3);
    EXPECT_EQ(dirt->ParticleCount(), live);
    // After a plain Stop the system still counts as playing while particles are alive, though it
    // no longer emits. Stopping with clear ends both.
    EXPECT_TRUE(dirt->IsPlaying());
    EXPECT_FALSE(dirt->IsEmitting());
    dirt->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(dirt->ParticleCount(), 0);
    EXPECT_FALSE(dirt->IsPlaying());
    dirt->Play();
    EXPECT_TRUE(dirt->IsEmitting());
}

TEST(ParticleSystem, StopWithChildrenReachesTheChildren) {
    test::EngineHarness harness;
    GameObject* parent = GameObject::Create("Car");
    GameObject* child = GameObject::Create("Wheel");
    child->GetTransform().SetParent(&parent->GetTransform());
    ParticleSystem* top = parent->AddComponent<ParticleSystem>();
    ParticleSystem* below = child->AddComponent<ParticleSystem>();
    // Gives the child particles to lose, so the zero count at the end proves the clear reached it.
    below->Emit(5);
    top->Stop(false);
    EXPECT_TRUE(below->IsEmitting());
    top->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(below->IsEmitting());
    EXPECT_EQ(below->ParticleCount(), 0);
}

TEST(ParticleSystem, ParticlesMoveWithSpeedAndGravityAndDie) {
    test::EngineHarness harness;
    GameObject* object = GameObject::Create("Splash");
    object->SetActive(false);  // set up before it wakes
    object->GetTransform().SetEulerAngles({-90, 0, 0});  // +Z points up
    ParticleSystem* splash = object->AddComponent<ParticleSystem>();
    splash->main.playOnAwake = false;
    splash->main.startSpeed = 10.0f;
    splash->main.startLifetime = 1.0f;
    splash->main.gravityModifier = 1.0f;
    splash->main.simulationSpace = ParticleSimulationSpace::World;
    // With no spread and no radius, the particles start at the object's origin and travel straight
    // along its +Z, which makes the height below exact.
    splash->shape.angle = 0.0f;
    splash->shape.radius = 0.0f;
    object->SetActive(true);
    EXPECT_FALSE(splash->IsPlaying());
    splash->Emit(3);
    EXPECT_EQ(splash->ParticleCount(), 3);
    splash->Simulate(0.5f);
    // Up at 10 m/s, pulled down at 9.81 m/s^2 for half a second (one step).
    EXPECT_NEAR(splash->Particles()[0].position.y, (10.0f - 9.81f * 0.5f) * 0.5f, 1e-3f);
    // The age is now 0.5 + 0.6 = 1.1 s, past the lifetime of 1 s.
    splash->Simulate(0.6f);
    EXPECT_EQ(splash->ParticleCount(), 0);

    // The renderer draws one camera-facing square per particle.
    splash->Emit(4);
    ParticleSystemRenderer* renderer = object->AddComponent<ParticleSystemRenderer>();
    const Mesh& quads = renderer->BuildGeometry(Vector3::Right(), Vector3::Up());
    // Four vertices and two triangles per particle: 16 and 8 for four particles.
    EXPECT_EQ(quads.VertexCount(), 16);
    EXPECT_EQ(quads.TriangleCount(), 8u);
    EXPECT_NEAR(quads.Vertices()[2].x - quads.Vertices()[0].x, splash->main.startSize, 1e-5f);
}

// The billboards are rebuilt in place: the mesh and its arrays' storage stay
// from frame to frame, and the geometry follows the particle count up and down.
TEST(ParticleSystem, TheRendererRebuildsItsBillboardsInPlace) {
    test::EngineHarness harness;
    GameObject* object = GameObject::Create("Dust");
    auto* dust = object->AddComponent<ParticleSystem>();
    dust->main.playOnAwake = false;
    dust->emission.enabled = false;
    auto* renderer = object->AddComponent<ParticleSystemRenderer>();
    // The counts go down as well as up and pass through zero, so leftovers from a larger frame
    // would show.
    for (int count : {6, 2, 9, 0, 3}) {
        SCOPED_TRACE(count);
        dust->Clear();
        dust->Emit(count);
        const Mesh& quads = renderer->BuildGeometry(Vector3::Right(), Vector3::Up());
        EXPECT_EQ(quads.VertexCount(), 4 * count);
        EXPECT_EQ(quads.TriangleCount(), static_cast<size_t>(2 * count));
        EXPECT_EQ(quads.Uv().size(), static_cast<size_t>(4 * count));
        // Going from 6 particles to 2 cuts the vertices from 24 to 8; indices kept from the larger
        // frame would point past the end.
        EXPECT_TRUE(quads.IndicesValid());
    }
    dust->Clear();
    dust->Emit(5);
    const Mesh& first = renderer->BuildGeometry(Vector3::Right(), Vector3::Up());
    const Vector3* storage = first.Vertices().data();
    dust->Clear();
    // One particle fewer than before, so the vertices fit the storage already there and its
    // address must not change.
    dust->Emit(4);
    const Mesh& second = renderer->BuildGeometry(Vector3::Right(), Vector3::Up());
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Vertices().data(), storage);
}

} // namespace
