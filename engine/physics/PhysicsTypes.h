#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

// Physics layers are 0..31; a layer mask has bit n set for layer n.
inline constexpr int PhysicsLayerCount = 32;
inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;

constexpr bool IsPhysicsLayer(int layer) { return layer >= 0 && layer < PhysicsLayerCount; }
constexpr uint32_t LayerBit(int layer) { return IsPhysicsLayer(layer) ? 1u << layer : 0u; }

enum class BodyType { Dynamic, Kinematic, Static };

// How AddForce and AddTorque read their vector. Force and Impulse are scaled
// by the inverse mass (inertia for torques); Acceleration and VelocityChange
// are not. Force and Acceleration act over the step, the other two at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Every continuous mode turns on swept collision for fast bodies.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Axes frozen in world space; combine with |.
enum class BodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(BodyConstraints set, BodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// Whether a query reports trigger colliders; UseDefault follows the world's setting.
enum class QueryTriggers { UseDefault, Ignore, Collide };

// When the two colliders of a contact ask for different modes the one listed
// later wins: Average < Minimum < Multiply < Maximum.
enum class CombineMode { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;

    template <class V>
    void Fields(V& v) {
        v.Field("friction", friction);
        v.Field("bounciness", bounciness);
        v.Field("frictionCombine", frictionCombine);
        v.Field("bounceCombine", bounceCombine);
    }
};

// How the constraint solver settles contacts and joints in each step.
struct SolverSettings {
    // Passes over every contact and joint per step: more settle stacks and
    // chains better, at a cost that grows with them.
    int iterations = 10;
    // Share (0..1) of a contact's position error (its overlap) corrected per step.
    float contactErrorReduction = 0.2f;
    // Share (0..1) of a joint's position error corrected per step.
    float jointErrorReduction = 0.2f;
    // Softness (>= 0) of every constraint: 0 is rigid.
    float constraintForceMixing = 0.0f;
    // Pushes deep contacts apart without adding velocity, so a body pushed out
    // of another does not fly off.
    bool splitImpulse = true;
    // Penetration (metres, <= 0) beyond which a contact is pushed out by split impulse.
    float splitImpulseThreshold = -0.04f;
};

struct PhysicsPose {
    Vector3 position;
    Quaternion rotation;
};

} // namespace engine
