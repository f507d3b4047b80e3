#pragma once
// The analytics client of this build: every event is appended as one JSON
// object a line to analytics.jsonl in the player's data folder, so a player
// or developer can see what was sent (format in the README). Calls only
// queue the event under a lock; a worker thread formats and writes the
// queue every half second, and everything queued is on disk when the client
// (with its world) goes or Flush returns. The main thread never touches the
// file. An unwritable folder is one logged error; the game plays on, the
// events are dropped, and the queue never holds more than kMaxQueued. The
// dependency check answers on a thread of its own. Every call may come from
// any thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analytics/AnalyticsClient.h"
#include "engine/core/World.h"

namespace analytics {

class RecordingAnalyticsClient : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Events waiting for the worker beyond this are dropped and counted.
    static constexpr size_t kMaxQueued = 100000;
    static constexpr int kFlushIntervalMs = 500;

    // Writes into `dataDir` (the folder is made when missing).
    RecordingAnalyticsClient(engine::World& world, std::filesystem::path dataDir);
    ~RecordingAnalyticsClient() override;

    // The current world's client, writing into Application's data folder;
    // made on first use; null without a world.
    static RecordingAnalyticsClient* Get();

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetSessionTimeoutDuration(int64_t milliseconds) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  int64_t value) override;

    // Blocks until every queued line is written.
    void Flush();
    const std::filesystem::path& path() const { return path_; }
    bool collectionEnabled() const;
    std::string userId() const;
    std::string userProperty(const std::string& name) const;
    int64_t sessionTimeoutMilliseconds() const;
    // Lines that could not be written or found the queue full.
    int64_t dropped() const;

    // One queued event as the worker turns it into a line.
    struct QueuedEvent {
        int64_t unixMilliseconds = 0;
        std::string name;
        bool hasParameter = false;
        std::string parameterName;
        int64_t value = 0;
        std::string user;
    };
    static std::string FormatLine(const QueuedEvent& event);

private:
    void Queue(const std::string& name, const std::string* parameterName, int64_t value);
    void Run();
    void ReportWriteProblem();

    engine::World& world_;
    engine::World::HookId hook_ = 0;
    std::filesystem::path path_;
    bool enabled_ = true;
    std::string userId_;
    std::vector<std::pair<std::string, std::string>> userProperties_;
    int64_t sessionTimeoutMs_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::vector<QueuedEvent> queue_;
    // A Flush waits for the worker; the worker writes at once while set.
    bool flushWanted_ = false;
    uint64_t queuedCount_ = 0;
    uint64_t writtenCount_ = 0;
    int64_t dropped_ = 0;
    std::string writeProblem_;
    std::atomic<bool> hasProblem_{false};
    bool problemReported_ = false;
    bool stop_ = false;
    std::thread worker_;
    std::vector<std::thread> checks_;
};

}  // namespace analytics
