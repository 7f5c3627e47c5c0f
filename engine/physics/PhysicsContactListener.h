#pragma once

#include "engine/physics/ContactPair.h"

namespace engine {

// Receives the contacts of each world step right after it, pairs in ascending
// order of (collider A id, collider B id). A pair begins in the first step its
// colliders touch, stays in each following step they still touch (asleep
// included) and ends in the first step they no longer do. A collider that is
// disabled or destroyed leaves its pairs silently.
class PhysicsContactListener {
public:
    virtual ~PhysicsContactListener() = default;

    virtual void OnCollisionBegin(const ContactPair&) {}
    virtual void OnCollisionStay(const ContactPair&) {}
    virtual void OnCollisionEnd(const ContactPair&) {}
    virtual void OnTriggerBegin(const ContactPair&) {}
    virtual void OnTriggerStay(const ContactPair&) {}
    virtual void OnTriggerEnd(const ContactPair&) {}
};

} // namespace engine
