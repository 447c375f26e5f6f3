#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/IoLog.h"

namespace engine::io::detail {
namespace {

TEST(IoLog, ASinkThatLogsThroughIoAgainDoesNotDeadlock) {
    // The engine's sink hands lines to log handlers, and a handler may write to a file.
    std::vector<std::string> lines;
    SetIoLogSink([&lines](IoLogLevel, std::string_view text) {
        lines.emplace_back(text);
        if (lines.size() == 1) IoLog(IoLogLevel::Info, "from the handler");
    });
    IoLog(IoLogLevel::Warning, "first");
    SetIoLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "from the handler"}));
}

}  // namespace
}  // namespace engine::io::detail
