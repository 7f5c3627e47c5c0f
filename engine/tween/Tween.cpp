/*
 * Turns every call on a handle into a fresh lookup of its record: the serial finds the manager,
 * then index and generation find the slot. Setters write straight into that record and return the
 * handle for chaining, even when nothing was found. Calls that change timing or the playing state
 * go through OwnSlot, which turns away a tween held by a sequence. Complete and Kill use the
 * lookup just as a gate and leave the work to the manager.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSlot.h"

#include <algorithm>
#include <utility>

namespace engine {

TweenSlot* Tween::Slot() const {
    TweenManager* manager = TweenManager::Find(managerSerial);
    return manager ? manager->Resolve({slotIndex, slotGeneration}) : nullptr;
}

// A sequence works out a step's span from the child's delay and loops when the child is added, so
// changing them afterwards would not match the sequence's timeline.
TweenSlot* Tween::OwnSlot() const {
    TweenSlot* slot = Slot();
    if (slot && slot->parent != TweenSlot::kNoParent) {
        Log::Warning("Tween: this tween belongs to a sequence; control the sequence instead.");
        return nullptr;
    }
    return slot;
}

bool Tween::IsActive() const { return Slot() != nullptr; }

bool Tween::IsPlaying() const {
    TweenSlot* slot = Slot();
    if (!slot || slot->completed) return false;
    // Find needs no null check here, because Slot just resolved through the same manager. A child
    // has its own completed flag, but pausing is read from the root.
    const TweenSlot* root = TweenManager::Find(managerSerial)->Root(*slot);
    return root->playing && !root->completed;
}

bool Tween::IsComplete() const {
    const TweenSlot* slot = Slot();
    return slot && slot->completed;
}

float Tween::Elapsed() const {
    const TweenSlot* slot = Slot();
    return slot ? static_cast<float>(slot->position) : 0.0f;
}

float Tween::Duration() const {
    const TweenSlot* slot = Slot();
    if (!slot) return 0.0f;
    return slot->isSequence ? static_cast<float>(slot->sequenceDuration) : slot->duration;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenSlot* slot = Slot()) {
        slot->ease = ease;
        // The flag picks between ease and curve, so the later of the two SetEase calls wins.
        slot->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenSlot* slot = Slot()) {
        slot->curve = curve;
        slot->useCurve = true;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenSlot* slot = OwnSlot()) slot->delay = TweenSeconds(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenSlot* slot = OwnSlot()) {
        // Negative counts are stored as -1, the endless mark: -5 becomes -1, 0 becomes 1 and 3
        // stays 3.
        slot->loops = loops < 0 ? -1 : std::max(1, loops);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (TweenSlot* slot = Slot()) slot->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenSlot* slot = Slot()) slot->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (TweenSlot* slot = Slot()) slot->from = true;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenSlot* slot = Slot()) slot->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    // Changes the key alone; a liveness check set earlier stays in force.
    if (TweenSlot* slot = Slot()) slot->target = key;
    return *this;
}

Tween& Tween::SetTarget(const void* key, std::function<bool()> isAlive) {
    if (TweenSlot* slot = Slot()) {
        slot->target = key;
        slot->isAlive = std::move(isAlive);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) slot->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) slot->onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) slot->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) slot->onStepComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (TweenSlot* slot = OwnSlot()) slot->playing = false;
}

void Tween::Play() {
    if (TweenSlot* slot = OwnSlot()) slot->playing = true;
}

void Tween::Complete() {
    // The handle's numbers are passed on instead of the record pointer, because completing runs
    // callbacks that may kill the tween, and the manager has to resolve it again after them.
    if (OwnSlot()) TweenManager::Find(managerSerial)->CompleteByHandle({slotIndex, slotGeneration});
}

void Tween::Kill(bool complete) {
    if (OwnSlot()) TweenManager::Find(managerSerial)->KillByHandle({slotIndex, slotGeneration}, complete);
}

} // namespace engine
