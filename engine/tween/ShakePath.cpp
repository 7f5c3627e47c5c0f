/*
 * Precomputes the offsets of a punch or shake as points and interpolates between them later. All
 * randomness is used up while Shake builds the path, so Evaluate gives the same offset for the
 * same t however often it is called.
 */
#include "engine/tween/ShakePath.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include <cmath>

namespace engine {

namespace {

// Ten per second over 0.5 s gives 5. A negative vibrato or a duration that is not above zero, NaN
// included, counts as 0 and so yields the least count.
int CountFor(int vibrato, float duration, int least) {
    float perDuration = static_cast<float>(vibrato < 0 ? 0 : vibrato) * (duration > 0.0f ? duration : 0.0f);
    // Huge vibrato values would only make the path longer than any frame can show.
    constexpr float kMostPoints = 4096.0f;
    return Mathf::Max(least, static_cast<int>(std::lround(Mathf::Min(perDuration, kMostPoints))));
}

// Draws points in a cube and keeps those inside the unit sphere, since normalising the corners too
// would favour the diagonals. Very short vectors are rejected before the division, and after 32
// misses the up direction stands in.
Vector3 RandomDirection(Random& random) {
    for (int attempt = 0; attempt < 32; ++attempt) {
        Vector3 v{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        float sq = v.SqrMagnitude();
        if (sq > 1e-4f && sq <= 1.0f) return v / std::sqrt(sq);
    }
    return Vector3::Up();
}

} // namespace

ShakePath ShakePath::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
    ShakePath path;
    path.smooth = true;
    const float back = Mathf::Clamp01(elasticity);
    const int swings = 2 * CountFor(vibrato, duration, 1);
    path.points.reserve(static_cast<size_t>(swings) + 2);
    path.points.push_back(Vector3::Zero());
    // With one oscillation the points are zero, +punch, -punch * 0.5 * back, zero. An elasticity
    // of 0 puts the odd points at the start value.
    for (int i = 0; i < swings; ++i) {
        float amplitude = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        path.points.push_back(punch * (i % 2 == 0 ? amplitude : -amplitude * back));
    }
    path.points.push_back(Vector3::Zero());
    return path;
}

ShakePath ShakePath::Shake(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                           Random& random) {
    ShakePath path;
    const float spread = Mathf::Clamp(std::isnan(randomness) ? 0.0f : randomness, 0.0f, 180.0f);
    const int count = CountFor(vibrato, duration, 2);
    path.points.reserve(static_cast<size_t>(count) + 2);
    path.points.push_back(Vector3::Zero());
    Vector3 direction = RandomDirection(random);
    for (int i = 0; i < count; ++i) {
        float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        path.points.push_back(Vector3::Scale(direction, strength) * amplitude);
        // Drawn in its own statement so that it comes before the axis draws; as arguments of one
        // expression their order would not be fixed.
        float turn = random.Range(-spread, spread);
        direction = Quaternion::AngleAxis(turn, RandomDirection(random)) * -direction;
    }
    path.points.push_back(Vector3::Zero());
    return path;
}

Vector3 ShakePath::Evaluate(float t) const {
    if (points.size() < 2) return Vector3::Zero();
    t = Mathf::Clamp01(t);
    const size_t segments = points.size() - 1;
    float x = t * static_cast<float>(segments);
    size_t i = static_cast<size_t>(x);
    // At t = 1 the index equals the segment count; stepping back one keeps i + 1 in range and
    // makes f 1, which returns the last point itself. With 3 segments, t = 0.5 gives x = 1.5, so i
    // = 1 and f = 0.5.
    if (i >= segments) i = segments - 1;
    float f = x - static_cast<float>(i);
    if (smooth) f = (1.0f - std::cos(f * Mathf::PI)) * 0.5f;
    if (f >= 1.0f) return points[i + 1];
    return points[i] * (1.0f - f) + points[i + 1] * f;
}

} // namespace engine
