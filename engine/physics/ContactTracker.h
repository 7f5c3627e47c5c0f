#pragma once

#include "engine/physics/ContactPair.h"

#include <cstdint>
#include <vector>

class btDispatcher;

namespace engine {

class PhysicsCollider;
class PhysicsContactListener;

// Turns the contact manifolds of each step into begin / stay / end events by
// comparing the touching collider pairs with those of the step before.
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
    struct Entry {
        Key key;
        uint32_t order = 0;
        PhysicsCollider* a = nullptr;
        PhysicsCollider* b = nullptr;
        ContactPoint point;
    };

    ContactPair MakePair(const Pair& pair, bool withPoints) const;

    std::vector<Entry> entries;
    std::vector<ContactPoint> points;
    std::vector<Pair> previous;
    std::vector<Pair> current;
};

} // namespace engine
