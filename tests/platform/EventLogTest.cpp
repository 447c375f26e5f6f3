// The services' logs on a full disk and with something else in their place.
#include <filesystem>
#include <sstream>

#include "engine/io/StorageFault.h"
#include "platform/EventLog.h"
#include "tests/platform/PlatformFixture.h"

namespace {

class EventLogTest : public PlatformTest {};

// The last event matters as much as the failed ones: "after" must be recorded once the disk has
// room, and start on a clean line.
TEST_F(EventLogTest, AFullDiskTearsNoLineAndIsReportedOnce) {
    const platform::EventLog log("analytics.log", true);
    log.Append({{"event", "first"}});
    int appends = 0;
    engine::io::SetStorageFaultHook([&](engine::io::StorageStep step, std::string_view name) {
        // The && chain raises the count only for Append steps on analytics.log. Steps 1 to 3 fail;
        // at the 4th the count is 4 and the write of "after" goes through.
        return step == engine::io::StorageStep::Append && name == "analytics.log" && ++appends <= 3;
    });
    engine::LogCapture capture;
    for (const char* event : {"lost 1", "lost 2", "lost 3", "after"}) log.Append({{"event", event}});
    engine::io::SetStorageFaultHook({});
    EXPECT_EQ(capture.Count(engine::LogType::Error, "could not record to analytics.log"), 1);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "No space left on device"), 1);

    std::istringstream lines(ReadData("analytics.log"));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a torn line gives a discarded value, so the assertion can print the
        // line.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << "a torn line: " << line;
        events.push_back(json["event"]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"first", "after"}));
}

TEST_F(EventLogTest, AFolderInTheLogsPlaceIsReportedOnceAndKept) {
    std::filesystem::create_directory(temp_.path() / "social.log");
    const platform::EventLog log("social.log", true);
    engine::LogCapture capture;
    log.Append({{"event", "a"}});
    log.Append({{"event", "b"}});
    // Two appends meet the same folder, but only the first may log.
    EXPECT_EQ(capture.Count(engine::LogType::Error, "it is a folder, not a regular file"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(temp_.path() / "social.log"));
}

}  // namespace
