#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// A winch attachment point on a car, listed in CarView.craneViews. The winch
// shows the hook and moves it with the rope's end. The tuning floats are
// authored with the car and kept for the content; the winch takes its own.
class CarCraneView : public engine::Component {
public:
    // The hook (a pickable object) and the rope visual of this point.
    engine::Ref<engine::GameObject> crane;
    engine::Ref<engine::GameObject> rope;
    bool active = false;
    float pullSpeed = 2.0f;
    float minRopeLength = 2.0f;
    float pullStrength = 1000.0f;
    float damping = 5.0f;
    float maxForce = 0.0f;
    float rotationStrength = 1.0f;
    float rotationDamping = 1.0f;
    float ropeLength = 0.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("crane", crane);
        v.Field("rope", rope);
        v.Field("active", active);
        v.Field("pullSpeed", pullSpeed);
        v.Field("minRopeLength", minRopeLength);
        v.Field("pullStrength", pullStrength);
        v.Field("damping", damping);
        v.Field("maxForce", maxForce);
        v.Field("rotationStrength", rotationStrength);
        v.Field("rotationDamping", rotationDamping);
        v.Field("ropeLength", ropeLength);
    }
};

} // namespace game
