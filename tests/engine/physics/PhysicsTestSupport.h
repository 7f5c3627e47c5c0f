/*
 * Shared helpers for tests that drive PhysicsWorld directly. A test hands an EventLog to
 * SetContactListener, advances the world with Steps, then compares the logged strings or counts
 * them with CountOf. Events pile up in arrival order until the test clears them.
 */
#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

// 20 ms, so 5 m/s covers 0.1 m a step. Step counts and expected positions in the tests depend on
// it.
constexpr float Step = 1.0f / 50.0f;

using testsupport::ExpectNear;

// samplesX x samplesZ heights from height(x, z) in metres across the field.
inline HeightfieldGeometry MakeField(int samplesX, int samplesZ, float cell,
                                     const std::function<float(float, float)>& height) {
    HeightfieldGeometry g;
    g.samplesX = samplesX;
    g.samplesZ = samplesZ;
    g.cellSizeX = cell;
    g.cellSizeZ = cell;
    // x runs fastest, so sample (x, z) is stored at z * samplesX + x: with 3 samples across, (1,
    // 2) is entry 7.
    for (int z = 0; z < samplesZ; ++z)
        for (int x = 0; x < samplesX; ++x) g.heights.push_back(height(x * cell, z * cell));
    return g;
}

inline size_t CountOf(const std::vector<std::string>& events, const std::string& prefix) {
    size_t n = 0;
    // rfind from position 0 can match only at the start, so "Collision" counts begin, stay and end
    // alike.
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
}

inline void Steps(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) world.Step(Step);
}

// Records every contact event as "<kind> <id A>-<id B>", with the points and
// velocities of the last ones.
struct EventLog : PhysicsContactListener {
    std::vector<std::string> events;
    std::vector<ContactPoint> lastPoints;
    Vector3 beginRelativeVelocity;
    Vector3 beginImpulse;
    std::function<void(const ContactPair&)> onTriggerBegin;

    void Add(const char* kind, const ContactPair& p) {
        events.push_back(std::string(kind) + " " + std::to_string(p.colliderA->Id()) + "-" +
                         std::to_string(p.colliderB->Id()));
        // Replaced on every event of either kind, so it describes the latest one alone.
        lastPoints.assign(p.points.begin(), p.points.end());
    }
    void OnCollisionBegin(const ContactPair& p) override {
        Add("CollisionBegin", p);
        // Set only on a begin, so later stays do not overwrite the impact values.
        beginRelativeVelocity = p.relativeVelocity;
        beginImpulse = p.impulse;
    }
    void OnCollisionStay(const ContactPair& p) override { Add("CollisionStay", p); }
    void OnCollisionEnd(const ContactPair& p) override { Add("CollisionEnd", p); }
    void OnTriggerBegin(const ContactPair& p) override {
        Add("TriggerBegin", p);
        // Runs after the event is logged, so the entry is there even if the hook destroys one of
        // the colliders.
        if (onTriggerBegin) onTriggerBegin(p);
    }
    void OnTriggerStay(const ContactPair& p) override { Add("TriggerStay", p); }
    void OnTriggerEnd(const ContactPair& p) override { Add("TriggerEnd", p); }
};

} // namespace physics_test
