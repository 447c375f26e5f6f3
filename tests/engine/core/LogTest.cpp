#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(Log, LineWrittenInsideAHandlerIsNotDeliveredAgain) {
    LogCapture capture;
    std::vector<std::string> delivered;
    auto token = Log::messageReceived().Add([&](const std::string& msg, const std::string& stack, LogType type) {
        delivered.push_back(msg);
        EXPECT_TRUE(stack.empty());
        if (type == LogType::Error) Log::Info("console: " + msg);  // the developer console echoes errors
    });
    Log::Error("bad thing");
    Log::Warning("careful");
    Log::messageReceived().Remove(token);
    Log::Info("after");

    EXPECT_EQ(delivered, (std::vector<std::string>{"bad thing", "careful"}));
    // Still written: the capture sees the echo.
    EXPECT_EQ(capture.Count(LogType::Log, "console: bad thing"), 1);
    EXPECT_EQ(capture.Count(LogType::Error), 1);
    EXPECT_TRUE(capture.Contains("after"));
}

TEST(Log, DebugChannelFollowsTheBuild) {
    LogCapture capture;
    Log::Debug("trace line");
#ifdef NDEBUG
    EXPECT_FALSE(capture.Contains("trace line"));
#else
    EXPECT_TRUE(capture.Contains("trace line"));
#endif
}
