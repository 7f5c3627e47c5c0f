/*
 * Keeps tweens and sequences in a pool of reusable records and moves them forward in time. Update
 * walks a snapshot of the running list, Advance adds the time, and SeekTween or SeekSequence turns
 * it into a loop and a fraction, writes the value and runs callbacks. Getters, setters and
 * callbacks may start, complete or kill tweens at any of these points, so the code resolves the
 * reference again afterwards and compares the epoch before going on. A killed record is just
 * marked and queued; the outermost CallScope frees it.
 */
#include "engine/tween/TweenManager.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenSlot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Handles name their manager by serial, so a handle that outlives its manager
// finds nothing instead of a freed object. A runtime has one manager, so the
// list stays short.
std::vector<TweenManager*>& LiveManagers() {
    static std::vector<TweenManager*> managers;
    return managers;
}
// Starts at 1 because 0 is the serial of an empty handle, which Find turns away.
uint32_t nextSerial = 1;

// NaN, infinite and negative deltas count as 0, so elapsed time cannot run backwards or turn into
// NaN.
float CleanDelta(float delta) { return std::isfinite(delta) && delta > 0.0f ? delta : 0.0f; }

// Exact at both ends: a + (b - a) * 1 need not be b in floating point.
template <class T>
T Blend(T a, T b, float e) {
    return a * (1.0f - e) + b * e;
}
int Blend(int a, int b, float e) {
    // Doubles keep b - a from overflowing for ints far apart, and the clamp comes before rounding
    // because an ease may go outside 0..1. From 0 to 5 at e = 0.5 gives 2.5, which lround takes to
    // 3.
    double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * e;
    v = std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return static_cast<int>(std::lround(v));
}
Quaternion Blend(Quaternion a, Quaternion b, float e) { return Quaternion::SlerpUnclamped(a, b, e); }

template <class T>
T Offset(T start, T by) {
    return start + by;
}
int Offset(int start, int by) {
    // Added in 64 bits and clamped, so INT_MAX offset by 1 stays INT_MAX instead of overflowing.
    return static_cast<int>(std::clamp(static_cast<int64_t>(start) + by, static_cast<int64_t>(INT_MIN),
                                       static_cast<int64_t>(INT_MAX)));
}
// The order matters, since quaternion products do not commute.
Quaternion Offset(Quaternion start, Quaternion by) { return start * by; }

// Reads the start value and settles start and end.
struct TrackStarter {
    bool relative;
    bool from;

    void operator()(std::monostate) const {}
    template <class T>
    void operator()(TweenValueTrack<T>& track) const {
        // FromTo stores its start and sets fixedStart, so no getter is asked. Without either, the
        // tween starts at a value-initialized T.
        T current = track.fixedStart ? track.start : (track.getter ? track.getter() : T{});
        T target = relative ? Offset(current, track.given) : track.given;
        // With current 10 and given 4, a relative tween runs 10 to 14; with from set as well, it
        // runs 14 to 10.
        track.start = from ? target : current;
        track.end = from ? current : target;
    }
    // A path track stores just its origin; relative and from have no effect on it.
    void operator()(TweenPathTrack& track) const { track.origin = track.getter ? track.getter() : Vector3{}; }
};

// Puts the value at eased progress e.
struct TrackApplier {
    float e;

    void operator()(std::monostate) const {}
    template <class T>
    void operator()(TweenValueTrack<T>& track) const {
        if (!track.setter) return;
        // The two ends hand out the stored values untouched. Other values of e are blended,
        // including those outside 0..1 from an ease that overshoots.
        track.setter(e == 0.0f ? track.start : (e == 1.0f ? track.end : Blend(track.start, track.end, e)));
    }
    void operator()(TweenPathTrack& track) const {
        if (track.setter) track.setter(track.origin + track.path.Evaluate(e));
    }
};

float Eased(const TweenSlot& slot, float u) {
    return slot.useCurve ? slot.curve.Evaluate(u) : Easing::Evaluate(slot.ease, u);
}

// Yoyo runs even loops forward and odd ones back, counting from 0.
bool IsForward(const TweenSlot& slot, int64_t loop) { return slot.loopType == LoopType::Restart || loop % 2 == 0; }

// Needs a length above 0. Position 2.5 with length 1 gives loop 2; the cap avoids converting a
// double that does not fit in 64 bits, which is undefined.
int64_t LoopIndex(double position, double length) {
    double q = std::floor(position / length);
    return q >= static_cast<double>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(q);
}

// The last finite time on a sequence's line: where completing one with an
// endless step stops.
double FiniteEnd(const TweenSlot& sequence) {
    double end = 0.0;
    for (const SequenceStep& step : sequence.steps) {
        // A step appended after an endless one starts at infinity and is skipped. With one step
        // over 0..2 and an endless one starting at 1, the result is 2.
        if (std::isfinite(step.start)) end = std::max(end, step.start);
        if (std::isfinite(step.start + step.span)) end = std::max(end, step.start + step.span);
    }
    return end;
}

} // namespace

// Counts the nesting of calls that may run tween code; the outermost one frees
// the records of tweens killed meanwhile, so no record goes away while a
// callback of it (or of its sequence) runs.
class TweenManager::CallScope {
public:
    explicit CallScope(TweenManager& m) : manager(m) { ++manager.callDepth; }
    ~CallScope() {
        // The depth stays at 1 while the queue drains. Destructors run by Release may kill more
        // tweens; their nested scopes then see depth 2 and just add to the queue, which this loop
        // goes on to empty.
        if (manager.callDepth == 1) {
            while (!manager.dyingSlots.empty()) {
                uint32_t index = manager.dyingSlots.back();
                manager.dyingSlots.pop_back();
                manager.Release(index);
            }
        }
        --manager.callDepth;
    }
    // A copy would lower the depth twice for one increment.
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    TweenManager& manager;
};

TweenManager::TweenManager() : serial(nextSerial++) { LiveManagers().push_back(this); }

// Leaving the list comes first: the records are destroyed after this body, and handles used by
// their captured state then find no manager.
TweenManager::~TweenManager() {
    auto& managers = LiveManagers();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

TweenManager* TweenManager::Find(uint32_t serial) {
    if (serial == 0) return nullptr;
    for (TweenManager* manager : LiveManagers()) {
        if (manager->serial == serial) return manager;
    }
    return nullptr;
}

// Records sit in separately allocated blocks, so growing the pool does not move them. References
// to a record held across callbacks depend on this. The index must be below slotCount.
TweenSlot& TweenManager::At(uint32_t index) const { return blocks[index / kBlockSize][index % kBlockSize]; }

// A reference matches when its index exists, the record is live and the generation is the same.
// The generation is what tells a reused record from the tween that had it before.
TweenSlot* TweenManager::Resolve(TweenSlotRef ref) const {
    if (ref.index >= slotCount) return nullptr;
    TweenSlot& slot = At(ref.index);
    return slot.state == TweenSlotState::Live && slot.generation == ref.generation ? &slot : nullptr;
}

// One step up is enough, because AddTweenStep refuses to put a sequence inside a sequence.
TweenSlot* TweenManager::Root(TweenSlot& slot) const {
    return slot.parent == TweenSlot::kNoParent ? &slot : &At(slot.parent);
}

// Takes a freed record first and adds a block when the last one is full. The new tween joins the
// running list at once; if it is made during Update, it is not in the snapshot and first moves on
// the next Update.
TweenSlotRef TweenManager::Allocate(bool isSequence) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slotCount % kBlockSize == 0) blocks.push_back(std::make_unique<TweenSlot[]>(kBlockSize));
        index = slotCount++;
    }
    TweenSlot& slot = At(index);
    slot.state = TweenSlotState::Live;
    slot.isSequence = isSequence;
    TweenSlotRef ref{index, slot.generation};
    running.push_back(ref);
    return ref;
}

void TweenManager::Release(uint32_t index) {
    TweenSlot& slot = At(index);
    // The generation outlives the record's contents, so handles to the old tween still fail to
    // match after reuse.
    const uint32_t generation = slot.generation;
    std::vector<SequenceStep> steps = std::move(slot.steps);
    {
        // Captured state is destroyed here, after the record is already blank:
        // whatever its destructors do to tweens finds a consistent pool.
        TweenSlot old = std::move(slot);
        slot = TweenSlot{};
        slot.generation = generation;
    }
    // Destroys the steps and what their callbacks captured, while the emptied vector can keep its
    // storage for the next sequence.
    steps.clear();
    slot.steps = std::move(steps);
    // Listed as free last, so a tween started by one of the destructors above cannot be given this
    // record while it is being reset.
    freeSlots.push_back(index);
}

Tween TweenManager::HandleOf(TweenSlotRef ref) const { return Tween(serial, ref.index, ref.generation); }

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A nested call would overwrite the snapshot being walked.
    if (updating) {
        Log::Warning("TweenManager::Update called from inside a tween update; ignored.");
        return;
    }
    CallScope scope(*this);
    updating = true;
    const float scaled = CleanDelta(scaledDelta);
    const float unscaled = CleanDelta(unscaledDelta);
    // Callbacks may append to the running list, so the loop walks a copy.
    snapshot.assign(running.begin(), running.end());
    for (const TweenSlotRef& ref : snapshot) {
        const TweenSlot* slot = Resolve(ref);
        // Children are moved by their sequence. A completed tween can still be here when its
        // auto-kill is off, and is left at its end.
        if (!slot || slot->parent != TweenSlot::kNoParent || !slot->playing || slot->completed) continue;
        Advance(ref, slot->unscaled ? unscaled : scaled);
    }
    updating = false;
    // Drops dead references and tweens that have since joined a sequence; until then other walks
    // over the list must skip them.
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [this](const TweenSlotRef& ref) {
                                     const TweenSlot* slot = Resolve(ref);
                                     return !slot || slot->parent != TweenSlot::kNoParent;
                                 }),
                  running.end());
}

void TweenManager::Advance(TweenSlotRef ref, float delta) {
    if (!CheckAlive(ref)) return;
    TweenSlot& slot = At(ref.index);
    slot.elapsed += delta;
    // Elapsed time includes the delay, so nothing is started or read while it lasts. With delay
    // 0.5 and elapsed 0.7 the position is 0.2.
    if (slot.elapsed < slot.delay) return;
    const double position = slot.elapsed - slot.delay;
    const bool settled = slot.isSequence ? SeekSequence(ref, position, false) : SeekTween(ref, position);
    // An unsettled seek means the tween was killed or sought again by its own callbacks, and that
    // other call has already dealt with it.
    if (settled && slot.completed && slot.autoKill) KillSlot(ref, true);
}

bool TweenManager::CheckAlive(TweenSlotRef ref) {
    TweenSlot* slot = Resolve(ref);
    if (!slot) return false;
    if (!slot->isAlive) return true;
    // The check is outside code that may kill this very tween. The scope keeps the record, and the
    // function being run, from being freed until it returns.
    CallScope scope(*this);
    const bool alive = slot->isAlive();
    if (!Resolve(ref)) return false;
    if (alive) return true;
    // A dead target means no kill callbacks, for the children of a sequence as well.
    KillSlot(ref, false);
    return false;
}

// Returns true if the tween is still live and no newer seek has begun; on false the caller must
// stop. The caller must hold a CallScope, or the record could be freed during the callback.
bool TweenManager::RunCallback(TweenSlotRef ref, uint32_t epoch, std::function<void()> TweenSlot::*callback) {
    TweenSlot& slot = At(ref.index);
    if (slot.*callback) {
        // Moved out while it runs, so a callback that replaces itself does not
        // destroy the function being executed.
        std::function<void()> run = std::move(slot.*callback);
        slot.*callback = nullptr;
        run();
        // Put back for the next run unless the tween is gone or the callback installed a
        // successor.
        if (Resolve(ref) && !(slot.*callback)) slot.*callback = std::move(run);
    }
    return Resolve(ref) && slot.epoch == epoch;
}

bool TweenManager::SeekTween(TweenSlotRef ref, double position) {
    TweenSlot& slot = At(ref.index);
    // Each seek takes a new epoch. If a callback completes this tween, the inner seek raises the
    // number and the outer one stops at its next check instead of overwriting the newer state.
    const uint32_t epoch = ++slot.epoch;
    if (!slot.started) {
        // Set before the getter runs, so a seek made from inside the getter does not read the
        // start a second time.
        slot.started = true;
        std::visit(TrackStarter{slot.relative, slot.from}, slot.track);
        if (!Resolve(ref) || slot.epoch != epoch) return false;
    }

    const double length = slot.duration;
    const int loops = slot.loops;
    bool complete = true;
    int64_t done;
    int64_t loop;
    double fraction = 1.0;
    // A tween without length finishes on its first seek. An endless one counts as a single loop
    // here, as its loops would never add up to any time.
    if (!(length > 0.0)) {
        done = loops > 0 ? loops : 1;
        loop = done - 1;
    } else if (loops > 0 && position >= length * loops) {
        // The end belongs to the last loop at fraction 1, not to the start of the next. With
        // length 2 and 3 loops, position 6 or more gives loop 2; under Yoyo with 2 loops the last
        // runs back, so u is 0 and the value ends at the start.
        done = loops;
        loop = loops - 1;
    } else {
        complete = false;
        // Position 5 with length 2 gives q = 2.5: loop 2, halfway through.
        const double q = position / length;
        const double whole = std::floor(q);
        loop = whole >= static_cast<double>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(whole);
        done = loop;
        fraction = q - whole;
    }
    slot.position = complete ? (length > 0.0 ? length * loops : 0.0) : position;
    const float u = static_cast<float>(IsForward(slot, loop) ? fraction : 1.0 - fraction);

    std::visit(TrackApplier{Eased(slot, u)}, slot.track);
    if (!Resolve(ref) || slot.epoch != epoch) return false;
    if (!RunCallback(ref, epoch, &TweenSlot::onUpdate)) return false;
    const int64_t before = slot.loopsDone;
    slot.loopsDone = done;
    // One long update may cross several loops, and the callback runs once for each. When a
    // sequence running backwards lowers the count, none run. Without a callback the loop ends at
    // once, however large the count.
    for (int64_t i = before; i < done && slot.onStepComplete; ++i) {
        if (!RunCallback(ref, epoch, &TweenSlot::onStepComplete)) return false;
    }
    if (!complete) {
        // A sequence running back can bring a finished child before its end again; clearing the
        // flag lets its complete callback run on the next pass.
        slot.completed = false;
        return true;
    }
    // Seeking to the end again does not repeat the complete callback.
    if (slot.completed) return true;
    slot.completed = true;
    return RunCallback(ref, epoch, &TweenSlot::onComplete);
}

// Position covers all loops, while passIndex and passPosition remember how far the steps have
// really been played. The seek plays everything between the two, so a long update skips no step
// and no callback.
bool TweenManager::SeekSequence(TweenSlotRef ref, double position, bool toFiniteEnd) {
    TweenSlot& slot = At(ref.index);
    const uint32_t epoch = ++slot.epoch;
    if (!slot.started) {
        slot.started = true;
        // Steps may be added in any time order. Those with equal starts keep the order they were
        // added in, which std::sort alone does not promise. No step can be added after this, so
        // references to steps hold during callbacks.
        std::sort(slot.steps.begin(), slot.steps.end(), [](const SequenceStep& a, const SequenceStep& b) {
            return a.start < b.start || (a.start == b.start && a.order < b.order);
        });
        slot.passIndex = 0;
        slot.passPosition = 0.0;
        slot.atPassStart = true;
    }

    const double length = slot.sequenceDuration;
    const int loops = slot.loops;
    // Ends the last loop. The state is set before the callbacks, so they already see the sequence
    // as complete.
    auto finish = [&](int64_t done) {
        slot.loopsDone = done;
        slot.completed = true;
        if (!RunCallback(ref, epoch, &TweenSlot::onStepComplete)) return false;
        return RunCallback(ref, epoch, &TweenSlot::onComplete);
    };

    // An endless step: one pass that never ends, unless completed.
    if (std::isinf(length)) {
        // The max keeps the line from moving backwards. Completing stops at the last finite time,
        // because infinity is no place to seek to.
        const double to = std::max(slot.passPosition, toFiniteEnd ? FiniteEnd(slot) : position);
        if (!SeekPass(ref, epoch, slot.passPosition, to, true)) return false;
        slot.position = to;
        if (!RunCallback(ref, epoch, &TweenSlot::onUpdate)) return false;
        return toFiniteEnd ? finish(1) : true;
    }
    // Only callbacks at time 0: one pass, done at once.
    if (!(length > 0.0)) {
        if (!SeekPass(ref, epoch, 0.0, 0.0, true)) return false;
        slot.position = 0.0;
        if (!RunCallback(ref, epoch, &TweenSlot::onUpdate)) return false;
        return finish(loops > 0 ? loops : 1);
    }

    const double finalPosition = loops < 0 ? kInfinity : length * loops;
    // The end is handled apart, because dividing it by the length names a pass that does not
    // exist. With length 2 and 3 loops, position 5 gives pass 2 at local 1, and position 7 gives
    // pass 2 at local 2.
    const bool complete = position >= finalPosition;
    const double p = complete ? finalPosition : position;
    const int64_t targetPass = complete ? loops - 1 : LoopIndex(p, length);
    const double local = complete ? length : p - static_cast<double>(targetPass) * length;

    // Plays each unfinished earlier pass to its end. Restart then puts the children back before
    // the next pass; Yoyo leaves them, since the next pass runs back from there.
    while (slot.passIndex < targetPass) {
        const bool forward = IsForward(slot, slot.passIndex);
        if (!SeekPass(ref, epoch, slot.passPosition, forward ? length : 0.0, forward)) return false;
        ++slot.passIndex;
        slot.loopsDone = slot.passIndex;
        if (!RunCallback(ref, epoch, &TweenSlot::onStepComplete)) return false;
        if (slot.loopType == LoopType::Restart) {
            if (!Rewind(ref, epoch)) return false;
            slot.passPosition = 0.0;
            slot.atPassStart = true;
        }
    }
    const bool forward = IsForward(slot, slot.passIndex);
    // A backward pass counts down: with length 2 and local 0.5 it seeks to 1.5.
    if (!SeekPass(ref, epoch, slot.passPosition, forward ? local : length - local, forward)) return false;
    slot.position = p;
    if (!RunCallback(ref, epoch, &TweenSlot::onUpdate)) return false;
    return complete ? finish(loops) : true;
}

// Moves along one pass in steps that stop at every step's start and end, so
// steps and callbacks happen in time order even when one update crosses many.
bool TweenManager::SeekPass(TweenSlotRef ref, uint32_t epoch, double from, double to, bool forward) {
    TweenSlot& slot = At(ref.index);
    double a = from;
    for (;;) {
        double n = to;
        for (const SequenceStep& step : slot.steps) {
            for (double b : {step.start, step.start + step.span}) {
                // Finds the nearest step start or end strictly between a and the goal. Going from
                // 0.5 to 2 over steps 0..1 and 1..3 stops at 1, then at 2. With from equal to the
                // goal, one step is still made, which is what fires callbacks at time 0.
                if (forward ? (b > a && b < n) : (b < a && b > n)) n = b;
            }
        }
        if (!SeekStep(ref, epoch, a, n, forward)) return false;
        slot.passPosition = n;
        // Cleared after the first stretch, so a callback lying at the pass's start does not fire
        // again in the next one.
        slot.atPassStart = false;
        if (n == to) return true;
        a = n;
    }
}

bool TweenManager::SeekStep(TweenSlotRef ref, uint32_t epoch, double from, double to, bool forward) {
    TweenSlot& slot = At(ref.index);
    auto valid = [&] { return Resolve(ref) && slot.epoch == epoch; };
    const size_t count = slot.steps.size();
    for (size_t k = 0; k < count; ++k) {
        // Backward passes visit the steps in reverse, so where several write the same value the
        // earlier step has the last word.
        SequenceStep& step = slot.steps[forward ? k : count - 1 - k];
        if (step.isCallback) {
            // The range leaves out where it came from and includes where it arrives, so a callback
            // on a boundary fires once per crossing. One at 1 fires on the stretch 0 to 1, not on
            // 1 to 2. The start of a pass is the exception, as no earlier stretch arrived there.
            const double t = step.start;
            const bool fire = forward ? ((from < t && t <= to) || (slot.atPassStart && t == from))
                                      : (to <= t && t < from);
            if (fire && step.callback) {
                // Moved out while it runs, as in RunCallback, and put back for later passes.
                std::function<void()> run = std::move(step.callback);
                step.callback = nullptr;
                run();
                if (Resolve(ref) && !step.callback) step.callback = std::move(run);
                if (!valid()) return false;
            }
            continue;
        }
        TweenSlot* child = Resolve(step.child);
        if (!child) continue;
        const double offset = to - step.start;
        // A child whose time has not come is not started, so its getter is read when its turn
        // comes. One already started is clamped to its beginning instead, which matters when
        // running back.
        if (offset < 0.0 && !child->started) continue;
        const double local = std::clamp(offset, 0.0, step.span);
        // A child already at this place is left alone, so a finished one does not write over the
        // values of later steps on each update.
        if (child->started && local == step.lastPosition) continue;
        step.lastPosition = local;
        const bool alive = CheckAlive(step.child);
        if (!valid()) return false;
        if (!alive) continue;
        // The child's delay lies inside its span. With step start 1, delay 0.5 and the sequence at
        // 2, the child is at 0.5.
        double childPosition = local - child->delay;
        if (childPosition < 0.0) {
            if (!child->started) continue;
            childPosition = 0.0;
        }
        // The result is ignored on purpose: a child killed by its own callback does not stop the
        // sequence, which is checked on its own below.
        SeekTween(step.child, childPosition);
        if (!valid()) return false;
    }
    return true;
}

// Puts every started step back to its start value, the latest first, so the
// earliest step's start value is what remains.
bool TweenManager::Rewind(TweenSlotRef ref, uint32_t epoch) {
    TweenSlot& slot = At(ref.index);
    for (size_t k = slot.steps.size(); k-- > 0;) {
        SequenceStep& step = slot.steps[k];
        // Clamped positions are 0 or more, so -1 matches none of them and the next pass seeks the
        // child again.
        step.lastPosition = -1.0;
        if (step.isCallback) continue;
        TweenSlot* child = Resolve(step.child);
        if (!child || !child->started) continue;
        const bool alive = CheckAlive(step.child);
        if (!Resolve(ref) || slot.epoch != epoch) return false;
        if (!alive) continue;
        // Reset without callbacks, so the next pass can report loops and completion anew. The
        // child stays started: its start value is kept, not read again.
        child->completed = false;
        child->loopsDone = 0;
        child->position = 0.0;
        std::visit(TrackApplier{Eased(*child, 0.0f)}, child->track);
        if (!Resolve(ref) || slot.epoch != epoch) return false;
    }
    return true;
}

void TweenManager::CompleteSlot(TweenSlotRef ref) {
    TweenSlot* slot = Resolve(ref);
    if (!slot || slot->completed || !CheckAlive(ref)) return;
    // Completing an endless tween makes it finite, ending with the loop it is in: during loop 4
    // the count becomes 5. One not yet started gets a single loop.
    if (slot->loops < 0) {
        int64_t current = 0;
        if (slot->isSequence) {
            current = slot->passIndex;
        } else if (slot->started && slot->duration > 0.0f) {
            current = LoopIndex(slot->position, slot->duration);
        }
        slot->loops = static_cast<int>(std::min<int64_t>(current + 1, INT_MAX));
    }
    if (slot->isSequence) {
        const double length = slot->sequenceDuration;
        const double end = std::isinf(length) ? kInfinity : (length > 0.0 ? length * slot->loops : 0.0);
        // Seeking goes straight to the end and so skips any remaining delay; elapsed is raised to
        // agree with that.
        slot->elapsed = std::max(slot->elapsed, slot->delay + end);
        SeekSequence(ref, end, true);
    } else {
        const double end = slot->duration > 0.0f ? static_cast<double>(slot->duration) * slot->loops : 0.0;
        slot->elapsed = std::max(slot->elapsed, slot->delay + end);
        SeekTween(ref, end);
    }
}

void TweenManager::KillSlot(TweenSlotRef ref, bool runCallbacks) {
    TweenSlot* slot = Resolve(ref);
    if (!slot) return;
    CallScope scope(*this);
    // Handles read inactive from here on, in the kill callbacks too.
    slot->state = TweenSlotState::Dying;
    // Outstanding references stop matching here, before any callback runs. A second kill made from
    // a callback therefore finds nothing.
    ++slot->generation;
    dyingSlots.push_back(ref.index);
    if (slot->isSequence) {
        // Children go first, so their kill callbacks run before the sequence's own. A child that
        // is already gone resolves to nothing and is passed over.
        for (const SequenceStep& step : slot->steps) {
            if (!step.isCallback) KillSlot(step.child, runCallbacks);
        }
    }
    if (runCallbacks && slot->onKill) {
        std::function<void()> run = std::move(slot->onKill);
        slot->onKill = nullptr;
        run();
    }
}

void TweenManager::KillByHandle(TweenSlotRef ref, bool complete) {
    CallScope scope(*this);
    if (complete) CompleteSlot(ref);
    // Kills whatever auto-kill says. If a callback of the completion already killed the tween,
    // this does nothing.
    KillSlot(ref, true);
}

void TweenManager::CompleteByHandle(TweenSlotRef ref) {
    CallScope scope(*this);
    CompleteSlot(ref);
    // Resolved again, since completion callbacks may have killed the tween.
    const TweenSlot* slot = Resolve(ref);
    if (slot && slot->completed && slot->autoKill) KillSlot(ref, true);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    CallScope scope(*this);
    int count = 0;
    // Tweens started by kill callbacks land past the end and are left alone.
    const size_t end = running.size();
    for (size_t i = 0; i < end; ++i) {
        // Copied, not referenced: callbacks may append to the list and move its storage.
        const TweenSlotRef ref = running[i];
        const TweenSlot* slot = Resolve(ref);
        // A child with this target is skipped, as it lives and dies with its sequence. The count
        // is therefore of tweens outside sequences and of whole sequences.
        if (!slot || slot->parent != TweenSlot::kNoParent || slot->target != target) continue;
        KillByHandle(ref, complete);
        ++count;
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
    CallScope scope(*this);
    const size_t end = running.size();
    // The end is fixed beforehand, so tweens started by callbacks survive.
    for (size_t i = 0; i < end; ++i) {
        const TweenSlotRef ref = running[i];
        const TweenSlot* slot = Resolve(ref);
        if (slot && slot->parent == TweenSlot::kNoParent) KillByHandle(ref, complete);
    }
}

int TweenManager::ActiveCount() const {
    int count = 0;
    // The list may still hold killed tweens and children until the next Update, so its size is not
    // the answer.
    for (const TweenSlotRef& ref : running) {
        const TweenSlot* slot = Resolve(ref);
        if (slot && slot->parent == TweenSlot::kNoParent) ++count;
    }
    return count;
}

// T is deduced from endValue alone; type_identity keeps the functions out of deduction, so plain
// lambdas can be passed. The getter is stored, not called, and is first read when the tween
// starts.
template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    const TweenSlotRef ref = Allocate(false);
    TweenSlot& slot = At(ref.index);
    slot.duration = TweenSeconds(duration);
    auto& track = slot.track.emplace<TweenValueTrack<T>>();
    track.getter = std::move(getter);
    track.setter = std::move(setter);
    track.given = endValue;
    return HandleOf(ref);
}

// The start is fixed, so there is no getter. A relative tween still treats endValue as an offset:
// from 2 with 3 ends at 5.
template <TweenValue T>
Tween TweenManager::FromTo(T startValue, T endValue, float duration,
                           std::type_identity_t<std::function<void(T)>> setter) {
    const TweenSlotRef ref = Allocate(false);
    TweenSlot& slot = At(ref.index);
    slot.duration = TweenSeconds(duration);
    auto& track = slot.track.emplace<TweenValueTrack<T>>();
    track.setter = std::move(setter);
    track.fixedStart = true;
    track.start = startValue;
    track.given = endValue;
    return HandleOf(ref);
}

// The templates are defined in this source file, so each value type used elsewhere needs its two
// instantiations here and an alternative in the slot's track.
template Tween TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenManager::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween TweenManager::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween TweenManager::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween TweenManager::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween TweenManager::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                            Quaternion, float);
template Tween TweenManager::FromTo<float>(float, float, float, std::function<void(float)>);
template Tween TweenManager::FromTo<int>(int, int, float, std::function<void(int)>);
template Tween TweenManager::FromTo<Vector2>(Vector2, Vector2, float, std::function<void(Vector2)>);
template Tween TweenManager::FromTo<Vector3>(Vector3, Vector3, float, std::function<void(Vector3)>);
template Tween TweenManager::FromTo<Vector4>(Vector4, Vector4, float, std::function<void(Vector4)>);
template Tween TweenManager::FromTo<Color>(Color, Color, float, std::function<void(Color)>);
template Tween TweenManager::FromTo<Quaternion>(Quaternion, Quaternion, float, std::function<void(Quaternion)>);

// Shared by Punch and Shake, which fill in the path through the returned reference. The ease is
// linear because the path shapes the motion itself. Path and slot clean the duration the same way,
// so they agree on it.
TweenPathTrack& TweenManager::AllocatePath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                           float duration, TweenSlotRef& ref) {
    ref = Allocate(false);
    TweenSlot& slot = At(ref.index);
    slot.duration = TweenSeconds(duration);
    slot.ease = Ease::Linear;
    auto& track = slot.track.emplace<TweenPathTrack>();
    track.getter = std::move(getter);
    track.setter = std::move(setter);
    return track;
}

Tween TweenManager::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                          float duration, int vibrato, float elasticity) {
    TweenSlotRef ref;
    AllocatePath(std::move(getter), std::move(setter), duration, ref).path =
        ShakePath::Punch(punch, TweenSeconds(duration), vibrato, elasticity);
    return HandleOf(ref);
}

Tween TweenManager::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                          Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    TweenSlotRef ref;
    AllocatePath(std::move(getter), std::move(setter), duration, ref).path =
        ShakePath::Shake(strength, TweenSeconds(duration), vibrato, randomness, fadeOut, random);
    return HandleOf(ref);
}

// A tween without a track: it just takes time and completes. The call is its complete callback, so
// killing it without completing cancels the call, and OnComplete on the handle replaces it.
Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
    const TweenSlotRef ref = Allocate(false);
    TweenSlot& slot = At(ref.index);
    slot.duration = TweenSeconds(seconds);
    slot.ease = Ease::Linear;
    slot.onComplete = std::move(callback);
    return HandleOf(ref);
}

Sequence TweenManager::CreateSequence() {
    const TweenSlotRef ref = Allocate(true);
    return Sequence(serial, ref.index, ref.generation);
}

TweenSlot* TweenManager::EditableSequence(TweenSlotRef ref) {
    TweenSlot* slot = Resolve(ref);
    if (!slot || !slot->isSequence) return nullptr;
    // Started steps are sorted and may be in the middle of a walk. Elapsed time is checked too,
    // which shuts out a sequence still waiting in its delay.
    if (slot->started || slot->elapsed > 0.0) {
        Log::Warning("Sequence: steps are added before the sequence first updates; ignored.");
        return nullptr;
    }
    return slot;
}

void TweenManager::AddTweenStep(TweenSlotRef sequence, const Tween& tween, StepPlace place, float atTime) {
    TweenSlot* owner = EditableSequence(sequence);
    if (!owner) return;
    const TweenSlotRef childRef{tween.slotIndex, tween.slotGeneration};
    // The serial is compared first, because an index means nothing in another manager's pool.
    TweenSlot* child = tween.managerSerial == serial ? Resolve(childRef) : nullptr;
    const char* refusal = nullptr;
    if (!child) {
        refusal = "Sequence: the tween is gone or belongs to another manager; not added.";
    } else if (child->isSequence) {
        refusal = "Sequence: a sequence cannot hold a sequence; not added.";
    } else if (child->parent != TweenSlot::kNoParent) {
        refusal = "Sequence: the tween is already in a sequence; not added.";
    } else if (child->started || child->elapsed > 0.0) {
        refusal = "Sequence: the tween has already started; not added.";
    }
    if (refusal) {
        Log::Warning(refusal);
        return;
    }

    // The length covers all loops: duration 2 with 3 loops is 6, and endless loops make the step,
    // and with it the sequence, infinite.
    const double length = child->duration > 0.0f
                              ? (child->loops < 0 ? kInfinity : static_cast<double>(child->duration) * child->loops)
                              : 0.0;
    SequenceStep step;
    // After a single step over 0..2, End places the next at 2 and WithPrevious at 0.
    step.start = place == StepPlace::End            ? owner->sequenceDuration
                 : place == StepPlace::WithPrevious ? owner->lastStepStart
                                                    : TweenSeconds(atTime);
    step.span = child->delay + length;
    step.order = owner->nextOrder++;
    step.child = childRef;
    // Just tween steps set this, so a callback or interval in between does not change what
    // WithPrevious lines up with.
    owner->lastStepStart = step.start;
    // A step that ends before the present end leaves the duration as it is.
    owner->sequenceDuration = std::max(owner->sequenceDuration, step.start + step.span);
    owner->steps.push_back(std::move(step));
    // From here Update leaves the child to the sequence, and the handle's timing calls are
    // refused.
    child->parent = sequence.index;
}

void TweenManager::AddCallbackStep(TweenSlotRef sequence, std::function<void()> callback, StepPlace place,
                                   float atTime) {
    TweenSlot* owner = EditableSequence(sequence);
    if (!owner) return;
    SequenceStep step;
    // Any place other than At means the present end of the sequence. A time past the end stretches
    // the sequence to reach it.
    step.start = place == StepPlace::At ? TweenSeconds(atTime) : owner->sequenceDuration;
    step.order = owner->nextOrder++;
    step.isCallback = true;
    step.callback = std::move(callback);
    owner->sequenceDuration = std::max(owner->sequenceDuration, step.start);
    owner->steps.push_back(std::move(step));
}

void TweenManager::AddInterval(TweenSlotRef sequence, float seconds) {
    TweenSlot* owner = EditableSequence(sequence);
    // An interval is no step, just a longer duration: the next step placed at the end starts
    // later, and one added last becomes a pause before the loop ends.
    if (owner) owner->sequenceDuration += TweenSeconds(seconds);
}

} // namespace engine
