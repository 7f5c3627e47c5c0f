#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float inT = 0.0f, float outT = 0.0f)
        : time(t), value(v), inTangent(inT), outTangent(outT) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

// Keys sorted by time; Hermite segments between keys using the left key's out
// tangent and the right key's in tangent; before the first and after the last
// key the end values hold (clamped). An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    // Inserts keeping the time order; a key at an existing time replaces it.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    std::vector<Keyframe>& MutableKeys() { return keys; }
    std::size_t Length() const { return keys.size(); }
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys;
};

} // namespace engine
