/*
 * Drives crash reporting from the scripted dependency check through Init to the log file. Init
 * only asks; the answer arrives on a later harness step, and just a completed check with an
 * available status turns reporting on and installs the fatal error handlers. Until then, forwarded
 * messages are dropped.
 */
#include "game/services/CrashReportManager.h"

#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/services/CrashReportService.h"
#include "engine/services/FatalErrorHandlers.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::DependencyCheck;
using engine::DependencyStatus;
using engine::LogLevel;
using game::CrashReportManager;
using Outcome = DependencyCheck::Outcome;

TEST(CrashReportManager, InitialisesOnlyWhenTheServiceIsAvailable) {
    struct Case {
        DependencyCheck answer;
        bool initialised;
        const char* line;
        LogLevel level;
    };
    // Failed and Cancelled carry an Available status on purpose: the outcome has to be judged
    // first, or these two rows would initialise.
    const Case cases[] = {
        {{Outcome::Completed, DependencyStatus::Available}, true, "Crash reporting initialised", LogLevel::Info},
        {{Outcome::Completed, DependencyStatus::Unavailable}, false, "dependency status unavailable",
         LogLevel::Warning},
        {{Outcome::Failed, DependencyStatus::Available}, false, "dependency check failed", LogLevel::Warning},
        {{Outcome::Cancelled, DependencyStatus::Available}, false, "dependency check failed", LogLevel::Warning},
    };
    for (const Case& c : cases) {
        // One runtime per case, since the handlers are global and must be gone again before the
        // next row checks them.
        engine::test::EngineHarness harness;
        engine::CrashReportService::Current().ScriptDependencyCheck(c.answer);
        auto* crashes = engine::GameObject::Create("Crash")->AddComponent<CrashReportManager>();
        int calls = 0;
        engine::LogCapture log;
        crashes->Init([&] { ++calls; });
        EXPECT_EQ(calls, 0) << "the answer comes later";
        harness.Step();
        // The callback runs once for failures as well, so a caller waiting on it is not left
        // hanging.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(crashes->IsInitialized(), c.initialised);
        EXPECT_TRUE(log.Has(c.level, c.line)) << c.line;
        EXPECT_EQ(engine::FatalErrorHandlers::IsInstalled(), c.initialised);
    }
    EXPECT_FALSE(engine::FatalErrorHandlers::IsInstalled()) << "put back with the runtime";
}

TEST(CrashReportManager, ForwardsOnlyOnceInitialised) {
    engine::test::EngineHarness harness;
    auto* crashes = engine::GameObject::Create("Crash")->AddComponent<CrashReportManager>();
    // Dropped for good, not queued: it must not turn up in the file after initialisation either.
    crashes->Log("too early");
    crashes->Init();
    harness.Step();
    crashes->Log("chunk 12 stalled");
    std::runtime_error error("boom");
    crashes->LogException(&error);
    crashes->LogException(nullptr);

    std::string log = engine::Files::Read(harness.DataDir() / "crash.log").text;
    EXPECT_EQ(log.find("too early"), std::string::npos);
    EXPECT_NE(log.find("log: chunk 12 stalled"), std::string::npos);
    EXPECT_NE(log.find("exception: boom"), std::string::npos);
    // One line for the message and one for the exception; the null exception adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}
