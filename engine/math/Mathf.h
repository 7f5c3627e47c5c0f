#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers. Angles are degrees unless a name says otherwise.
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Abs(float v) { return std::fabs(v); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Sqrt(float v) { return std::sqrt(v); }

// Not-a-number clamps to lo: a NaN that got through a clamp would reach
// indexes, volumes and sample buffers.
inline float Clamp(float v, float lo, float hi) { return v >= lo ? (v > hi ? hi : v) : lo; }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// 0 when a == b.
float InverseLerp(float a, float b, float value);

// t - floor(t / length) * length, in [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);

// Critically damped spring toward target: omega = 2 / smoothTime, the
// 1 / (1 + x + 0.48x^2 + 0.235x^3) approximation, maxSpeed limiting the change,
// and a guard that stops at the target instead of overshooting it.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime);
// The spring's decay over deltaTime, that approximation of exp(-omega * deltaTime);
// the vector forms of SmoothDamp share it.
float SmoothDampDecay(float omega, float deltaTime);

// Nearest integer with halves to the even neighbour.
int RoundToInt(float v);
float Round(float v);
int FloorToInt(float v);
int CeilToInt(float v);

} // namespace Mathf
} // namespace engine
