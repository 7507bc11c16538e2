// The log's levels: every line is captured whatever its level, but only information and above
// reach standard error unless the run is verbose; each level keeps its own prefix.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

class LogLevels : public ::testing::Test {
protected:
    LogLevels() : m_echo(Log::Echo()) {
        Log::SetEcho(true);
        Log::ClearCaptured();
    }
    ~LogLevels() override {
        Log::SetShownLevel(LogLevel::Info);
        Log::SetEcho(m_echo);
    }
    static std::string WriteAll() {
        testing::internal::CaptureStderr();
        Log::Debug("network chatter");
        Log::Info("scene loaded");
        Log::Warning("a field is missing");
        Log::Error("cannot go on");
        return testing::internal::GetCapturedStderr();
    }

private:
    bool m_echo;
};

TEST_F(LogLevels, DebugLinesAreCapturedButShownOnlyWhenVerbose) {
    EXPECT_EQ(WriteAll(), "scene loaded\nwarning: a field is missing\nerror: cannot go on\n");
    EXPECT_TRUE(Log::Contains("network chatter", LogLevel::Debug));

    Log::SetShownLevel(LogLevel::Debug);
    EXPECT_EQ(WriteAll(), "debug: network chatter\nscene loaded\nwarning: a field is missing\nerror: cannot go on\n");

    Log::SetShownLevel(LogLevel::Warning);
    EXPECT_EQ(WriteAll(), "warning: a field is missing\nerror: cannot go on\n");
    EXPECT_EQ(Log::Captured().size(), 12u);
}

}  // namespace
}  // namespace eng
