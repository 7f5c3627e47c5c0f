#pragma once

#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace engine {

// A tween made of steps on one time line. Steps are added before the sequence
// first updates; a tween added becomes the sequence's own (its delay and loops
// are fixed from then on, killing the sequence kills it, and it cannot be
// paused, completed or killed on its own). A step's length is its delay plus
// its loops; an endless step makes the sequence endless.
//
// On a time line position, callbacks and tweens run in time order, the ones
// added first first at equal times. Start values of a step are read when the
// sequence first reaches it; a restarting loop puts every started step back
// to its start value.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end.
    Sequence& Append(const Tween& tween);
    // Together with the previous Append or Insert (at its start).
    Sequence& Join(const Tween& tween);
    // At a time from the sequence's start.
    Sequence& Insert(float atTime, const Tween& tween);
    // A pause at the current end.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(uint32_t manager, uint32_t index, uint32_t generation) : Tween(manager, index, generation) {}
};

} // namespace engine
