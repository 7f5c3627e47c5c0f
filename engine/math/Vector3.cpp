/*
 * Computes angles between directions and spring-like motion towards a target; SignedAngle only
 * puts a sign on the result of Angle, and SmoothDamp keeps its state between calls in the caller's
 * currentVelocity.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

namespace engine {

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1 or -1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float unsignedAngle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float ex = Mathf::SmoothDampDecay(omega, deltaTime);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = ClampMagnitude(change, maxChange);
    // Pulls the target to within maxChange of current: with smoothTime 0.5 and maxSpeed 10, a gap
    // of 20 is treated as 5.
    target = current - change;
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * ex;
    Vector3 output = target + (change + temp) * ex;
    // Never pass the target: stop on it.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // The output already equals the target here, so the velocity becomes zero.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : Vector3{};
    }
    return output;
}

} // namespace engine
