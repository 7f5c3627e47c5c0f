#include "engine/log/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureRecordsLevelsAndNests) {
    LogCapture outer;
    Log::Info("outer line");
    {
        LogCapture inner;
        Log::Warning("inner warning");
        Log::Error("inner error");
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(inner.Has(LogLevel::Error, "inner"));
    }
    Log::Error("after inner");
    EXPECT_EQ(outer.Count(LogLevel::Info, "outer"), 1u);
    EXPECT_EQ(outer.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
}
