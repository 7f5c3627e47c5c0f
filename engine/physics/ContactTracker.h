#pragma once

#include "engine/physics/ContactPair.h"

#include <cstdint>
#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace engine {

class PhysicsCollider;
class PhysicsContactListener;

// Turns the contact manifolds of each step into begin / stay / end events by
// comparing the touching collider pairs with those of the step before.
//
// Pairs are read per manifold. A manifold whose two objects slept through the
// step is not read again: Bullet left it as it was, so its pair is carried
// forward from the step before (and keeps being reported as staying). While
// the manifolds and their pairs stay the same, the order of the step before is
// kept and nothing is sorted.
class ContactTracker {
public:
    // Reads the pairs touching after a step.
    void Collect(btDispatcher& dispatcher);
    // Reports against the previous step's pairs (listener may be null), then
    // keeps this step's pairs for the next comparison.
    void Dispatch(PhysicsContactListener* listener);
    // Drops a collider's pairs without reporting them.
    void Forget(const PhysicsCollider* collider);

private:
    struct Key {
        uint32_t a = 0;
        uint32_t b = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key;
        PhysicsCollider* a = nullptr;
        PhysicsCollider* b = nullptr;
        uint32_t first = 0;
        uint32_t count = 0;
        Vector3 impulse;
    };
    // What one manifold (by its index in the dispatcher) held after a step.
    struct Record {
        const btPersistentManifold* manifold = nullptr;
        Pair pair;          // count 0: nothing touching
        bool asleep = false; // both objects asleep after the step
    };
    struct Entry {
        Key key;
        uint32_t order = 0;
        PhysicsCollider* a = nullptr;
        PhysicsCollider* b = nullptr;
        ContactPoint point;
    };

    // One manifold point as a contact of two of our colliders (ordered by id);
    // false when it is not one.
    static bool ReadPoint(const btPersistentManifold& manifold, int index, Key& key, PhysicsCollider*& a,
                          PhysicsCollider*& b, ContactPoint& point);
    // Reads one manifold's touching points into the record; false when they
    // belong to more than one pair of colliders.
    bool Read(const btPersistentManifold& manifold, Record& record);
    // Point by point, for steps where a manifold holds several pairs or a pair
    // spans several manifolds.
    void CollectByPoint(btDispatcher& dispatcher);
    ContactPair MakePair(const Pair& pair, bool withPoints) const;

    std::vector<Record> records;
    std::vector<Record> previousRecords;
    std::vector<uint32_t> order; // indices of the touching records, by key
    std::vector<Entry> entries;
    std::vector<ContactPoint> points;
    std::vector<ContactPoint> previousPoints;
    std::vector<Pair> previous;
    std::vector<Pair> current;
};

} // namespace engine
