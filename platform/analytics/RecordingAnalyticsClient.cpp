#include "analytics/RecordingAnalyticsClient.h"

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
        if (hasProblem_.load(std::memory_order_relaxed)) ReportWriteProblem();
    });
    worker_ = std::thread([this] { Run(); });
}

RecordingAnalyticsClient::~RecordingAnalyticsClient() {
    world_.RemoveFrameHook(hook_);
    {
        std::lock_guard lock(mutex_);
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
    if (done) done(DependencyStatus::Available);
}

void RecordingAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) { enabled_ = enabled; }
void RecordingAnalyticsClient::SetUserProperty(const std::string&, const std::string&) {}
void RecordingAnalyticsClient::SetUserId(const std::string& userId) { userId_ = userId; }
void RecordingAnalyticsClient::SetSessionTimeoutDuration(int64_t) {}

void RecordingAnalyticsClient::LogEvent(const std::string& name) { Queue(name, nullptr, 0); }

void RecordingAnalyticsClient::LogEvent(const std::string& name, const std::string& parameterName,
                                        int64_t value) {
    Queue(name, &parameterName, value);
}

void RecordingAnalyticsClient::Queue(const std::string& name, const std::string* parameterName,
                                     int64_t value) {
    if (!enabled_) return;
    nlohmann::ordered_json line;
    line["time"] = engine::DateTime::UtcNow().ToIso8601();
    line["event"] = name;
    line["params"] = nlohmann::ordered_json::object();
    if (parameterName) line["params"][*parameterName] = value;
    if (!userId_.empty()) line["user"] = userId_;
    // Names come from content and code alike: bad UTF-8 is replaced, not thrown on.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(text));
        ++queuedCount_;
    }
    wake_.notify_one();
}

void RecordingAnalyticsClient::Flush() {
    std::unique_lock lock(mutex_);
    const uint64_t target = queuedCount_;
    wake_.notify_one();
    written_.wait(lock, [&] { return writtenCount_ >= target; });
}

int64_t RecordingAnalyticsClient::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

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
    auto fail = [&](std::string why) {
        failed = true;
        std::lock_guard lock(mutex_);
        if (writeProblem_.empty()) writeProblem_ = std::move(why);
        hasProblem_ = true;
    };
    auto open = [&] {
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
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        std::vector<std::string> batch;
        batch.swap(queue_);
        const bool stopping = stop_;
        lock.unlock();
        if (!batch.empty()) {
            if (!opened) open();
            int64_t lost = 0;
            if (!failed) {
                for (const std::string& line : batch) out << line << '\n';
                out.flush();
                if (!out) fail("writing " + path_.string() + " failed");
            }
            if (failed) lost = static_cast<int64_t>(batch.size());
            lock.lock();
            dropped_ += lost;
            writtenCount_ += batch.size();
            written_.notify_all();
        } else {
            lock.lock();
        }
        if (stopping && queue_.empty()) break;
    }
}

}  // namespace analytics
