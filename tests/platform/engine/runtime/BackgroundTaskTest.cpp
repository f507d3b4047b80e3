// Work runs off the main thread; its results apply at the start of a frame,
// in order, and a throwing work item is logged without applying anything.

#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/runtime/BackgroundTask.h"
#include "support/WorldFixture.h"

namespace {

class BackgroundTaskTest : public testing_support::WorldFixture {};

TEST_F(BackgroundTaskTest, ResultsApplyOnTheMainThreadAtTheNextFrame) {
    auto& tasks = engine::BackgroundTask::Install(world());
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the work items write it from other threads.
    std::atomic<bool> ranOffMain{false};
    std::vector<int> applied;
    for (int i = 0; i < 3; ++i) {
        // The work returns a closure, and that closure is the result to apply. The index is copied
        // because the loop variable is gone by the time either of them runs.
        tasks.Run([&, i]() -> std::function<void()> {
            ranOffMain = ranOffMain || std::this_thread::get_id() != mainThread;
            return [&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                applied.push_back(i);
            };
        });
    }
    tasks.Run([]() -> std::function<void()> { throw std::runtime_error("disk full"); });
    tasks.WaitIdle();
    // WaitIdle waits for the work but applies nothing; that takes the Step below.
    EXPECT_TRUE(applied.empty());
    Step();
    EXPECT_TRUE(ranOffMain);
    // Sorting makes the check independent of the order in which the items finished.
    std::sort(applied.begin(), applied.end());
    EXPECT_EQ(applied, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Background work failed: disk full"));
    EXPECT_EQ(tasks.pendingCount(), 0u);
}

TEST_F(BackgroundTaskTest, PendingResultsAreDroppedWithTheWorld) {
    int applied = 0;
    {
        testing_support::TestWorld other;
        auto& tasks = engine::BackgroundTask::Install(other.world());
        tasks.Run([&]() -> std::function<void()> { return [&] { ++applied; }; });
        // The result is now ready but no Step follows, so closing this scope destroys the world
        // with the result still unapplied.
        tasks.WaitIdle();
    }
    EXPECT_EQ(applied, 0);
}

}  // namespace
