/*
 * Holds a trailer's coupling point to the car's hitch point with impulses, solved once per fixed
 * step while attached. Range matters just when attaching; afterwards the joint pulls however wide
 * the gap is. The solve runs on copies of both bodies' states, and the impulses gathered there go
 * to the real bodies at the end.
 */
#include "engine/vehicle/TrailerHitch.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"

#include <algorithm>

namespace engine::vehicle {

Vector3 TrailerHitch::HitchWorld() const { return GetTransform().TransformPoint(hitchPoint); }
Vector3 TrailerHitch::TrailerWorld() const {
    return trailer ? trailer->GetTransform().TransformPoint(trailerPoint) : Vector3::Zero();
}

bool TrailerHitch::IsInRange() const {
    return trailer && Vector3::Distance(HitchWorld(), TrailerWorld()) <= attachRange;
}

bool TrailerHitch::Attach() {
    // Being out of range does not undo an attachment that already exists.
    if (IsInRange()) attached = true;
    return IsAttached();
}

void TrailerHitch::Toggle() {
    if (IsAttached()) Detach();
    else Attach();
}

void TrailerHitch::FixedUpdate() {
    if (!IsAttached()) return;
    Rigidbody* car = GetGameObject().GetComponent<Rigidbody>();
    // The hitch may sit on a child object of the car, with the body further up.
    if (car == nullptr) car = GetGameObject().GetComponentInParent<Rigidbody>(false);
    Rigidbody* other = trailer.Get();
    if (car == nullptr || other == nullptr || car == other) return;
    const float dt = Time::FixedDeltaTime();
    if (!(dt > 0.0f)) return;
    ChassisState a = VehicleController::StateOf(*car);
    ChassisState b = VehicleController::StateOf(*other);
    const Vector3 pa = HitchWorld();
    const Vector3 pb = TrailerWorld();
    const Vector3 gap = pb - pa;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    // A few passes over the three axes: the bodies' rotations couple them.
    for (int pass = 0; pass < 4; ++pass) {
        for (const Vector3& d : axes) {
            // The summed inverse mass at the two points along this axis. It is zero when neither
            // body can move, and the skip avoids dividing by it.
            const float k = a.InverseMassAt(pa, d) + b.InverseMassAt(pb, d);
            if (k <= 1e-9f) continue;
            const float rel = Vector3::Dot(b.PointVelocity(pb) - a.PointVelocity(pa), d);
            // A 0.1 m gap with a share of 0.3 and a 0.02 s step asks for a closing speed of 1.5
            // m/s.
            float correction = positionCorrection * Vector3::Dot(gap, d) / dt;
            if (maxCorrectionSpeed > 0.0f) correction = Mathf::Clamp(correction, -maxCorrectionSpeed, maxCorrectionSpeed);
            const float target = rel + correction;
            // The impulse leaves the points with a relative velocity of minus the correction,
            // which shrinks the gap. Equal and opposite impulses keep the pair's total momentum
            // unchanged.
            const float j = target / k;
            a.ApplyImpulse(pa, d * j);
            b.ApplyImpulse(pb, d * -j);
        }
    }
    car->AddForce(a.impulse, ForceMode::Impulse);
    car->AddTorque(a.angularImpulse, ForceMode::Impulse);
    other->AddForce(b.impulse, ForceMode::Impulse);
    other->AddTorque(b.angularImpulse, ForceMode::Impulse);
}

} // namespace engine::vehicle
