#pragma once

#include "engine/tween/Easing.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class AnimationCurve;
class Object;
class TweenManager;
struct TweenSlot;
template <class T>
class Ref;

// How a looping tween starts its next loop: from the start again, or by
// running back the way it came.
enum class LoopType { Restart, Yoyo };

// A handle to a tween or sequence of a TweenManager. A small value: copy it
// freely. It reads inactive once the tween is killed (or completed with
// auto-kill on, the default), and stays safe to use after that, even after
// its manager is gone: every call on an inactive handle does nothing.
//
// Defaults: ease OutQuad, one loop, no delay, scaled time, auto-kill on.
// Start values are read from the getter when the tween starts, after its
// delay, on its first update.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Active, not paused and not complete (a tween waiting out its delay plays).
    // A tween inside a sequence plays while the sequence does and it is not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, across loops.
    float Elapsed() const;
    // Seconds of one loop (of a sequence: its steps); +infinity for a sequence
    // holding an endless step.
    float Duration() const;

    // Sequences ignore their own ease.
    Tween& SetEase(Ease ease);
    // Evaluated over 0..1 on its time axis.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops < 0: endless; 0 reads as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time keeps running while the time scale is 0. A tween inside a
    // sequence follows the sequence's time.
    Tween& SetUnscaledTime(bool unscaled = true);
    // The end value is an offset from the start value (a rotation applied
    // after the start rotation).
    Tween& SetRelative(bool relative = true);
    // Runs from the given value to the value the getter reads at the start.
    Tween& From();
    // When off, a completed tween stays active (at its end) until killed.
    Tween& SetAutoKill(bool autoKill);

    // The key that TweenManager::KillTarget matches; ignored when null.
    Tween& SetTarget(const void* key);
    // isAlive says whether the target still exists. Once it returns false the
    // tween is killed quietly: no setter call and no callback, kill included.
    Tween& SetTarget(const void* key, std::function<bool()> isAlive);
    // Any handle that reads false once its object is destroyed and whose Get()
    // gives the object (such as the object model's Ref): key and liveness at once.
    template <class Handle>
        requires(!std::is_pointer_v<Handle>) && requires(const Handle& h) {
            { h.Get() } -> std::convertible_to<const void*>;
            static_cast<bool>(h);
        }
    Tween& SetTarget(const Handle& handle) {
        return SetTarget(static_cast<const void*>(handle.Get()), [handle] { return static_cast<bool>(handle); });
    }
    // An object or component: the key is the object itself (as an Object, so
    // Tweens::Kill(component) finds it whatever type the reference names), and
    // the tween dies quietly once the object is destroyed.
    template <class T>
    Tween& SetTarget(const Ref<T>& ref) {
        const Object* object = ref.Get();
        return SetTarget(static_cast<const void*>(object), [ref] { return static_cast<bool>(ref); });
    }

    // Once, when the last loop ends (every loop for a tween inside a sequence
    // that loops).
    Tween& OnComplete(std::function<void()> callback);
    // When the tween goes away for any reason but a dead target: killed,
    // completed with auto-kill, or killed with its sequence.
    Tween& OnKill(std::function<void()> callback);
    // After every update that moved it.
    Tween& OnUpdate(std::function<void()> callback);
    // At the end of every loop, the last included.
    Tween& OnStepComplete(std::function<void()> callback);

    void Pause();
    // Resumes a paused tween.
    void Play();
    // Jumps to the end (an endless tween: the end of its current loop), runs
    // the complete callback, then goes away unless auto-kill is off.
    void Complete();
    // Without complete the value stays where it is and the complete callback
    // does not run; with it, Complete first. The kill callback runs either way.
    void Kill(bool complete = false);

    // Forgets the tween (the tween itself runs on).
    void Reset() { *this = Tween(); }

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    Tween(uint32_t manager, uint32_t index, uint32_t generation)
        : managerSerial(manager), slotIndex(index), slotGeneration(generation) {}

    // The tween's record, or null once it is gone; OwnSlot also refuses (with
    // a warning) a tween inside a sequence.
    TweenSlot* Slot() const;
    TweenSlot* OwnSlot() const;

    uint32_t managerSerial = 0;
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
};

} // namespace engine
