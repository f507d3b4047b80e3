#include "engine/prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>

namespace engine {
namespace {

constexpr int kOpenBusyTimeoutMs = 2000;
// Pause before copying pages that arrived while the last pass ran: sets
// usually come in bursts, and a pass after the burst lets the log restart.
constexpr auto kCatchUpDelay = std::chrono::milliseconds(20);

}  // namespace

std::unique_ptr<PrefsCheckpointer> PrefsCheckpointer::Start(const std::string& path,
                                                            sqlite3* writer) {
    sqlite3* own = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A connection only takes up the log once it has read the file; until
    // then a checkpoint through it does nothing. The mode read does that
    // and confirms the writer's WAL mode.
    bool wal = false;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(own, kOpenBusyTimeoutMs);
        sqlite3_stmt* mode = nullptr;
        if (sqlite3_prepare_v2(own, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
            sqlite3_step(mode) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(mode, 0);
            wal = text && std::strcmp(reinterpret_cast<const char*>(text), "wal") == 0;
        }
        sqlite3_finalize(mode);
    }
    if (!wal) {
        sqlite3_close_v2(own);
        return nullptr;
    }
    return std::unique_ptr<PrefsCheckpointer>(new PrefsCheckpointer(own, writer));
}

PrefsCheckpointer::PrefsCheckpointer(sqlite3* own, sqlite3* writer) : own_(own), writer_(writer) {
    // Setting a commit hook replaces the automatic checkpoint, which is
    // itself such a hook; say so explicitly in case that ever changes.
    sqlite3_wal_autocheckpoint(writer_, 0);
    sqlite3_wal_hook(writer_, &PrefsCheckpointer::OnCommit, this);
    worker_ = std::thread([this] { Run(); });
}

PrefsCheckpointer::~PrefsCheckpointer() {
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    sqlite3_close_v2(own_);
}

int PrefsCheckpointer::OnCommit(void* self, sqlite3* db, const char* schema, int logPages) {
    auto* checkpointer = static_cast<PrefsCheckpointer*>(self);
    checkpointer->logPages_.store(logPages);
    if (logPages >= kWriterCheckpointPages) {
        // Sets so dense that the worker never finds a gap to finish in:
        // bound the log the way SQLite itself would, inside this commit,
        // after the worker's pass (only one checkpoint runs at a time).
        std::lock_guard<std::mutex> pass(checkpointer->passMutex_);
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    if (logPages >= kCheckpointPages) checkpointer->Request();
    return SQLITE_OK;
}

void PrefsCheckpointer::Request() {
    // Every commit past the size lands here until the log restarts; only
    // the first of them takes the lock.
    if (requested_.exchange(true)) return;
    { std::lock_guard<std::mutex> lock(mutex_); }
    wake_.notify_one();
}

void PrefsCheckpointer::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || requested_.load(); });
        // Passes repeat while the writer adds pages during them; each later
        // pass waits a little so a burst of sets is copied in few passes.
        for (bool first = true;; first = false) {
            if (!first && wake_.wait_for(lock, kCatchUpDelay, [this] { return stopping_; })) return;
            if (stopping_) return;
            lock.unlock();
            // Passive: copies what it can without the write lock, so the
            // writer never waits on it. The log restarts at the writer's
            // next commit once every page is copied.
            int logPages = 0;
            int copied = 0;
            int rc;
            {
                std::lock_guard<std::mutex> pass(passMutex_);
                rc = sqlite3_wal_checkpoint_v2(own_, "main", SQLITE_CHECKPOINT_PASSIVE, &logPages,
                                               &copied);
            }
            requested_.store(false);
            lock.lock();
            // Done when every page is copied, or the writer's own pass or a
            // restart has dealt with the log meanwhile.
            if (rc != SQLITE_OK || copied >= logPages_.load() || logPages_.load() < logPages) break;
        }
    }
}

}  // namespace engine
