/*
 * Moves events from the calling threads to a file through a queue guarded by mutex_. Queue stamps
 * and stores an event, and Run swaps the whole queue out, then formats and writes it without
 * holding the lock. queuedCount_ and writtenCount_ let Flush wait for exactly the events accepted
 * before it. The worker doesn't log its own trouble: it leaves a text and a flag, which the frame
 * hook or the destructor reports. User properties and the session time-out are only kept in memory
 * for the getters.
 */
#include "analytics/RecordingAnalyticsClient.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "engine/device/DateTime.h"

namespace analytics {

AnalyticsClient* AnalyticsClient::Current() { return RecordingAnalyticsClient::Get(); }

RecordingAnalyticsClient::RecordingAnalyticsClient(engine::World& world,
                                                   std::filesystem::path dataDir)
    : world_(world), path_(std::move(dataDir) / kFileName) {
    // Problems found by the worker are logged from the frame loop.
    hook_ = world_.AddFrameHook(engine::FramePhase::BeginFrame, [this] {
        // The flag only avoids taking the lock each frame. The text is read under mutex_, so a
        // relaxed load is enough.
        if (hasProblem_.load(std::memory_order_relaxed)) ReportWriteProblem();
    });
    // Started in the constructor body, when all the members that Run uses exist.
    worker_ = std::thread([this] { Run(); });
}

// The order matters. Dependency callbacks are joined first, while the worker still runs, so events
// they log are still written. Then the worker is stopped, and the last report catches a problem
// from its final write, since the frame hook is gone by then.
RecordingAnalyticsClient::~RecordingAnalyticsClient() {
    world_.RemoveFrameHook(hook_);
    std::vector<std::thread> checks;
    {
        std::lock_guard lock(mutex_);
        checks.swap(checks_);
    }
    // Joined without the lock, because a callback may call back into the client and need mutex_.
    for (std::thread& t : checks) t.join();
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker can't miss the wake-up between testing its condition
        // and going to sleep.
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
    ReportWriteProblem();
}

RecordingAnalyticsClient* RecordingAnalyticsClient::Get() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (auto* client = world->GetService<RecordingAnalyticsClient>()) return client;
    return &world->AddService(std::make_unique<RecordingAnalyticsClient>(
        *world, std::filesystem::path(engine::Application::persistentDataPath())));
}

void RecordingAnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // The real check takes its time on a thread of its own; so does this one.
    std::lock_guard lock(mutex_);
    // Finished threads stay in the list until the destructor joins them.
    checks_.emplace_back([done = std::move(done)] { done(DependencyStatus::Available); });
}

void RecordingAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

// A name is stored once; setting it again overwrites the value in place.
void RecordingAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    for (auto& [key, stored] : userProperties_) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    userProperties_.emplace_back(name, value);
}

void RecordingAnalyticsClient::SetUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void RecordingAnalyticsClient::SetSessionTimeoutDuration(int64_t milliseconds) {
    std::lock_guard lock(mutex_);
    sessionTimeoutMs_ = milliseconds;
}

bool RecordingAnalyticsClient::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

std::string RecordingAnalyticsClient::userId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::string RecordingAnalyticsClient::userProperty(const std::string& name) const {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : userProperties_)
        if (key == name) return value;
    // An unknown name gives the same empty text as a property set to empty.
    return {};
}

int64_t RecordingAnalyticsClient::sessionTimeoutMilliseconds() const {
    std::lock_guard lock(mutex_);
    return sessionTimeoutMs_;
}

void RecordingAnalyticsClient::LogEvent(const std::string& name) { Queue(name, nullptr, 0); }

void RecordingAnalyticsClient::LogEvent(const std::string& name, const std::string& parameterName,
                                        int64_t value) {
    Queue(name, &parameterName, value);
}

// Events logged while collection is off vanish uncounted; those that find the queue full are
// counted in dropped_. Neither raises queuedCount_, or Flush would wait for events that never
// reach the worker. The time is taken before the lock, so lines from different threads may be
// slightly out of time order.
void RecordingAnalyticsClient::Queue(const std::string& name, const std::string* parameterName,
                                     int64_t value) {
    // The moment is taken here; turning it into text is the worker's job.
    const int64_t now = engine::DateTime::UtcNow().unixMilliseconds;
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    if (queue_.size() >= kMaxQueued) {
        ++dropped_;
        return;
    }
    QueuedEvent& e = queue_.emplace_back();
    e.unixMilliseconds = now;
    e.name = name;
    if (parameterName) {
        e.hasParameter = true;
        e.parameterName = *parameterName;
        e.value = value;
    }
    // The user id is copied now, so a later SetUserId doesn't alter events already queued.
    e.user = userId_;
    ++queuedCount_;
}

namespace {

// A JSON string: quotes, escapes, and invalid UTF-8 replaced rather than
// thrown on (names come from content and code alike).
void AppendString(std::string& out, const std::string& text) {
    // Text without control characters, quotes, backslashes or non-ASCII bytes is copied as it is,
    // which spares building a JSON value for ordinary names.
    bool plain = true;
    for (unsigned char c : text) {
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// A level_up event with level 5 and no user ends in "event":"level_up","params":{"level":5}}. The
// params object is written even when empty, while the user key is left out for an empty id.
std::string RecordingAnalyticsClient::FormatLine(const QueuedEvent& e) {
    std::string line;
    line.reserve(96 + e.name.size() + e.user.size());
    line += "{\"time\":\"";
    line += engine::DateTime::FromUnixMilliseconds(e.unixMilliseconds).ToIso8601();
    line += "\",\"event\":";
    AppendString(line, e.name);
    line += ",\"params\":{";
    if (e.hasParameter) {
        AppendString(line, e.parameterName);
        line += ':';
        line += std::to_string(e.value);
    }
    line += '}';
    if (!e.user.empty()) {
        line += ",\"user\":";
        AppendString(line, e.user);
    }
    line += '}';
    return line;
}

void RecordingAnalyticsClient::Flush() {
    std::unique_lock lock(mutex_);
    // Events queued after this point don't prolong the wait. With 7 queued and 4 written, it
    // returns once writtenCount_ reaches 7. Failed batches count as written too, so a bad disk
    // can't block it forever.
    const uint64_t target = queuedCount_;
    flushWanted_ = true;
    wake_.notify_one();
    written_.wait(lock, [&] { return writtenCount_ >= target; });
}

int64_t RecordingAnalyticsClient::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

// Logs at most one problem per client. The text is copied under the lock and logged after it is
// released.
void RecordingAnalyticsClient::ReportWriteProblem() {
    std::string problem;
    {
        std::lock_guard lock(mutex_);
        hasProblem_ = false;
        if (problemReported_ || writeProblem_.empty()) return;
        problemReported_ = true;
        problem = writeProblem_;
    }
    engine::Debug::LogError("Analytics: " + problem + "; the game goes on without it.");
}

void RecordingAnalyticsClient::Run() {
    std::ofstream out;
    bool opened = false;
    bool failed = false;
    // Takes mutex_ itself, so it must be called while the worker doesn't hold the lock; the same
    // goes for open.
    auto fail = [&](std::string why) {
        failed = true;
        std::lock_guard lock(mutex_);
        if (writeProblem_.empty()) writeProblem_ = std::move(why);
        hasProblem_ = true;
    };
    auto open = [&] {
        // Set before the attempt, so the file is opened once, at the first event, and a failed
        // open isn't retried.
        opened = true;
        std::error_code error;
        std::filesystem::create_directories(path_.parent_path(), error);
        // A line cut short by a killed run would swallow the next event:
        // start on a fresh line instead.
        bool cutShort = false;
        if (std::filesystem::is_regular_file(path_, error) && std::filesystem::file_size(path_, error) > 0) {
            std::ifstream in(path_, std::ios::binary | std::ios::ate);
            in.seekg(-1, std::ios::end);
            char last = '\n';
            cutShort = in.get(last) && last != '\n';
        }
        out.open(path_, std::ios::binary | std::ios::app);
        if (!out) return fail("cannot write " + path_.string());
        if (cutShort) {
            out << '\n';
            std::lock_guard lock(mutex_);
            writeProblem_ = path_.string() + " ended in a cut-off line, which is left as it was";
            hasProblem_ = true;
        }
    };
    std::unique_lock lock(mutex_);
    for (;;) {
        // Writes go out in batches every half second, at once for a Flush
        // or the end of the client.
        wake_.wait_for(lock, std::chrono::milliseconds(kFlushIntervalMs), [&] { return stop_ || flushWanted_; });
        // Cleared together with taking the queue. A Flush that arrives during the write sets it
        // again and gets a round of its own.
        flushWanted_ = false;
        std::vector<QueuedEvent> batch;
        batch.swap(queue_);
        const bool stopping = stop_;
        lock.unlock();
        if (!batch.empty()) {
            if (!opened) open();
            int64_t lost = 0;
            if (!failed) {
                std::string text;
                for (const QueuedEvent& e : batch) {
                    text += FormatLine(e);
                    text += '\n';
                }
                out << text;
                out.flush();
                if (!out) fail("writing " + path_.string() + " failed");
            }
            // After a failure batches are still taken and counted as lost, which keeps the queue
            // from filling up and releases waiting Flush calls.
            if (failed) lost = static_cast<int64_t>(batch.size());
            lock.lock();
            dropped_ += lost;
            writtenCount_ += batch.size();
            written_.notify_all();
        } else {
            lock.lock();
            written_.notify_all();
        }
        // Events queued during the last write keep the loop going for another round, so they are
        // written before the thread ends.
        if (stopping && queue_.empty()) break;
    }
}

}  // namespace analytics
