/*
 * Checks the order of events inside one engine frame and how the clock splits a frame into fixed
 * steps. A recording component and a recording frame system both append to one shared log, so each
 * expected list shows how component callbacks, coroutine resumes and system hooks interleave. The
 * fixture points the log at itself before each test, and Frame() clears it, advances the harness
 * by a chosen delta and returns what that frame recorded.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running fixture's log and is null between tests. Record() drops entries while it
// is null, so callbacks that fire during harness teardown write nowhere.
std::vector<std::string>* g_log = nullptr;
void Record(std::string entry) {
    if (g_log) g_log->push_back(std::move(entry));
}

class Recorder : public Component {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        // All three routines begin in Start, after the first frame's fixed steps. The end-of-frame
        // wait can still resume in that same frame, while the next-frame wait resumes one frame
        // later.
        StartCoroutine(EveryFixedStep());
        StartCoroutine(EveryFrame());
        StartCoroutine(EveryEndOfFrame());
    }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDestroy() override { Record("OnDestroy"); }

    Routine EveryFixedStep() {
        for (;;) {
            co_await Wait::FixedStep();
            Record("routine:fixed");
        }
    }
    Routine EveryFrame() {
        for (;;) {
            co_await Wait::NextFrame();
            Record("routine:frame");
        }
    }
    Routine EveryEndOfFrame() {
        for (;;) {
            co_await Wait::EndOfFrame();
            Record("routine:end");
        }
    }
};

class RecordingSystem : public FrameSystem {
public:
    void OnFrameBegin() override { Record("input"); }
    void OnFixedStep() override { Record("physics"); }
    void OnUiEvents() override { Record("ui"); }
    void OnTweens() override { Record("tweens"); }
    void OnRender() override { Record("render"); }
    void OnEndOfFrame() override { Record("end"); }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        harness.GetRuntime().AddSystem<RecordingSystem>();
        Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override { g_log = nullptr; }

    std::vector<std::string> Frame(double delta) {
        // Entries recorded since the last frame, such as Awake from AddComponent, are dropped
        // here, so the result holds one frame only.
        log.clear();
        harness.StepDelta(delta);
        return log;
    }

    std::vector<std::string> log;
    test::EngineHarness harness;
};

using Events = std::vector<std::string>;

TEST_F(FrameOrder, StepsRunInTheDocumentedOrderWithFixedStepsByTheAccumulator) {
    GameObject::Create("recorder")->AddComponent<Recorder>();
    EXPECT_EQ(log, (Events{"Awake", "OnEnable"}));

    // 0.045 s holds two fixed steps; the component has not started yet, so
    // its FixedUpdate waits while the physics step still runs.
    EXPECT_EQ(Frame(0.045), (Events{"input", "physics", "physics", "ui", "Start", "Update", "tweens", "LateUpdate",
                                 "render", "routine:end", "end"}));

    // 0.005 left + 0.040 = two steps again, now with the component.
    EXPECT_EQ(Frame(0.040), (Events{"input", "FixedUpdate", "physics", "routine:fixed", "FixedUpdate", "physics",
                                 "routine:fixed", "ui", "Update", "routine:frame", "tweens", "LateUpdate", "render",
                                 "routine:end", "end"}));

    // 0.005 + 0.010 is short of a step: none runs.
    EXPECT_EQ(Frame(0.010), (Events{"input", "ui", "Update", "routine:frame", "tweens", "LateUpdate", "render",
                                 "routine:end", "end"}));
}

TEST_F(FrameOrder, LongFramesAreCappedByTheMaximumDelta) {
    Time::SetMaximumDeltaTime(0.1f);
    const double gameTime = Time::GameTime();
    const double unscaledTime = Time::UnscaledTime();
    // One second is cut to the 0.1 s cap, which holds five fixed steps of 0.02 s. Without the cap
    // it would hold fifty.
    Frame(1.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), 5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_NEAR(Time::GameTime() - gameTime, 0.1, 1e-6);
    // Real time is what it is.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f);
    EXPECT_NEAR(Time::UnscaledTime() - unscaledTime, 1.0, 1e-9);

    // The default cap is a third of a second, whatever the time scale.
    Time::SetMaximumDeltaTime(1.0f / 3.0f);
    // The cap applies after scaling: 0.25 s times 4 is 1 s and is cut to a third, while 0.05 s
    // times 4 is 0.2 s and passes whole.
    Time::SetTimeScale(4.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    Frame(0.05);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
}

TEST_F(FrameOrder, EndOfFrameDestroysThenActivatesLoadedScenes) {
    harness.DefineScene("Next", [](Scene) { GameObject::Create("loaded")->AddComponent<Recorder>(); });
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Recorder>();
    harness.Step();
    SceneManager::SceneLoaded().Subscribe([](Scene scene, LoadSceneMode) { Record("loaded:" + scene.Name()); });
    Object::Destroy(doomed);
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive));
    Events frame = Frame(1.0 / 30.0);
    // The last five entries begin with the system's own end hook. The deferred destroy follows it,
    // then the new scene's objects wake, and only then does the loaded event fire.
    Events tail(frame.end() - 5, frame.end());
    EXPECT_EQ(tail, (Events{"end", "OnDestroy", "Awake", "OnEnable", "loaded:Next"}));
}

TEST_F(FrameOrder, ClockSettingsThatWouldStallTheLoopAreRefused) {
    engine::LogCapture capture;
    Time::SetFixedDeltaTime(0.0f);
    Time::SetMaximumDeltaTime(-1.0f);
    Time::SetTimeScale(-2.0f);
    // A refused value leaves the old one in place: 0.02 comes from SetUp, the other two are
    // defaults. Each refusal logs one warning, hence three.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
}

TEST_F(FrameOrder, DeltaTimeInsideAFixedStepIsTheFixedDelta) {
    struct Probe : Component {
        float fixedDelta = 0, frameDelta = 0;
        void FixedUpdate() override { fixedDelta = Time::DeltaTime(); }
        void Update() override { frameDelta = Time::DeltaTime(); }
    };
    auto* probe = GameObject::Create()->AddComponent<Probe>();
    Time::SetTimeScale(0.5f);
    // Three frames of 1/30 s at half speed give 0.05 s of game time, enough for two fixed steps.
    // The first step falls in the second frame, when the probe has already started, so fixedDelta
    // does get written.
    harness.Step(3);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe->frameDelta, 0.5f / 30.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 30.0f);
}

} // namespace
