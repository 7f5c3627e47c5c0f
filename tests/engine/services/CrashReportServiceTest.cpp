/*
 * Checks how the crash reporter becomes ready and what it then puts in crash.log. A dependency
 * check answers through a callback some frames later, and only a completed check with an available
 * status makes the service ready; ordinary lines logged before that are dropped. Fatal errors take
 * another route, through handlers that SetFatalReporting installs and removes.
 */
#include "engine/device/Files.h"
#include "engine/services/CrashReportService.h"
#include "engine/services/FatalErrorHandlers.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

using namespace engine;
using Outcome = DependencyCheck::Outcome;

namespace {

std::string CrashLog(test::EngineHarness& harness) { return Files::Read(harness.DataDir() / "crash.log").text; }

} // namespace

TEST(CrashReportService, DependencyCheckAnswersOnALaterFrame) {
    struct Case {
        DependencyCheck answer;
        bool ready;
    };
    // The last two rows pair Available with a failed or cancelled check, so the status alone
    // cannot make the service ready.
    const Case cases[] = {
        {{Outcome::Completed, DependencyStatus::Available}, true},
        {{Outcome::Completed, DependencyStatus::Unavailable}, false},
        {{Outcome::Failed, DependencyStatus::Available}, false},
        {{Outcome::Cancelled, DependencyStatus::Available}, false},
    };
    for (const Case& c : cases) {
        test::EngineHarness harness;
        CrashReportService& crashes = CrashReportService::Current();
        // A delay of 3 means two silent steps and the answer on the third.
        crashes.ScriptDependencyCheck(c.answer, 3);
        std::vector<DependencyCheck> answers;
        crashes.CheckAndFixDependencies([&](DependencyCheck answer) { answers.push_back(answer); });
        harness.Step(2);
        EXPECT_TRUE(answers.empty());
        harness.Step();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].outcome, c.answer.outcome);
        EXPECT_EQ(answers[0].status, c.answer.status);
        EXPECT_EQ(crashes.IsReady(), c.ready);
    }
}

TEST(CrashReportService, WritesLinesOnlyOnceReady) {
    test::EngineHarness harness;
    CrashReportService& crashes = CrashReportService::Current();
    crashes.Log("before the check");
    crashes.CheckAndFixDependencies({});
    harness.Step();
    // The line break becomes a space so that each entry stays on one line; the count of 4 below
    // relies on it.
    crashes.Log("two\nlines");
    crashes.LogException("std::runtime_error: boom");
    crashes.SetCustomKey("car", "GAZ66");
    crashes.SetUserId("");

    std::string log = CrashLog(harness);
    EXPECT_EQ(log.find("before the check"), std::string::npos);
    EXPECT_NE(log.find(" log: two lines\n"), std::string::npos);
    EXPECT_NE(log.find(" exception: std::runtime_error: boom\n"), std::string::npos);
    EXPECT_NE(log.find(" custom key: car = GAZ66\n"), std::string::npos);
    EXPECT_NE(log.find(" user id: \n"), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4);
}

TEST(CrashReportServiceDeathTest, FatalErrorsReachTheCrashLog) {
    test::EngineHarness harness;
    CrashReportService& crashes = CrashReportService::Current();
    crashes.SetFatalReporting(true);
    EXPECT_TRUE(FatalErrorHandlers::IsInstalled());

    // EXPECT_DEATH raises the signal in a child process, so the parent survives to read the log
    // the child left on disk.
    EXPECT_DEATH(std::raise(SIGSEGV), "");
    EXPECT_NE(CrashLog(harness).find("fatal: signal SIGSEGV"), std::string::npos);

    EXPECT_DEATH(
        {
            try {
                throw std::runtime_error("boom");
            } catch (...) {
                // Called inside the catch block so that the exception is still current and its
                // message can be logged.
                std::terminate();
            }
        },
        "");
    std::string log = CrashLog(harness);
    EXPECT_NE(log.find(" fatal: uncaught exception: boom\n"), std::string::npos);
    EXPECT_EQ(log.find("SIGABRT"), std::string::npos) << "the abort after it is the same crash";

    crashes.SetFatalReporting(false);
    EXPECT_FALSE(FatalErrorHandlers::IsInstalled());
}
