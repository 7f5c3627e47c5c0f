#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlotRef.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

struct TweenPathTrack;
struct TweenSlot;

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color> ||
                     std::same_as<T, Quaternion>;

// Owns and advances every tween of one runtime, on the main thread only.
// Update runs once a frame, in the tween step of the frame; each tween takes
// the scaled or the unscaled delta. Tweens update in creation order; one
// created during an update (from a callback) first moves on the next update.
// Callbacks may start, kill and complete any tween, their own included.
//
// Tweens live in a pool and are reused, so running tweens cost no heap
// allocation per frame (a callback or getter with a large capture allocates
// once, when it is set).
class TweenManager {
public:
    TweenManager();
    // Drops every tween without calling anything.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Negative or non-finite deltas count as 0.
    void Update(float scaledDelta, float unscaledDelta);

    // Floats, vectors and colours blend linearly per component, integers round
    // to the nearest, rotations take the shortest arc (slerp). A duration of 0
    // (or less) completes on the first update.
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T endValue, float duration);
    // A plain value from start to end, without a getter.
    template <TweenValue T>
    Tween FromTo(T startValue, T endValue, float duration, std::type_identity_t<std::function<void(T)>> setter);

    // Position, scale or rotation as Euler angles: see ShakePath for the motion.
    // Both default to a linear ease over the whole path and end on the start value.
    Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                float duration, int vibrato = 10, float elasticity = 1.0f);
    Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // Runs the callback after the given seconds; it is the complete callback,
    // so a later OnComplete replaces it.
    Tween DelayedCall(float seconds, std::function<void()> callback);
    Sequence CreateSequence();

    // Kills every tween and sequence whose target is the key (tweens inside a
    // sequence go with their sequence, not on their own). Returns how many.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens and sequences that are not inside a sequence.
    int ActiveCount() const;

    // The source of the shakes' directions; the same seed gives the same shakes.
    void SeedRandom(uint64_t seed) { random.Seed(seed); }

private:
    friend class Tween;
    friend class Sequence;
    class CallScope;
    enum class StepPlace { End, WithPrevious, At };

    static TweenManager* Find(uint32_t serial);
    TweenSlot* Resolve(TweenSlotRef ref) const;
    TweenSlot& At(uint32_t index) const;
    TweenSlotRef Allocate(bool isSequence);
    // A punch or shake without its path yet: linear, with getter and setter.
    TweenPathTrack& AllocatePath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 float duration, TweenSlotRef& ref);
    Tween HandleOf(TweenSlotRef ref) const;
    // The sequence holding a tween (itself when it is not inside one).
    TweenSlot* Root(TweenSlot& slot) const;

    void Advance(TweenSlotRef ref, float delta);
    // False when the tween went away (or was seeked again) during the seek.
    bool SeekTween(TweenSlotRef ref, double position);
    bool SeekSequence(TweenSlotRef ref, double position, bool toFiniteEnd);
    bool SeekPass(TweenSlotRef ref, uint32_t epoch, double from, double to, bool forward);
    bool SeekStep(TweenSlotRef ref, uint32_t epoch, double from, double to, bool forward);
    bool Rewind(TweenSlotRef ref, uint32_t epoch);
    bool CheckAlive(TweenSlotRef ref);
    // Runs one of the tween's callbacks; false when the tween went away or was
    // seeked again meanwhile.
    bool RunCallback(TweenSlotRef ref, uint32_t epoch, std::function<void()> TweenSlot::*callback);
    void CompleteSlot(TweenSlotRef ref);
    void KillSlot(TweenSlotRef ref, bool runCallbacks);
    // The public Kill and Complete of a handle.
    void KillByHandle(TweenSlotRef ref, bool complete);
    void CompleteByHandle(TweenSlotRef ref);
    void Release(uint32_t index);

    TweenSlot* EditableSequence(TweenSlotRef ref);
    void AddTweenStep(TweenSlotRef sequence, const Tween& tween, StepPlace place, float atTime);
    void AddCallbackStep(TweenSlotRef sequence, std::function<void()> callback, StepPlace place, float atTime);
    void AddInterval(TweenSlotRef sequence, float seconds);

    uint32_t serial;
    static constexpr uint32_t kBlockSize = 256;
    std::vector<std::unique_ptr<TweenSlot[]>> blocks;
    uint32_t slotCount = 0;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> dyingSlots;
    // Tweens that update on their own, in creation order; stale entries are
    // dropped after each update.
    std::vector<TweenSlotRef> running;
    std::vector<TweenSlotRef> snapshot;
    int callDepth = 0;
    bool updating = false;
    Random random;
};

} // namespace engine
