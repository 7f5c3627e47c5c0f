/*
 * Forwards each building step to the TweenManager found by serial, naming the sequence by slot
 * index and generation. The Sequence object itself stores no steps. When no manager is found the
 * call does nothing, yet it still returns the sequence, so a chain of calls runs on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

#include <utility>

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (TweenManager* manager = TweenManager::Find(managerSerial))
        manager->AddTweenStep({slotIndex, slotGeneration}, tween, TweenManager::StepPlace::End, 0.0f);
    return *this;
}

// After appending tweens of 1 s and 2 s, a joined tween starts at 1 s, together with the second
// one.
Sequence& Sequence::Join(const Tween& tween) {
    if (TweenManager* manager = TweenManager::Find(managerSerial))
        manager->AddTweenStep({slotIndex, slotGeneration}, tween, TweenManager::StepPlace::WithPrevious, 0.0f);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (TweenManager* manager = TweenManager::Find(managerSerial))
        manager->AddTweenStep({slotIndex, slotGeneration}, tween, TweenManager::StepPlace::At, atTime);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* manager = TweenManager::Find(managerSerial))
        manager->AddInterval({slotIndex, slotGeneration}, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is moved only once a manager is found; otherwise it is dropped with the
    // parameter.
    if (TweenManager* manager = TweenManager::Find(managerSerial))
        manager->AddCallbackStep({slotIndex, slotGeneration}, std::move(callback), TweenManager::StepPlace::End, 0.0f);
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (TweenManager* manager = TweenManager::Find(managerSerial))
        manager->AddCallbackStep({slotIndex, slotGeneration}, std::move(callback), TweenManager::StepPlace::At,
                                 atTime);
    return *this;
}

} // namespace engine
