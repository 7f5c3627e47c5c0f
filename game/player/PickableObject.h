#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// An object the player can hold: cargo to carry, throw or let a cargo bed
// take, and the winch hooks. Held, it is kinematic, sits at the hold point at
// its in-hand size and all its colliders are triggers; free, it is dynamic at
// its own size with its colliders as authored.
class PickableObject : public engine::Component {
public:
    // The cargo bed's shake of this object while it lies in a bed, and the
    // strength it was made with (0: none yet).
    engine::Tween trunkShakeTween;
    float trunkShakeIntensity = 0.0f;
    engine::Ref<engine::Rigidbody> rb;
    std::vector<engine::Ref<engine::Collider>> allColliders;
    std::vector<bool> originalIsTriggerStates;
    bool isHeld = false;
    // Local scale while held; authored (zero hides the object in the hand).
    engine::Vector3 sizeInHands;
    engine::Vector3 ogSize;
    engine::Ref<engine::Collider> Collider;

    engine::Event<PickableObject*> OnPickedUp;
    engine::Event<PickableObject*> OnThrown;

    template <class V>
    void Fields(V& v) {
        v.Field("sizeInHands", sizeInHands);
        v.Field("Collider", Collider);
    }

    void Awake() override;

    // Held mode at the hold point. OnPickedUp runs first (a cargo bed frees
    // its slot there).
    void PickUp(engine::Transform* holdPoint);
    // Free mode with an impulse (a velocity change of force / mass).
    void Throw(engine::Vector3 force);
    // Every collider a trigger (inHands) or back to its authored flag.
    void SetHeldColliderMode(bool inHands);
    // Fixed to a point without being held.
    void Attach(engine::Transform* attachPoint);
    // Free mode without an impulse.
    void Detach();

    // The first collider of the object and its children (the one a cargo bed
    // turns into a trigger), or none.
    engine::Collider* FirstCollider() const;

private:
    void CacheColliders();
};

} // namespace game
