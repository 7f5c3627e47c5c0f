/*
 * Checks when coroutines resume, in what order, and what ends them. Most tests start a routine on
 * a bare host component, step the harness by whole frames of 1/30 s and compare frame numbers or
 * tick counts. Routines report through references to the test's locals, so those locals must
 * outlive the routine. A flag set by a destructor inside the coroutine shows when its frame is
 * really freed, which a stopped tick count alone would not prove.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

// A component that runs whatever routine a test hands it.
class Host : public Component {};

// Sets a flag when the coroutine frame holding it is destroyed.
struct Sentinel {
    // Shared with the test, so the flag can still be read after the coroutine frame is gone. It
    // may be null when a test does not watch for destruction.
    std::shared_ptr<bool> destroyed;
    ~Sentinel() {
        if (destroyed) *destroyed = true;
    }
};

class Routines : public ::testing::Test {
protected:
    Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
    int64_t Frame() const { return Time::FrameCount(); }
    test::EngineHarness harness;
};

// The wait is taken by value and so lives in the coroutine frame. The result is a reference and is
// written only on resume, so a value of -1 means the routine is still waiting.
Routine WaitThenMark(Wait wait, int64_t& resumedAt) {
    co_await std::move(wait);
    resumedAt = Time::FrameCount();
}

TEST_F(Routines, WaitsResumeInALaterFrameNeverAtOnce) {
    Host* host = MakeHost();
    harness.Step();
    struct Case {
        const char* name;
        Wait wait;
        int64_t frames;
    };
    std::vector<Case> cases;
    cases.push_back({"NextFrame", Wait::NextFrame(), 1});
    cases.push_back({"zero seconds", Wait::Seconds(0), 1});
    cases.push_back({"zero real seconds", Wait::RealSeconds(0), 1});
    cases.push_back({"Frames(3)", Wait::Frames(3), 3});
    cases.push_back({"Frames(0)", Wait::Frames(0), 1});
    cases.push_back({"condition already true", Wait::Until([] { return true; }), 1});
    cases.push_back({"while already false", Wait::While([] { return false; }), 1});
    cases.push_back({"0.1 game seconds at 30 fps", Wait::Seconds(0.1), 3});
    // Sized once before any routine starts, because each routine keeps a reference to its element
    // and a reallocation would leave it dangling.
    std::vector<int64_t> resumed(cases.size(), -1);
    const int64_t start = Frame();
    for (size_t i = 0; i < cases.size(); ++i) host->StartCoroutine(WaitThenMark(std::move(cases[i].wait), resumed[i]));
    // Even waits that are already satisfied, such as zero seconds or a true condition, must not
    // resume inside StartCoroutine.
    for (int64_t r : resumed) EXPECT_EQ(r, -1);
    harness.Step(5);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(resumed[i], start + cases[i].frames) << cases[i].name;
}

TEST_F(Routines, GameSecondsStopAtTimeScaleZeroButRealSecondsGoOn) {
    Host* host = MakeHost();
    int64_t game = -1, real = -1;
    host->StartCoroutine(WaitThenMark(Wait::Seconds(0.5), game));
    host->StartCoroutine(WaitThenMark(Wait::RealSeconds(0.5), real));
    Time::SetTimeScale(0.0f);
    // Sixty frames add no game time at scale zero, but the real wait ends after 15 frames of 1/30
    // s. The game wait needs its own 15 frames once the scale is back, so it resumes at frame 60 +
    // 15 = 75.
    harness.Step(60);
    EXPECT_EQ(game, -1);
    EXPECT_EQ(real, 15);
    Time::SetTimeScale(1.0f);
    harness.Step(15);
    EXPECT_EQ(game, 75);
}

TEST_F(Routines, RealSecondsFollowTheVirtualClockAdvancedWithoutFrames) {
    Host* host = MakeHost();
    int64_t real = -1;
    host->StartCoroutine(WaitThenMark(Wait::RealSeconds(10.0), real));
    // Moving the clock alone resumes nothing. The wait is found to be over when the next frame
    // runs.
    harness.AdvanceRealtime(10.0);
    EXPECT_EQ(real, -1);
    harness.Step();
    EXPECT_EQ(real, 1);
}

TEST_F(Routines, ConditionsAreCheckedOncePerFrame) {
    Host* host = MakeHost();
    int checks = 0;
    bool ready = false;
    int64_t resumed = -1;
    host->StartCoroutine(WaitThenMark(Wait::Until([&] {
                                          ++checks;
                                          return ready;
                                      }),
                                      resumed));
    harness.Step(4);
    EXPECT_EQ(checks, 4);
    // The fifth check is the first to see true, so the routine resumes at frame 5. The three
    // frames after that add no checks, because a finished wait is no longer polled.
    ready = true;
    harness.Step();
    EXPECT_EQ(resumed, 5);
    harness.Step(3);
    EXPECT_EQ(checks, 5);
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child begins");
    co_await Wait::Frames(2);
    trace.push_back("child ends");
}

Routine Parent(std::vector<std::string>& trace) {
    trace.push_back("parent begins");
    // The child runs up to its own first wait inside this call. It ends at frame 2, the parent
    // goes on in that same frame, and its own wait then carries it to frame 3.
    co_await Child(trace);
    trace.push_back("parent goes on at frame " + std::to_string(Time::FrameCount()));
    co_await Wait::NextFrame();
    trace.push_back("parent ends");
}

TEST_F(Routines, ANestedRoutineRunsAtOnceAndTheCallerGoesOnWhenItEnds) {
    Host* host = MakeHost();
    std::vector<std::string> trace;
    RoutineHandle handle = host->StartCoroutine(Parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent begins", "child begins"}));
    harness.Step(2);
    EXPECT_EQ(trace.back(), "parent goes on at frame 2");
    EXPECT_TRUE(handle.IsRunning());
    harness.Step();
    EXPECT_EQ(trace.back(), "parent ends");
    EXPECT_FALSE(handle.IsRunning());
}

// Never ends by itself, so its sentinel can only fire when someone else destroys the coroutine
// frame. Each frame it lives through adds one tick.
Routine Forever(std::shared_ptr<bool> destroyed, int& ticks) {
    Sentinel sentinel{std::move(destroyed)};
    for (;;) {
        co_await Wait::NextFrame();
        ++ticks;
    }
}

TEST_F(Routines, StopByHandleAndStopAllEndTheRoutinesAndFreeTheirFrames) {
    Host* host = MakeHost();
    auto firstGone = std::make_shared<bool>(false), secondGone = std::make_shared<bool>(false);
    int first = 0, second = 0;
    RoutineHandle a = host->StartCoroutine(Forever(firstGone, first));
    RoutineHandle b = host->StartCoroutine(Forever(secondGone, second));
    harness.Step(2);
    host->StopCoroutine(a);
    // The frame is freed inside StopCoroutine, with no further step. The other routine keeps
    // ticking: two frames before the stop and two after make four.
    EXPECT_TRUE(*firstGone);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    harness.Step(2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 4);
    host->StopAllCoroutines();
    EXPECT_TRUE(*secondGone);
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(Routines, BelongToTheirObjectDestroyAndDeactivateStopThemDisableDoesNot) {
    struct Setup {
        GameObject* object;
        Host* host;
        std::shared_ptr<bool> gone = std::make_shared<bool>(false);
        int ticks = 0;
        RoutineHandle handle;
    };
    auto make = [&](const char* name) {
        // Held by pointer because the running routine keeps a reference to ticks, so the Setup
        // must not move when it is returned.
        auto s = std::make_unique<Setup>();
        s->object = GameObject::Create(name);
        s->host = s->object->AddComponent<Host>();
        s->handle = s->host->StartCoroutine(Forever(s->gone, s->ticks));
        return s;
    };
    auto destroyed = make("destroyed"), deactivated = make("deactivated"), disabled = make("disabled"),
         parentOff = make("child");
    GameObject* parent = GameObject::Create("parent");
    // This object is never deactivated itself. It goes inactive through its parent, which must
    // stop its routine just the same.
    parentOff->object->GetTransform().SetParent(&parent->GetTransform());
    harness.Step();

    Object::Destroy(destroyed->object);
    deactivated->object->SetActive(false);
    disabled->host->SetEnabled(false);
    parent->SetActive(false);
    EXPECT_TRUE(*deactivated->gone);
    EXPECT_TRUE(*parentOff->gone);
    EXPECT_TRUE(destroyed->handle.IsRunning()) << "destroy waits for the end of the frame";
    harness.Step();
    EXPECT_TRUE(*destroyed->gone);
    EXPECT_FALSE(destroyed->handle.IsRunning());
    EXPECT_TRUE(disabled->handle.IsRunning());
    // One tick before the component was disabled and one after it: disabling the component leaves
    // its routine running.
    EXPECT_EQ(disabled->ticks, 2);

    // Reactivating does not bring a stopped routine back.
    deactivated->object->SetActive(true);
    harness.Step();
    EXPECT_EQ(deactivated->ticks, 1);
}

TEST_F(Routines, InactiveObjectsStartNothingAndExceptionsEndOnlyTheirRoutine) {
    LogCapture capture;
    Host* host = MakeHost();
    host->GetGameObject().SetActive(false);
    int ticks = 0;
    // Starting on an inactive object gives an empty handle and logs an error. The routine never
    // ticks, so the count of 3 below comes from the later one alone.
    RoutineHandle none = host->StartCoroutine(Forever(nullptr, ticks));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Routine not started: host is inactive"));

    host->GetGameObject().SetActive(true);
    auto throwing = []() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    };
    RoutineHandle bad = host->StartCoroutine(throwing());
    RoutineHandle good = host->StartCoroutine(Forever(nullptr, ticks));
    harness.Step(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "boom"));
}

TEST_F(Routines, ResumeInStartOrder) {
    Host* host = MakeHost();
    std::vector<int> order;
    // A coroutine lambda reads its captures through the closure object, which is not copied into
    // the coroutine frame, so tagged must stay alive until the last routine has resumed.
    auto tagged = [&order](int tag, Wait wait) -> Routine {
        co_await std::move(wait);
        order.push_back(tag);
    };
    host->StartCoroutine(tagged(1, Wait::Seconds(0.05)));
    host->StartCoroutine(tagged(2, Wait::NextFrame()));
    host->StartCoroutine(tagged(3, Wait::Frames(2)));
    host->StartCoroutine(tagged(4, Wait::NextFrame()));
    harness.Step(2);
    // Routines 2 and 4 resume in frame 1. The 0.05 s wait needs two frames of 1/30 s, so 1 comes
    // due in frame 2 together with 3, and start order decides between them.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

} // namespace
