#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Spins a wheel-like visual about its own x axis by the distance a body
// travels: rotationSpeed degrees per metre, every fixed step.
class RigidbodyRotator : public engine::Component {
public:
    // Take the nearest body on the object or its parents at start.
    bool autoFindRigidbody = false;
    engine::Ref<engine::Rigidbody> targetRigidbody;
    engine::Ref<engine::Transform> objectToRotate;
    float rotationSpeed = 1.0f;

    void SetRigidbody(engine::Rigidbody* body) { targetRigidbody = body; }
    void SetObjectRotate(engine::GameObject* object) { objectToRotate = object ? &object->GetTransform() : nullptr; }
    void SetSpeed(float speed) { rotationSpeed = speed; }

    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v.Field("autoFindRigidbody", autoFindRigidbody);
        v.Field("targetRigidbody", targetRigidbody);
        v.Field("objectToRotate", objectToRotate);
        v.Field("rotationSpeed", rotationSpeed);
    }
};

} // namespace game
