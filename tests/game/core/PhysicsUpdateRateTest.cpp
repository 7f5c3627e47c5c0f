/*
 * Starts the component with several rates and compares the engine's fixed step and the log with
 * what is expected.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/PhysicsUpdateRate.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PhysicsUpdateRate, SetsTheFixedStepAtStartAndRefusesRatesOfZeroOrLess) {
    struct Case {
        int32_t rate;
        float step;
    };
    for (const Case& c : {Case{60, 1.0f / 60.0f}, Case{25, 0.04f}, Case{0, 0.02f}, Case{-30, 0.02f}}) {
        test::EngineHarness harness;
        LogCapture log;
        GameObject::Create("Physics")->AddComponent<game::PhysicsUpdateRate>()->updatesPerSecond = c.rate;
        harness.Step();
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), c.step) << c.rate;
        // Both directions count: 0 and -30 must warn and give 0.02, while 60 and 25 must set their
        // step without this warning.
        EXPECT_EQ(log.Has(LogLevel::Warning, "updatesPerSecond must be above 0"), c.rate <= 0);
    }
}
