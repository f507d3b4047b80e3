#pragma once
// Runs slow, self-contained work (hashing a large body, writing a cache
// file) on worker threads and applies each result on the main thread at the
// start of a later frame, so callers never share state with a worker. A
// world service: workers start on first use and are joined when the world
// goes; results still pending then are dropped.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class BackgroundTask {
public:
    // `work` runs on a worker and returns what to do on the main thread
    // (may be empty). A throw from `work` is logged on the main thread and
    // nothing is applied.
    using Work = std::function<std::function<void()>()>;

    explicit BackgroundTask(World& world, int workers = 2);
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    static BackgroundTask& Install(World& world);
    // The current world's runner, made on first use; null without a world.
    static BackgroundTask* Get();

    // Queues the work; ids start at 1.
    uint64_t Run(Work work);
    // Applies every finished result now, in the order the work finished.
    void ApplyFinished();
    // Blocks until every queued work item has run on its worker (results
    // stay to be applied). For shutdown paths and measurements.
    void WaitIdle();
    size_t pendingCount();

private:
    void WorkerLoop();

    World& world_;
    World::HookId hook_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Work> queue_;
    std::vector<std::function<void()>> finished_;
    std::vector<std::string> errors_;
    size_t running_ = 0;
    bool stopping_ = false;
    uint64_t nextId_ = 1;
    std::vector<std::thread> threads_;
};

}  // namespace engine
