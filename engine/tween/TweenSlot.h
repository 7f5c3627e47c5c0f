#pragma once

// The pooled record behind one tween or sequence. Only the tween layer's own
// sources include this.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Easing.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlotRef.h"

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace engine {

// Seconds as the tween layer takes them: negative and NaN read as 0.
inline float TweenSeconds(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

// A value moved through a getter/setter pair (or from a fixed start).
template <class T>
struct TweenValueTrack {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T given{};
    T start{};
    T end{};
    bool fixedStart = false;
};

// A punch or shake: the setter gets the start value plus the path's offset.
struct TweenPathTrack {
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 origin;
    ShakePath path;
};

using TweenTrack = std::variant<std::monostate, TweenValueTrack<float>, TweenValueTrack<int>,
                                TweenValueTrack<Vector2>, TweenValueTrack<Vector3>, TweenValueTrack<Vector4>,
                                TweenValueTrack<Color>, TweenValueTrack<Quaternion>, TweenPathTrack>;

// One step of a sequence: a tween of its own or a callback, at a time.
struct SequenceStep {
    double start = 0.0;
    double span = 0.0;
    uint32_t order = 0;
    bool isCallback = false;
    TweenSlotRef child;
    std::function<void()> callback;
    // Where the child was last put, in step time; below 0 when not yet.
    double lastPosition = -1.0;
};

enum class TweenSlotState : uint8_t { Free, Live, Dying };

struct TweenSlot {
    static constexpr uint32_t kNoParent = 0xFFFFFFFFu;

    // What an update reads comes first, so a running tween touches few cache lines.
    uint32_t generation = 1;
    TweenSlotState state = TweenSlotState::Free;
    bool isSequence = false;
    bool playing = true;
    bool unscaled = false;
    uint32_t parent = kNoParent;
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool useCurve = false;
    bool relative = false;
    bool from = false;
    bool autoKill = true;
    bool started = false;
    bool completed = false;
    // Bumped by every seek, so a seek notices that a callback seeked again.
    uint32_t epoch = 0;
    // Seconds since the first update, delay included.
    double elapsed = 0.0;
    // Position after the delay, across loops, last applied.
    double position = 0.0;
    int64_t loopsDone = 0;
    const void* target = nullptr;

    std::function<bool()> isAlive;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    TweenTrack track;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    AnimationCurve curve;

    // Sequence.
    std::vector<SequenceStep> steps;
    double sequenceDuration = 0.0;
    double lastStepStart = 0.0;
    uint32_t nextOrder = 0;
    int64_t passIndex = 0;
    double passPosition = 0.0;
    // Callbacks at the very start of a pass fire once it is entered.
    bool atPassStart = false;
};

} // namespace engine
