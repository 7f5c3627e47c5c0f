/*
 * Moves an object between held, attached and free by changing its parent, its rigidbody mode and
 * its scale; PickUp and Throw also switch its colliders. Awake must run first, because it records
 * the authored scale and trigger flags that the other methods restore. PickUp and Throw raise
 * their event before they change anything, so listeners still find the object in its previous
 * state.
 */
#include "game/player/PickableObject.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

void PickableObject::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    ogSize = GetTransform().LocalScale();
    CacheColliders();
}

void PickableObject::CacheColliders() {
    allColliders.clear();
    originalIsTriggerStates.clear();
    for (engine::Collider* c : GetGameObject().GetComponentsInChildren<engine::Collider>(true)) {
        // Both lists grow together, because SetHeldColliderMode pairs a collider with its authored
        // flag by index.
        allColliders.emplace_back(c);
        originalIsTriggerStates.push_back(c->IsTrigger());
    }
}

engine::Collider* PickableObject::FirstCollider() const {
    for (const engine::Ref<engine::Collider>& c : allColliders)
        if (c) return c.Get();
    return GetGameObject().GetComponentInChildren<engine::Collider>(true);
}

void PickableObject::SetHeldColliderMode(bool inHands) {
    // Colliders added after the cache was made are not switched unless the
    // two lists fall out of step.
    if (allColliders.empty() || originalIsTriggerStates.empty() || allColliders.size() != originalIsTriggerStates.size())
        CacheColliders();
    // A collider authored as a trigger stays one after release. A reference that has become null
    // is skipped but keeps its slot, so the later indices still match.
    for (size_t i = 0; i < allColliders.size(); ++i)
        if (engine::Collider* c = allColliders[i].Get()) c->SetTrigger(inHands || originalIsTriggerStates[i]);
}

void PickableObject::PickUp(engine::Transform* holdPoint) {
    OnPickedUp.Invoke(this);
    if (rb) {
        rb->SetKinematic(true);
        rb->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
    engine::Transform& t = GetTransform();
    t.SetParent(holdPoint, true);
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    isHeld = true;
    t.SetLocalScale(sizeInHands);
    SetHeldColliderMode(true);
}

void PickableObject::Throw(engine::Vector3 force) {
    OnThrown.Invoke(this);
    engine::Transform& t = GetTransform();
    t.SetParent(nullptr, true);
    if (rb) {
        // The body has to be dynamic before the impulse below, since a kinematic body does not
        // respond to forces.
        rb->SetKinematic(false);
        rb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        rb->AddForce(force, engine::ForceMode::Impulse);
    }
    isHeld = false;
    t.SetLocalScale(ogSize);
    SetHeldColliderMode(false);
}

void PickableObject::Attach(engine::Transform* attachPoint) {
    if (rb) {
        rb->SetKinematic(true);
        rb->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
    engine::Transform& t = GetTransform();
    t.SetParent(attachPoint, true);
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    // An object attached straight from the hand would otherwise keep its in-hand size.
    t.SetLocalScale(ogSize);
    isHeld = false;
}

void PickableObject::Detach() {
    engine::Transform& t = GetTransform();
    t.SetParent(nullptr, true);
    if (rb) {
        rb->SetKinematic(false);
        rb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    }
    isHeld = false;
    t.SetLocalScale(ogSize);
}

} // namespace game
