#pragma once

// The scene of both physics benchmarks, so that the component layer's cost
// (bench_physics_components) is measured on the very world step that
// bench_physics_bodies times: a heightfield of 257 x 257 samples a metre
// apart, gently rolling, and 300 crates dropped in a grid and left to settle.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace bench {

constexpr int YardSamples = 257;
// Where sample (0, 0) lies: the yard is centred on the origin.
constexpr engine::Vector3 YardOrigin{-128, 0, -128};
constexpr int Crates = 300;
constexpr engine::Vector3 CrateSize{1.0f, 0.6f, 1.4f};
constexpr float CrateMass = 20.0f;
// Steps run before timing, for the crates to come to rest.
constexpr int SettleSteps = 500;

// The heights, row by row (z outer, x inner).
inline std::vector<float> YardHeights() {
    std::vector<float> heights;
    for (int z = 0; z < YardSamples; ++z)
        for (int x = 0; x < YardSamples; ++x) heights.push_back(1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f));
    return heights;
}

inline engine::Vector3 CratePosition(int i) { return {(i % 20) * 3.0f - 30.0f, 4.0f, (i / 20) * 3.0f - 22.0f}; }
inline engine::Quaternion CrateRotation(int i) { return engine::Quaternion::Euler(0, i * 17.0f, 0); }

// The same yard built on Bullet directly, with the settings the engine gives
// its bodies (margins, sleep thresholds, damping, friction): the baseline the
// engine's step is measured against, in the same program.
class RawCrateYard {
public:
    static constexpr float FixedStep = 1.0f / 50.0f;

    RawCrateYard() {
        heights = YardHeights();
        dispatcher = std::make_unique<btCollisionDispatcher>(&configuration);
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), &broadphase, &solver, &configuration);
        world->setGravity(btVector3(0, -9.81f, 0));
        auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
        field = std::make_unique<btHeightfieldTerrainShape>(YardSamples, YardSamples, heights.data(), *lo, *hi, 1,
                                                            false);
        field->buildAccelerator();
        btVector3 centre(YardOrigin.x + (YardSamples - 1) * 0.5f, YardOrigin.y + (*lo + *hi) * 0.5f,
                         YardOrigin.z + (YardSamples - 1) * 0.5f);
        ground = std::make_unique<btCollisionObject>();
        ground->setCollisionShape(field.get());
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
        ground->setFriction(Friction);
        // As Bullet does for a static rigid body: still ground never wakes a pair.
        ground->setActivationState(ISLAND_SLEEPING);
        world->addCollisionObject(ground.get());

        btVector3 half(CrateSize.x * 0.5f, CrateSize.y * 0.5f, CrateSize.z * 0.5f);
        box = std::make_unique<btBoxShape>(half);
        box->setMargin(std::min(0.04f, half.y() * 0.2f));
        btVector3 inertia;
        box->calculateLocalInertia(CrateMass, inertia);
        for (int i = 0; i < Crates; ++i) {
            engine::Vector3 p = CratePosition(i);
            engine::Quaternion q = CrateRotation(i);
            btRigidBody::btRigidBodyConstructionInfo info(CrateMass, nullptr, box.get(), inertia);
            info.m_startWorldTransform = btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
            info.m_friction = Friction;
            info.m_linearSleepingThreshold = 0.1f;
            info.m_angularSleepingThreshold = 0.1f;
            // An angular drag of 0.05 as the engine converts it for the step.
            info.m_angularDamping = 1.0f - std::pow(1.0f + 0.05f * FixedStep, -1.0f / FixedStep);
            auto body = std::make_unique<btRigidBody>(info);
            world->addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
        for (int i = 0; i < SettleSteps; ++i) Step();
    }
    ~RawCrateYard() {
        for (auto& b : bodies) world->removeRigidBody(b.get());
        world->removeCollisionObject(ground.get());
    }
    RawCrateYard(const RawCrateYard&) = delete;
    RawCrateYard& operator=(const RawCrateYard&) = delete;

    void Step() { world->stepSimulation(FixedStep, 0, FixedStep); }
    int Asleep() const {
        int n = 0;
        for (const auto& b : bodies) n += b->getActivationState() == ISLAND_SLEEPING;
        return n;
    }
    void WakeAll() {
        for (auto& b : bodies) b->activate(true);
    }

private:
    // Bullet multiplies the two frictions; the engine averages equal ones.
    static inline const float Friction = std::sqrt(0.6f);

    std::vector<float> heights;
    btDefaultCollisionConfiguration configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btHeightfieldTerrainShape> field;
    std::unique_ptr<btCollisionObject> ground;
    std::unique_ptr<btBoxShape> box;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

} // namespace bench
