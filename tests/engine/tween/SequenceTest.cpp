/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays them through
 * loops, kills and dead targets. The tests drive a TweenManager directly, without an engine loop,
 * by passing scaled and unscaled deltas to Update. Steps animate the fixture's float fields and
 * push their completion and kill into a shared event list, so both values and event order can be
 * compared. Steps and settings must be in place before the sequence first updates.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
protected:
    TweenManager tweens;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    Events events;

    // A linear 0 -> 1 tween of one of the fields that reports its completion
    // and its kill under a name.
    Tween Step(float& field, float duration, const std::string& name) {
        // The end value is 1 and the fields start at 0, so with linear easing a field's value is
        // also the step's progress.
        return tweens.To([&field] { return field; }, [&field](float v) { field = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { events.push_back(name + " done"); })
            .OnKill([this, name] { events.push_back(name + " kill"); });
    }
    std::function<void()> Note(const std::string& text) {
        return [this, text] { events.push_back(text); };
    }
    void Frames(int count, float delta) {
        // Both clocks get the same delta. Tests that need them to differ call Update themselves,
        // with the scaled delta first and the unscaled one second.
        for (int i = 0; i < count; ++i) tweens.Update(delta, delta);
    }
};

} // namespace

TEST_F(SequenceTest, StepsAndCallbacksRunInTimeOrderWhateverTheFrameLength) {
    // The short frame crosses the timeline bit by bit, the long one passes all 2.5 s in a single
    // update. Both must give the same event list.
    for (float frame : {0.125f, 10.0f}) {
        a = b = c = d = 0.0f;
        events.clear();
        Sequence sequence = tweens.CreateSequence();
        sequence.AppendCallback(Note("start"))
            .Append(Step(a, 1.0f, "A"))         // 0 .. 1
            .Join(Step(b, 0.5f, "B"))           // 0 .. 0.5
            .AppendInterval(0.5f)               // end at 1.5
            .AppendCallback(Note("after pause")) // 1.5
            .Insert(0.25f, Step(c, 0.25f, "C")) // 0.25 .. 0.5
            .InsertCallback(0.75f, Note("at 0.75"))
            .Append(Step(d, 1.0f, "D")) // 1.5 .. 2.5
            .AppendCallback(Note("end"));
        sequence.OnComplete(Note("sequence done"));
        EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

        if (frame < 1.0f) {
            // At 1.75 s, D has run for 0.25 s since its start at 1.5. The eight frames that follow
            // add 1 s and pass the end at 2.5.
            Frames(14, frame); // 1.75 s
            EXPECT_EQ(a, 1.0f);
            EXPECT_EQ(b, 1.0f);
            EXPECT_EQ(c, 1.0f);
            EXPECT_EQ(d, 0.25f);
            EXPECT_TRUE(sequence.IsPlaying());
        }
        Frames(8, frame);
        // B and C both end at 0.5 and report in the order they were added. Steps are not killed as
        // they finish but together, after the sequence itself has completed.
        EXPECT_EQ(events, (Events{"start", "B done", "C done", "at 0.75", "A done", "after pause", "D done", "end",
                                  "sequence done", "A kill", "B kill", "C kill", "D kill"}))
            << "frame " << frame;
        EXPECT_EQ(d, 1.0f);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, KillingASequenceKillsItsStepsCompletingThemOrNot) {
    struct Case {
        bool complete;
        float a, b;
        Events events;
    };
    // The kill comes at 0.5 s, halfway through A. Without completing, the values stay where they
    // are and no callback but the kills runs. With completing, the remaining steps jump to their
    // ends and the callbacks between them still fire in order.
    const Case cases[] = {
        {false, 0.5f, 0.0f, {"A kill", "B kill", "sequence kill"}},
        {true,
         1.0f,
         1.0f,
         {"A done", "middle", "B done", "end", "sequence done", "A kill", "B kill", "sequence kill"}},
    };
    for (const Case& k : cases) {
        a = b = 0.0f;
        events.clear();
        Tween stepA = Step(a, 1.0f, "A");
        Sequence sequence = tweens.CreateSequence();
        sequence.Append(stepA).AppendCallback(Note("middle")).Append(Step(b, 1.0f, "B")).AppendCallback(Note("end"));
        sequence.OnComplete(Note("sequence done")).OnKill(Note("sequence kill"));
        Frames(2, 0.25f);
        sequence.Kill(k.complete);
        EXPECT_EQ(a, k.a) << k.complete;
        EXPECT_EQ(b, k.b) << k.complete;
        EXPECT_EQ(events, k.events) << k.complete;
        EXPECT_FALSE(stepA.IsActive());
        Frames(8, 0.25f);
        EXPECT_EQ(a, k.a) << "nothing moves after the kill";
    }

    // Cancelled from one of its own callbacks: the later steps never start.
    a = b = 0.0f;
    events.clear();
    Sequence cancelled = tweens.CreateSequence();
    cancelled.Append(Step(a, 0.5f, "A"))
        .AppendCallback([&] { cancelled.Kill(); })
        .Append(Step(b, 0.5f, "B"))
        .AppendCallback(Note("never"));
    // One 5 s frame would cover the whole sequence, but the kill at 0.5 s must stop the rest of
    // that same update. B never moves, yet it still gets its kill callback.
    Frames(1, 5.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(events, (Events{"A done", "A kill", "B kill"}));

    // A step's kill callback that kills another tween while the sequence goes.
    events.clear();
    Tween bystander = Step(c, 1.0f, "C");
    Sequence chained = tweens.CreateSequence();
    // This OnKill replaces the one set in Step(), which is why no "A kill" is expected. C is
    // killed from inside the loop over the steps, which must then still reach B.
    chained.Append(Step(a, 1.0f, "A").OnKill([&] { bystander.Kill(); })).Append(Step(b, 1.0f, "B"));
    chained.Kill();
    EXPECT_EQ(events, (Events{"C kill", "B kill"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheStepsAndYoyoLoopsRunThemBack) {
    Sequence restart = tweens.CreateSequence();
    restart.AppendCallback(Note("begin")).Append(Step(a, 1.0f, "A")).Append(Step(b, 1.0f, "B"));
    restart.AppendCallback(Note("end"));
    restart.SetLoops(2).OnStepComplete(Note("loop"));
    Frames(5, 0.25f);
    // At 1.25 s, A is done and B is a quarter through.
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.25f);
    Frames(4, 0.25f); // 2.25 s: a quarter into the second loop
    EXPECT_EQ(a, 0.25f);
    // Restarting the loop puts B back to its start value, although its own turn in the second loop
    // has not come yet.
    EXPECT_EQ(b, 0.0f);
    Frames(7, 0.25f);
    EXPECT_EQ(events, (Events{"begin", "A done", "B done", "end", "loop", "begin", "A done", "B done", "end", "loop",
                              "A kill", "B kill"}));
}

TEST_F(SequenceTest, YoyoLoopsRunTheStepsBackAndFireCallbacksOnTheWayBack) {
    Sequence yoyo = tweens.CreateSequence();
    yoyo.AppendCallback(Note("begin")).Append(Step(a, 1.0f, "A")).Append(Step(b, 1.0f, "B"));
    yoyo.AppendCallback(Note("end")).InsertCallback(0.5f, Note("half"));
    yoyo.SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("loop")).OnComplete(Note("done"));
    // The forward pass takes 2 s, so 2.5 s is half a second into the way back: B has returned to
    // 0.5 and A still waits at its end.
    Frames(10, 0.25f); // 0.5 s into the way back
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.5f);
    Frames(4, 0.25f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    Frames(2, 0.25f);
    EXPECT_EQ(a, 0.0f);
    // On the way back the callbacks fire in reverse, "half" before "begin". "end" sits at the turn
    // and fires once, and the steps do not report completion again.
    EXPECT_EQ(events, (Events{"begin", "half", "A done", "B done", "end", "loop", "half", "begin", "loop", "done",
                              "A kill", "B kill"}));
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTimeIsStoppedWithLoopingAndDelayedSteps) {
    // The shape of a notification card: slide and fade in, pulse twice, wait, fade out.
    Sequence card = tweens.CreateSequence();
    card.Append(Step(a, 0.5f, "in"))
        .Append(tweens.To([this] { return b; }, [this](float v) { b = v; }, 1.0f, 0.25f)
                    .SetEase(Ease::Linear)
                    .SetLoops(2, LoopType::Yoyo))
        .Append(Step(c, 0.25f, "out").SetDelay(1.0f));
    // Set on the sequence alone: its steps follow its clock, so they move below although the
    // scaled delta is zero.
    card.SetUnscaledTime().OnComplete(Note("card done"));
    // 0.5 for the slide, two loops of 0.25 for the pulse, then 1.0 of delay and 0.25 of fade: 2.25
    // in all. The delay counts as part of the step's length.
    EXPECT_FLOAT_EQ(card.Duration(), 2.25f);

    tweens.Update(0.0f, 0.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    tweens.Update(0.0f, 0.25f);
    EXPECT_EQ(b, 0.0f);
    // This reaches 1.875 s, while the last step's delay runs from 1.0 to 2.0.
    tweens.Update(0.0f, 0.875f);
    EXPECT_EQ(c, 0.0f) << "still in its delay";
    tweens.Update(0.0f, 0.375f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(events, (Events{"in done", "out done", "card done", "in kill", "out kill"}));
}

TEST_F(SequenceTest, EndlessStepKeepsTheSequenceGoingUntilKilled) {
    // A quick pulse sixteen times, then a slow one for ever.
    Sequence pulse = tweens.CreateSequence();
    pulse.Append(tweens.To([this] { return a; }, [this](float v) { a = v; }, 1.0f, 0.16f).SetLoops(16, LoopType::Yoyo))
        .Append(tweens.To([this] { return b; }, [this](float v) { b = v; }, 1.0f, 0.7f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo));
    // A step with endless loops makes the whole duration infinite, so nothing appended after it
    // would get its turn.
    EXPECT_TRUE(std::isinf(pulse.Duration()));
    Frames(100, 1.0f);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_EQ(a, 0.0f) << "an even number of yoyo loops ends at the start";
    const float before = b;
    // A tenth of a second is short against the 0.7 s leg. At 100 s the second step is 0.14 s into
    // a leg, so this frame cannot turn round and land on the same value.
    Frames(1, 0.1f);
    EXPECT_NE(b, before);
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, DeadStepIsDroppedQuietlyAndTheRestRuns) {
    bool alive = true;
    const int target = 0;
    Sequence sequence = tweens.CreateSequence();
    // The lambda decides whether the target still lives; the test flips it halfway.
    sequence.Append(Step(a, 1.0f, "A").SetTarget(&target, [&] { return alive; }))
        .Join(Step(b, 1.0f, "B"))
        .AppendCallback(Note("end"));
    Frames(1, 0.5f);
    alive = false;
    Frames(1, 0.5f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
    // The dead step stays at 0.5 and reports neither completion nor kill, while B and the callback
    // after it run as planned.
    EXPECT_EQ(events, (Events{"B done", "end", "B kill"}));
}

TEST_F(SequenceTest, RefusesStepsThatCannotBeAddedWithAWarning) {
    LogCapture log;
    Sequence outer = tweens.CreateSequence();
    Sequence inner = tweens.CreateSequence();
    // First of six refused calls. The others are adding the owned step to another sequence, adding
    // a running tween, extending a sequence that has updated, and pausing and killing a step
    // through its own handle.
    outer.Append(inner);
    Tween owned = Step(a, 1.0f, "A");
    outer.Append(owned);
    Sequence other = tweens.CreateSequence();
    other.Append(owned);
    Tween running = Step(b, 1.0f, "B");
    Frames(1, 0.25f);
    Sequence late = tweens.CreateSequence();
    late.Append(running);
    outer.AppendInterval(5.0f);
    owned.Pause();
    owned.Kill();
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "a sequence cannot hold a sequence"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "already in a sequence"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "already started"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "before the sequence first updates"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "belongs to a sequence"));
    // Only the owned step counts: neither the refused inner sequence nor the refused 5 s interval
    // has changed the length.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    EXPECT_TRUE(owned.IsPlaying());
    Frames(3, 0.25f);
    EXPECT_EQ(a, 1.0f);
}
