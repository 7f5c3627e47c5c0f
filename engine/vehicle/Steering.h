#pragma once

namespace engine::vehicle {

// The steering wheel: the angle follows the input (-1 left .. 1 right) at no
// more than maxSteeringSpeed. Each wheel turns by the angle times its steer
// multiplier; ackermann (0..1) turns the inner wheel further so that the
// wheels roll about one centre.
//
// An articulated frame is steered by its wheels: the front axle by +1 and the
// rear by -1 turn about the same point a centre joint would.
class Steering {
public:
    float maxSteerAngle = 35.0f;     // degrees
    float maxSteeringSpeed = 120.0f; // degrees per second
    float ackermann = 1.0f;
    // Share of the lock left at speedReductionSpeed (m/s) and above; 1 = none.
    float highSpeedFactor = 1.0f;
    float speedReductionSpeed = 30.0f;

    float Angle() const { return angle; }
    void SetAngle(float degrees) { angle = degrees; }
    void Update(float dt, float input, float speed);

    template <class V>
    void Fields(V& v) {
        v.Field("maxSteerAngle", maxSteerAngle);
        v.Field("maxSteeringSpeed", maxSteeringSpeed);
        v.Field("ackermann", ackermann);
        v.Field("highSpeedFactor", highSpeedFactor);
        v.Field("speedReductionSpeed", speedReductionSpeed);
    }

private:
    float angle = 0.0f;
};

} // namespace engine::vehicle
