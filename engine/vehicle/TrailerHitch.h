#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Rigidbody;
}

namespace engine::vehicle {

// A tow ball on the car (hitchPoint, in the car object's frame) and the
// trailer it may take (trailer, with its coupling at trailerPoint in the
// trailer object's frame). In range when the two points are within
// attachRange; attached, a ball joint holds them together: every fixed step
// an impulse pair takes out their relative velocity and a share of their gap.
class TrailerHitch : public Component {
public:
    Vector3 hitchPoint;
    Ref<Rigidbody> trailer;
    Vector3 trailerPoint;
    float attachRange = 1.0f;
    // Share of the gap closed in one step.
    float positionCorrection = 0.3f;
    // Fastest the gap is closed, m/s (0: no limit), so a coupling taken at the
    // edge of a long attachRange draws the trailer in rather than snapping it.
    float maxCorrectionSpeed = 0.0f;

    bool IsInRange() const;
    bool IsAttached() const { return attached && trailer; }
    // Attaches when in range; returns whether it is attached.
    bool Attach();
    void Detach() { attached = false; }
    void Toggle();
    Rigidbody* AttachedTrailer() const { return IsAttached() ? trailer.Get() : nullptr; }

    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v.Field("hitchPoint", hitchPoint);
        v.Field("trailer", trailer);
        v.Field("trailerPoint", trailerPoint);
        v.Field("attachRange", attachRange);
        v.Field("maxCorrectionSpeed", maxCorrectionSpeed);
    }

private:
    Vector3 HitchWorld() const;
    Vector3 TrailerWorld() const;
    bool attached = false;
};

} // namespace engine::vehicle
