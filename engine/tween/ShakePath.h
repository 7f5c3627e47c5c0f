#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Random;

// The offsets a punch or a shake adds to its start value: a path of points
// from zero back to zero, crossed at equal time steps. Evaluate(0) and
// Evaluate(1) are exactly zero, so a punch or shake ends where it began.
class ShakePath {
public:
    ShakePath() = default;

    // Swings toward +punch and back past the start (by elasticity, 0..1),
    // the swings shrinking linearly to nothing. vibrato: full oscillations per
    // second of duration, at least one in all. Swings ease in and out.
    static ShakePath Punch(Vector3 punch, float duration, int vibrato, float elasticity);
    // Jumps between points in random directions scaled per axis by strength:
    // each direction is the reverse of the previous one turned by up to
    // randomness degrees (0..180). vibrato: points per second of duration, at
    // least two; with fadeOut the jumps shrink linearly over the path.
    static ShakePath Shake(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                           Random& random);

    // t is clamped to 0..1.
    Vector3 Evaluate(float t) const;
    const std::vector<Vector3>& Points() const { return points; }

private:
    std::vector<Vector3> points;
    bool smooth = false;
};

} // namespace engine
