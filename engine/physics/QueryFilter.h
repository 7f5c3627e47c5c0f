#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

class Collider;
class PhysicsBody;
class PhysicsCollider;
class Rigidbody;

// Which colliders a query of a PhysicsWorld may report. A collider is a
// candidate when its layer is in the mask, it is solid or triggers are
// reported, it does not belong to ignoreBody and is not among ignoreColliders;
// then accept, when set, has the last word (true keeps it). accept is called
// once per candidate whose bounds the query reaches, before the exact test,
// and must not change the world.
//
// A wheel's cast from inside its own chassis ignores the chassis body:
//   PhysicsQueryFilter filter;
//   filter.ignoreBody = chassis;
//   world.SphereCast(hub, 0.4f, down, hit, travel, filter);
struct PhysicsQueryFilter {
    uint32_t layerMask = AllLayers;
    QueryTriggers triggers = QueryTriggers::UseDefault;
    const PhysicsBody* ignoreBody = nullptr;           // every collider attached to it
    std::span<const PhysicsCollider* const> ignoreColliders;
    std::function<bool(const PhysicsCollider&)> accept;
};

// The same for the Physics facade, in components: ignoreBody stands for every
// collider attached to that Rigidbody.
struct QueryFilter {
    uint32_t layerMask = AllLayers;
    QueryTriggers triggers = QueryTriggers::UseDefault;
    const Rigidbody* ignoreBody = nullptr;
    std::span<const Collider* const> ignoreColliders;
    std::function<bool(const Collider&)> accept;
};

} // namespace engine
