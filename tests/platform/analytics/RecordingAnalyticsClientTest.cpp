// The recording analytics client: one JSON object a line in analytics.jsonl,
// written by its worker, all of it on disk once the client goes; an
// unwritable folder or a cut-off last line is one logged error.

#include "analytics/RecordingAnalyticsClient.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/CalendarClock.h"
#include "engine/device/DateTime.h"
#include "support/WorldFixture.h"

using analytics::RecordingAnalyticsClient;

namespace {

// Runs the recording client against a temporary folder and reads its file back line by line.
// Events are queued by the caller and written by a worker, so a test must either end the client's
// scope or call Flush before it reads the file. The tests share one file path and a fixed clock,
// and cover the line format, several calling threads, appending by a second client, and files or
// folders that cannot be used as they are.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RecordingAnalyticsClientTest : public testing_support::WorldFixture {
protected:
    RecordingAnalyticsClientTest() {
        // With the clock held here, the time field can be compared as an exact string, down to the
        // 250 milliseconds.
        engine::CalendarClock::Get()->SetFixed(engine::DateTime::Utc(2026, 12, 29, 9, 30, 5, 250).unixMilliseconds);
    }
    std::filesystem::path file() const { return dataDir() / "analytics.jsonl"; }
};

TEST_F(RecordingAnalyticsClientTest, EventsBecomeOneObjectALine) {
    {
        RecordingAnalyticsClient client(world(), dataDir());
        client.LogEvent("splashscreen_display_times_1");
        client.SetUserId("player-7");
        client.LogEvent("level_start", "level", 12);
        // An event logged while collection is off is discarded, not kept for later: four events
        // follow the first two calls or precede them, but the file holds three lines.
        client.SetAnalyticsCollectionEnabled(false);
        client.LogEvent("not sent");
        client.SetAnalyticsCollectionEnabled(true);
        // An empty id removes the user, so the next line has no user field at all instead of an
        // empty one.
        client.SetUserId("");
        // The byte 0xff is not valid UTF-8 and JSON text must be. It is written as the replacement
        // character U+FFFD, and the rest of the name, quotes included, survives the round trip.
        client.LogEvent("bad \xff name \"quoted\"");
    }  // the client's end writes everything out
    auto lines = ReadLines(file());
    ASSERT_EQ(lines.size(), 3u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first, nlohmann::json::parse(R"({"time": "2026-12-29T09:30:05.250Z",
        "event": "splashscreen_display_times_1", "params": {}})"));
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "level_start");
    EXPECT_EQ(second["params"], nlohmann::json::parse(R"({"level": 12})"));
    EXPECT_EQ(second["user"], "player-7");
    auto third = nlohmann::json::parse(lines[2]);
    EXPECT_FALSE(third.contains("user"));
    EXPECT_EQ(third["event"], "bad \xEF\xBF\xBD name \"quoted\"");
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
}

TEST_F(RecordingAnalyticsClientTest, FlushWaitsForTheWorkerAndRunsAppend) {
    RecordingAnalyticsClient client(world(), dataDir());
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i) {
        // Calls may come from other threads too (the dependency check's answer).
        callers.emplace_back([&client] {
            for (int n = 0; n < 250; ++n) client.LogEvent("tick");
        });
    }
    for (auto& t : callers) t.join();
    // Joining the threads proves only that 4 x 250 = 1000 events were handed over. The flush waits
    // until they are on disk, while the client stays open.
    client.Flush();
    EXPECT_EQ(ReadLines(file()).size(), 1000u);
    {
        RecordingAnalyticsClient second(world(), dataDir());
        second.LogEvent("next run");
    }
    auto lines = ReadLines(file());
    ASSERT_EQ(lines.size(), 1001u) << "a new run appends";
    EXPECT_EQ(nlohmann::json::parse(lines.back())["event"], "next run");
}

TEST_F(RecordingAnalyticsClientTest, BadFilesAndFoldersAreOneErrorAndTheGameGoesOn) {
    {
        // The text ends inside a string and without a newline. The client must start a new line
        // before its first event, or that event would be joined to the broken one and lost too.
        std::ofstream(file()) << R"({"time": "2026-12-29T09:00:00.000Z", "event": "cut)";
    }
    {
        RecordingAnalyticsClient client(world(), dataDir());
        client.LogEvent("after the cut");
        client.Flush();
        Step();
    }
    auto lines = ReadLines(file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "after the cut");
    EXPECT_EQ(log().Lines(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "cut-off line"));

    log().Clear();
    const auto blocker = dataDir() / "not-a-folder";
    // A plain file stands where a parent folder is needed, so the folder below it cannot be
    // created on any run.
    std::ofstream(blocker) << "x";
    {
        RecordingAnalyticsClient client(world(), blocker / "sub");
        client.LogEvent("a");
        client.Flush();
        Step();
        client.LogEvent("b");
        client.Flush();
        Step();
        // Both events are counted as dropped, yet the failure is logged once, so a lasting fault
        // does not fill the log.
        EXPECT_EQ(client.dropped(), 2);
    }
    auto errors = log().Lines(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("Analytics: cannot write"), std::string::npos) << errors[0];
}

}  // namespace
