#pragma once
// Moves the preference log's pages into the main file on a worker thread
// with its own connection, so no set ever waits for a checkpoint's disk
// work. The writing connection's automatic checkpoints are turned off and
// its commit hook asks for a checkpoint once the log passes a size; the
// final one happens when the writing connection closes at quit.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class PrefsCheckpointer {
public:
    // Log pages (of the database's page size) past which a checkpoint is
    // asked for. Once a checkpoint has copied every page, the writer's next
    // commit starts the log over and SQLite flushes the new log header to
    // the disk inside that set: one set per this many one-page commits
    // pays a disk flush, so the size (16 MB at 4 KB pages, four times
    // SQLite's own default) keeps those sets well under one in a thousand.
    static constexpr int kCheckpointPages = 4000;
    // Past this the writer checkpoints on its own commit, as a bound on the
    // log's size when sets come faster than the worker can finish.
    static constexpr int kWriterCheckpointPages = 10000;

    // Opens the worker's connection to `path` and hooks `writer`'s commits.
    // Null when the second connection cannot be opened; the writer then
    // keeps SQLite's automatic checkpoints.
    static std::unique_ptr<PrefsCheckpointer> Start(const std::string& path, sqlite3* writer);

    // Stops the worker and closes its connection; call before the writer
    // closes, so the writer's close is the last and folds the log in.
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

private:
    PrefsCheckpointer(sqlite3* reader, sqlite3* writer);
    static int OnCommit(void* self, sqlite3* db, const char* schema, int logPages);
    void Request();
    void Run();

    sqlite3* own_ = nullptr;
    sqlite3* writer_ = nullptr;
    std::atomic<bool> requested_{false};
    // The log's size in pages after the writer's latest commit.
    std::atomic<int> logPages_{0};
    // Held for each checkpoint pass, the worker's or the writer's.
    std::mutex passMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;  // guarded by mutex_
    std::thread worker_;
};

}  // namespace engine
