#pragma once

#include "engine/physics/ContactPair.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/QueryShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/FrameSystem.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Clock;
class Collider;
class PhysicsBody;
class PhysicsCollider;
class PhysicsWorld;
class Rigidbody;
class AssetStore;

// The physics of a runtime: the world of the Rigidbody and Collider
// components, stepped once in every fixed step of the frame. The runtime makes
// it; game code uses the components and the Physics facade.
//
// Each fixed step, after the FixedUpdate callbacks: bodies and colliders whose
// transforms moved are brought in line (a moved dynamic body is teleported, a
// kinematic one driven there), the world steps once with the forces added
// since the last step, dynamic bodies write their poses to their transforms
// (parents before children), and then the contact and trigger callbacks of the
// step run, pair by pair (in the order the colliders were made), the side of
// the older collider first.
class PhysicsSystem : public FrameSystem, private PhysicsContactListener {
public:
    // The clock tells how far the frame is past the last fixed step.
    PhysicsSystem(AssetStore& assets, const Clock& clock);
    ~PhysicsSystem() override;

    PhysicsWorld& World() { return *world; }
    // The runtime's clock (frame count and deltas for movers).
    const Clock& GetClock() const { return *clock; }

    void OnFixedStep() override;
    // Interpolated bodies show, from the end of the frame's fixed steps to the
    // start of the next frame, their pose between their last two steps; the
    // next frame starts with their simulated poses back. A transform moved
    // from code meanwhile keeps the move (the body is teleported there).
    void OnFrameBegin() override;
    void OnFixedStepsDone() override;
    // See Physics::SyncTransforms.
    void SyncTransforms();

    // The component-level form of a world hit.
    static PhysicsHit ToHit(const RaycastHit& hit);
    // The world-level form of a component filter; it refers to filter, which
    // must outlive it.
    static PhysicsQueryFilter ToWorldFilter(const QueryFilter& filter);
    int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, const QueryFilter& filter);
    int ComputePenetrations(const QueryShape& shape, Vector3 position, Quaternion rotation,
                            std::span<ColliderPenetration> results, const QueryFilter& filter);

    // Called by the components.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Builds the collider's shape again (settings or scale changed).
    void Rebuild(Collider& collider);
    // Their transforms moved or their layers changed: looked at in the next sync.
    void Moved(Rigidbody& body);
    void Moved(Collider& collider);

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    // A contact of the step, kept until the poses are written back.
    struct Event {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Collider* a = nullptr;
        Collider* b = nullptr;
        uint32_t idA = 0; // simulated collider ids: the event is dropped once they change
        uint32_t idB = 0;
        uint32_t firstPoint = 0;
        uint32_t pointCount = 0;
        Vector3 impulse;
        Vector3 relativeVelocity;
    };

    void OnCollisionBegin(const ContactPair& pair) override { Record(Phase::Enter, false, pair); }
    void OnCollisionStay(const ContactPair& pair) override { Record(Phase::Stay, false, pair); }
    void OnCollisionEnd(const ContactPair& pair) override { Record(Phase::Exit, false, pair); }
    void OnTriggerBegin(const ContactPair& pair) override { Record(Phase::Enter, true, pair); }
    void OnTriggerStay(const ContactPair& pair) override { Record(Phase::Stay, true, pair); }
    void OnTriggerEnd(const ContactPair& pair) override { Record(Phase::Exit, true, pair); }
    void Record(Phase phase, bool trigger, const ContactPair& pair);

    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    // Creates the collider's simulated shape and places it.
    void Build(Collider& collider);
    // Attaches the collider to its nearest simulated Rigidbody (or none) at its current pose.
    void Place(Collider& collider);
    // Every collider in the body's subtree finds its body again.
    void ReattachBelow(Rigidbody& body);
    void WriteBack();
    void Dispatch();
    void Deliver(const Event& event, bool sideA);
    bool StillLive(const Event& event) const;

    // A body whose transform shows an interpolated pose.
    struct Shown {
        Rigidbody* body = nullptr;
        uint32_t change = 0; // its transform's change count once shown
        bool keep = false;   // moved from code since: not put back
    };
    void CollectInterpolated();
    void RestoreInterpolated();
    void ShowInterpolated();
    // Its transform and its colliders' are in line with the body.
    static void InLine(Rigidbody& body);

    const Clock* clock;
    std::unique_ptr<PhysicsWorld> world;
    std::vector<Rigidbody*> bodies;    // in the simulation
    std::vector<Collider*> colliders;  // in the simulation
    // Moved since the last sync (null where one left meanwhile): the sync
    // costs what moved, not what is loaded.
    std::vector<Rigidbody*> movedBodies;
    std::vector<Collider*> movedColliders;

    std::vector<Event> events;
    std::vector<ContactPoint> eventPoints;
    std::vector<ContactPoint> flippedPoints;
    std::vector<std::pair<int, Rigidbody*>> moved;
    std::vector<PhysicsCollider*> overlapScratch;
    std::vector<Shown> interpolated; // moved in the last step, parents first
    bool showing = false;
    std::vector<Penetration> penetrationScratch;
};

} // namespace engine
