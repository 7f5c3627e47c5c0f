/*
 * Drives a TweenManager by hand, passing a scaled and an unscaled delta to Update, then checks the
 * animated values, the order of the callbacks and what the Tween handles report. In the fixture
 * tests a tween reads and writes the fixture's float or a local through lambdas, while callbacks
 * append to a shared event log that is compared as a whole. Time moves only when a test calls
 * Update, so most deltas are binary fractions such as 0.25 and 0.5, whose sums are exact and allow
 * equality checks. The tests of handle lifetime and of punch and shake make their own managers,
 * because they destroy one or compare several.
 */
#include "engine/tween/TweenManager.h"

#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so the manager, the value, the counter and the
// log start fresh without a reset.
class TweenTest : public ::testing::Test {
protected:
    TweenManager tweens;
    // Both the start value a tween reads and the place it writes to, so a test that reuses it must
    // set it back before the next tween starts.
    float value = 0.0f;
    // Counts setter calls, which tells a tween that wrote nothing from one that wrote the same
    // number again.
    int sets = 0;
    std::vector<std::string> events;

    // Linear easing keeps expected values simple: after a quarter of the duration, 0 to 10 reads
    // 2.5. The getter is a lambda, so changes to the value made after this call can still be seen
    // by the tween.
    Tween FloatTo(float end, float duration) {
        return tweens
            .To([this] { return value; },
                [this](float v) {
                    value = v;
                    ++sets;
                },
                end, duration)
            .SetEase(Ease::Linear);
    }
    // Records the callbacks of a tween under a name.
    Tween& Recorded(Tween& tween, const std::string& name) {
        // The name is captured by copy because the callbacks run long after the parameter is gone.
        // They are set through the handle, so callers may ignore the returned reference.
        tween.OnComplete([this, name] { events.push_back(name + " complete"); })
            .OnKill([this, name] { events.push_back(name + " kill"); })
            .OnStepComplete([this, name] { events.push_back(name + " step"); });
        return tween;
    }
    // Passes the same delta for scaled and unscaled time; tests that need the two clocks to differ
    // call Update directly.
    void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) tweens.Update(delta, delta);
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(TweenTest, EveryValueTypeBlendsFromItsStartToItsEnd) {
    int i = 0;
    Vector2 v2;
    Vector3 v3{1, 1, 1};
    Vector4 v4;
    Color c = Color::Black();
    Quaternion q = Quaternion::Identity();
    tweens.To([&] { return i; }, [&](int v) { i = v; }, 9, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -4}, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 1, -1}, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v4; }, [&](Vector4 v) { v4 = v; }, Vector4{1, 2, 3, 4}, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return c; }, [&](Color v) { c = v; }, Color::White(), 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);

    // Two frames of 0.25 reach the middle of a 1 second tween, so linear blends sit at the
    // average: 1 to 3 gives 2, and 1 to -1 gives 0.
    Frames(2, 0.25f);
    EXPECT_EQ(i, 5); // 4.5 rounds to the nearest, away from zero
    EXPECT_EQ(v2, (Vector2{1, -2}));
    EXPECT_EQ(v3, (Vector3{2, 1, 0}));
    EXPECT_EQ(v4, (Vector4{0.5f, 1, 1.5f, 2}));
    EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 1}));
    // The rotation is compared by angle with a tolerance, since a blended quaternion carries
    // rounding that the component-wise blends above do not.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);

    // At the full duration the exact end values are expected, the quaternion included, and the
    // finished tweens no longer count as active.
    Frames(2, 0.25f);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(v3, (Vector3{3, 1, -1}));
    EXPECT_EQ(c, Color::White());
    EXPECT_EQ(q, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndRelativeAndFromBuildOnIt) {
    value = 1.0f;
    FloatTo(5.0f, 1.0f).SetDelay(0.5f);
    value = 3.0f; // changed after creation, before the start
    Frames(1, 0.25f);
    EXPECT_EQ(sets, 0);
    // The second 0.25 uses up the delay exactly. The tween starts here with no time left over, so
    // it reads 3 and not the 1 present at creation; half a second later it is midway from 3 to 5.
    Frames(1, 0.25f);
    EXPECT_EQ(value, 3.0f);
    Frames(1, 0.5f);
    EXPECT_EQ(value, 4.0f);

    float relative = 2.0f;
    // Relative adds the end to the start: 2 + 3 = 5. No ease is set here, so only the final value
    // is checked.
    tweens.To([&] { return relative; }, [&](float v) { relative = v; }, 3.0f, 1.0f).SetRelative();
    float from = 2.0f;
    // From swaps the direction: the tween jumps to 10 and returns to the 2 it read, passing 6
    // half-way.
    tweens.To([&] { return from; }, [&](float v) { from = v; }, 10.0f, 1.0f).From().SetEase(Ease::Linear);
    float plain = -1.0f;
    tweens.FromTo(4.0f, 8.0f, 1.0f, [&](float v) { plain = v; }).SetEase(Ease::Linear);
    // A zero delta still starts the new tweens and writes their first values, which makes the jump
    // to 10 and to 4 visible before time passes.
    Frames(1, 0.0f);
    EXPECT_EQ(from, 10.0f);
    EXPECT_EQ(plain, 4.0f);
    Frames(1, 0.5f);
    EXPECT_EQ(from, 6.0f);
    EXPECT_EQ(plain, 6.0f);
    Frames(1, 0.5f);
    EXPECT_EQ(relative, 5.0f);
    EXPECT_EQ(from, 2.0f);
    EXPECT_EQ(plain, 8.0f);
}

TEST_F(TweenTest, YoyoLoopRunsThereAndBackAcrossTwoLoops) {
    // The second loop plays backwards, so an even number of loops ends at the start value.
    Tween tween = FloatTo(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    Recorded(tween, "t");
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f};
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(value, expected[frame]) << "frame " << frame;
        // Six frames make 1.5 seconds: Elapsed counts across loops, while Duration is that of a
        // single loop. One loop has ended, hence one step event.
        if (frame == 5) {
            EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
            EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
            EXPECT_EQ(events, (Events{"t step"}));
        }
    }
    EXPECT_EQ(events, (Events{"t step", "t step", "t complete", "t kill"}));
    EXPECT_FALSE(tween.IsActive());

    // One long frame crossing every loop ends in the same place with the same callbacks.
    events.clear();
    Tween jump = FloatTo(10.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
    Recorded(jump, "j");
    // 7 seconds overshoot the 3 second total. An odd loop count ends on a forward run, so the
    // value is 10, and each crossed loop still reports its own step.
    Frames(1, 7.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (Events{"j step", "j step", "j step", "j complete", "j kill"}));
}

TEST_F(TweenTest, KillLeavesTheValueAndKillWithCompleteFinishesIt) {
    struct Case {
        bool complete;
        float value;
        Events events;
    };
    // A plain kill freezes the value where it is and reports only the kill. With completion the
    // end value is written first, then step, complete and kill follow in that order.
    const Case cases[] = {
        {false, 2.5f, {"t kill"}},
        {true, 10.0f, {"t step", "t complete", "t kill"}},
    };
    for (const Case& c : cases) {
        value = 0.0f;
        events.clear();
        Tween tween = FloatTo(10.0f, 1.0f);
        Recorded(tween, "t");
        Frames(1, 0.25f);
        tween.Kill(c.complete);
        EXPECT_EQ(value, c.value) << c.complete;
        EXPECT_EQ(events, c.events) << c.complete;
        EXPECT_FALSE(tween.IsActive());
        Frames(4, 0.25f);
        EXPECT_EQ(value, c.value) << "a killed tween stays still";
        // Asking for completion on an already killed tween must neither move the value nor add
        // events.
        tween.Kill(true);
        EXPECT_EQ(events, c.events) << "killing twice does nothing";
    }
}

TEST_F(TweenTest, CompleteEndsNowAndAnEndlessTweenEndsItsCurrentLoop) {
    Tween kept = FloatTo(10.0f, 1.0f).SetAutoKill(false).SetDelay(5.0f);
    Recorded(kept, "kept");
    // The tween is still inside its 5 second delay, so completing it also skips the delay. With
    // auto-kill off it stays active afterwards, though no longer playing.
    kept.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    // Neither playing nor completing a finished tween again may repeat its callbacks; the log
    // after two more frames still holds one step and one complete.
    kept.Play();
    kept.Complete();
    Frames(2, 0.5f);
    EXPECT_EQ(events, (Events{"kept step", "kept complete"}));
    kept.Kill();
    EXPECT_EQ(events, (Events{"kept step", "kept complete", "kept kill"}));

    float endless = 0.0f;
    Tween loop = tweens.To([&] { return endless; }, [&](float v) { endless = v; }, 4.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo);
    Frames(10, 0.25f); // in its third loop, running forward
    EXPECT_EQ(endless, 2.0f);
    EXPECT_TRUE(loop.IsPlaying());
    // 2.5 seconds is the middle of the third loop, which runs forward, so completing lands on 4.
    // An endless tween has no last loop, so the current one serves as its end.
    loop.Complete();
    EXPECT_EQ(endless, 4.0f);
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldAndUnscaledTweensRunWhileTimeIsStopped) {
    Tween scaled = FloatTo(10.0f, 1.0f);
    float unscaledValue = 0.0f;
    Tween unscaled = tweens.To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 10.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetUnscaledTime();
    bool called = false;
    tweens.DelayedCall(0.75f, [&] { called = true; }).SetUnscaledTime();

    // Scaled time stands still while unscaled time moves 0.5, so only the tween and the call set
    // to unscaled time advance. The call waits 0.75 and therefore fires on the second update, at
    // 1.0.
    tweens.Update(0.0f, 0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(unscaledValue, 5.0f);
    EXPECT_FALSE(called);
    tweens.Update(0.0f, 0.5f);
    EXPECT_EQ(unscaledValue, 10.0f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(unscaled.IsActive());

    scaled.Pause();
    EXPECT_FALSE(scaled.IsPlaying());
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(value, 0.0f);
    scaled.Play();
    EXPECT_TRUE(scaled.IsPlaying());
    // Half a second after resuming the value is 5: the time spent paused is not caught up.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(value, 5.0f);
    // Bad deltas count as none.
    tweens.Update(-1.0f, -1.0f);
    // The scaled tween is still half-way, so a NaN taken into its time would show in the value
    // checked next.
    tweens.Update(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnTheFirstUpdate) {
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        value = 0.0f;
        events.clear();
        // Endless looping is set on purpose: with no usable duration the loops could never use up
        // time, so the tween must end after a single step.
        Tween tween = FloatTo(3.0f, duration).SetLoops(-1);
        Recorded(tween, "t");
        Frames(1, 0.0f);
        EXPECT_EQ(value, 3.0f) << duration;
        EXPECT_EQ(events, (Events{"t step", "t complete", "t kill"})) << duration;
    }
}

TEST_F(TweenTest, CustomCurveEaseIsFollowedToItsOwnEnd) {
    // Up to the end value half-way, back to the start at the end.
    const AnimationCurve thereAndBack({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)});
    // The value follows the curve to its last key: 10 * 1 at half time, then 10 * 0 at the end.
    // The end value is not forced when the curve finishes elsewhere.
    FloatTo(10.0f, 1.0f).SetEase(thereAndBack);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, DeadTargetIsKilledQuietly) {
    bool alive = true;
    const int target = 0;
    // The address is the key and the predicate reports whether the target still lives.
    Tween tween = FloatTo(10.0f, 1.0f).SetTarget(&target, [&] { return alive; });
    Recorded(tween, "t").OnUpdate([this] { events.push_back("t update"); });
    Frames(1, 0.25f);
    ASSERT_EQ(sets, 1);
    alive = false;
    events.clear();
    // The predicate now fails, so the tween is dropped before its setter or any callback runs, the
    // kill callback included, and the value stays at 2.5.
    Frames(1, 0.25f);
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(value, 2.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tween.IsActive());

    // Completing a tween whose target died does not touch the target either.
    alive = true;
    Tween other = FloatTo(10.0f, 1.0f).SetTarget(&target, [&] { return alive; });
    Recorded(other, "o");
    alive = false;
    other.Kill(true);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, ObjectHandleGivesKeyAndLiveness) {
    // Stands in for the object model's handle: reads empty once destroyed.
    struct Handle {
        const int* object;
        const bool* alive;
        // Both the key and the liveness come from this one object, so SetTarget needs no separate
        // predicate.
        const int* Get() const { return *alive ? object : nullptr; }
        explicit operator bool() const { return *alive; }
    };
    // Both objects hold 0, so only their addresses tell the tweens apart.
    const int objectA = 0;
    const int objectB = 0;
    bool aliveA = true;
    bool aliveB = true;
    Tween a = FloatTo(10.0f, 1.0f).SetTarget(Handle{&objectA, &aliveA});
    Tween b = FloatTo(10.0f, 1.0f).SetTarget(Handle{&objectB, &aliveB});
    EXPECT_EQ(tweens.KillTarget(&objectA), 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    aliveB = false;
    Frames(1, 0.25f);
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(sets, 0);
}

TEST_F(TweenTest, KillTargetKillsOnlyThatTargetsTweensCompletingThemOrNot) {
    const int panel = 0;
    const int other = 0;
    float a = 0.0f;
    float b = 0.0f;
    Tween first = tweens.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetTarget(&panel);
    Recorded(first, "first");
    Tween second = tweens.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetTarget(&panel);
    Recorded(second, "second");
    Tween third = FloatTo(1.0f, 1.0f).SetTarget(&other);
    Frames(1, 0.5f);

    // Returns how many tweens were killed. They finish one after another in creation order, each
    // with all its callbacks before the next begins.
    EXPECT_EQ(tweens.KillTarget(&panel, true), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(events, (Events{"first step", "first complete", "first kill", "second step", "second complete",
                              "second kill"}));
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(tweens.KillTarget(&panel), 0);
    EXPECT_EQ(tweens.KillTarget(nullptr), 0);
    EXPECT_EQ(tweens.KillTarget(&other), 1);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringAnUpdate) {
    float a = 0.0f;
    float b = 0.0f;
    float late = 0.0f;
    // Declared before the killer so that its lambda can refer to them; the victim is assigned only
    // after the killer exists, which also places it later in the update order.
    Tween victim;
    Tween started;
    int selfKills = 0;
    Tween killer = tweens.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).OnUpdate([&] {
        victim.Kill();
        started = tweens.To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    victim = tweens.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    Recorded(victim, "victim");
    Tween suicidal = FloatTo(1.0f, 1.0f);
    // Both callbacks raise the same counter, so a result of 1 shows that the kill ran once and
    // completion did not. The setter had already run before this update callback, hence one set.
    suicidal.OnUpdate([&] { suicidal.Kill(); }).OnKill([&] { ++selfKills; }).OnComplete([&] { ++selfKills; });

    Frames(1, 0.5f);
    EXPECT_GT(a, 0.0f);
    EXPECT_EQ(b, 0.0f) << "killed before its turn in the same update";
    EXPECT_EQ(events, (Events{"victim kill"}));
    EXPECT_EQ(late, 0.0f) << "a tween started during an update moves from the next one";
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(selfKills, 1);
    EXPECT_FALSE(suicidal.IsActive());

    // Cleared so that the next frame does not start another tween on the same value and replace
    // the handle.
    killer.OnUpdate(nullptr);
    Frames(1, 0.5f);
    EXPECT_EQ(late, 0.5f);
    EXPECT_TRUE(started.IsActive());
}

TEST(TweenHandle, StaysSafeAfterItsTweenAndItsManagerAreGone) {
    // Held by pointer so that the manager can be destroyed while handles to its tweens remain.
    auto tweens = std::make_unique<TweenManager>();
    float value = 0.0f;
    Tween old = tweens->To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    old.Kill();
    tweens->Update(0.1f, 0.1f); // frees the record for reuse
    Tween reused = tweens->To([&] { return value; }, [&](float v) { value = v; }, 2.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.SetLoops(3);
    EXPECT_TRUE(reused.IsActive()) << "an old handle never reaches the tween that took its place";

    // Every call on a handle must tolerate a missing manager: actions do nothing and queries give
    // false or zero, as a default-made handle also does.
    tweens.reset();
    EXPECT_FALSE(reused.IsActive());
    reused.Kill(true);
    reused.Complete();
    EXPECT_EQ(reused.Elapsed(), 0.0f);
    EXPECT_EQ(Tween().Duration(), 0.0f);
}

TEST(TweenPunchShake, PunchReturnsToItsStartAndShakeIsRepeatableAndEndless) {
    TweenManager tweens;
    Vector3 scale = Vector3::One();
    float highest = 0.0f;
    tweens.Punch([&] { return scale; },
                 [&](Vector3 v) {
                     scale = v;
                     highest = std::max(highest, v.y);
                 },
                 Vector3{0.15f, 0.15f, 0.15f}, 0.35f, 1, 0.5f);
    for (int i = 0; i < 35; ++i) tweens.Update(0.01f, 0.01f);
    EXPECT_NEAR(highest, 1.15f, 1e-3f);
    // Thirty-five additions of 0.01f may fall just short of 0.35, so one more update makes sure
    // the punch has ended and the scale is exactly back.
    tweens.Update(0.01f, 0.01f);
    EXPECT_EQ(scale, Vector3::One());

    auto run = [](uint64_t seed, std::vector<Vector3>& seen) {
        TweenManager shakes;
        // Each run has its own manager, so the seed is the only thing that can make two runs
        // differ.
        shakes.SeedRandom(seed);
        Vector3 euler{0, 90, 0};
        Tween shake = shakes.Shake([&] { return euler; }, [&](Vector3 v) { euler = v; }, 1.0f, {3, 3, 3}, 10, 90.0f)
                          .SetLoops(-1)
                          .SetAutoKill(false);
        for (int i = 0; i < 75; ++i) {
            shakes.Update(0.05f, 0.05f);
            seen.push_back(euler);
            // With up to 3 on each axis the farthest offset is the corner of a cube, 3 * sqrt(3),
            // about 5.196; the rest is rounding slack.
            EXPECT_LE(Vector3::Distance(euler, {0, 90, 0}), 3.0f * 1.7321f + 1e-3f);
        }
        EXPECT_TRUE(shake.IsPlaying()) << "endless";
        shake.Pause();
        const Vector3 held = euler;
        shakes.Update(0.05f, 0.05f);
        EXPECT_EQ(euler, held);
    };
    std::vector<Vector3> first, second, third;
    run(11, first);
    run(11, second);
    run(12, third);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    // Index 19 is the twentieth update: 20 * 0.05 = 1 second, the end of the first loop.
    EXPECT_NEAR(Vector3::Distance(first[19], {0, 90, 0}), 0.0f, 1e-4f) << "each loop ends where it began";
}
