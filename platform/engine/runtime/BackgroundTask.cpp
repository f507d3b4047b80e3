/*
 * Passes work from the main thread to worker threads and brings the results back. Run queues an
 * item, a worker executes it unlocked and files either an error or an apply function, and the
 * BeginFrame hook drains both lists through ApplyFinished. One mutex guards the queue, both lists,
 * the running count and the stop flag.
 */
#include "engine/runtime/BackgroundTask.h"

#include <exception>
#include <memory>

#include "engine/log/Debug.h"

namespace engine {

BackgroundTask::BackgroundTask(World& world, int workers) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::BeginFrame, [this] { ApplyFinished(); }, -40);
    // A count of 0 or less still gives one worker, so queued work has a thread to run on.
    for (int i = 0; i < std::max(1, workers); ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

BackgroundTask::~BackgroundTask() {
    world_.RemoveFrameHook(hook_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Items not yet begun are dropped; one already running is finished before join returns.
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

BackgroundTask& BackgroundTask::Install(World& world) {
    if (auto* tasks = world.GetService<BackgroundTask>()) return *tasks;
    return world.AddService(std::make_unique<BackgroundTask>(world));
}

BackgroundTask* BackgroundTask::Get() {
    World* world = World::Current();
    return world ? &Install(*world) : nullptr;
}

uint64_t BackgroundTask::Run(Work work) {
    uint64_t id;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
    return id;
}

void BackgroundTask::WorkerLoop() {
    for (;;) {
        Work work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue is touched, so stopping wins over remaining work.
            if (stopping_) return;
            work = std::move(queue_.front());
            queue_.pop_front();
            // Counted under the same lock as the pop; otherwise WaitIdle could see an empty queue
            // and zero running while this item is in flight.
            ++running_;
        }
        std::function<void()> apply;
        std::string error;
        try {
            apply = work();
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
        {
            std::lock_guard lock(mutex_);
            if (!error.empty())
                errors_.push_back(std::move(error));
            else if (apply)
                finished_.push_back(std::move(apply));
            --running_;
        }
        idle_.notify_all();
    }
}

void BackgroundTask::ApplyFinished() {
    std::vector<std::function<void()>> done;
    std::vector<std::string> errors;
    {
        std::lock_guard lock(mutex_);
        // Swapping the lists out lets the callbacks run unlocked, so an apply function may call
        // Run without deadlocking.
        done.swap(finished_);
        errors.swap(errors_);
    }
    for (const auto& e : errors) Debug::LogError("Background work failed: " + e);
    for (auto& apply : done) {
        try {
            apply();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Background result failed: ") + e.what());
        }
    }
}

void BackgroundTask::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

size_t BackgroundTask::pendingCount() {
    std::lock_guard lock(mutex_);
    // With 3 queued, 2 running and 1 awaiting apply this gives 6; logged failures are not counted.
    return queue_.size() + running_ + finished_.size();
}

}  // namespace engine
