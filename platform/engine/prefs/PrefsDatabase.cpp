#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cstring>

#include "engine/prefs/PrefsCheckpointer.h"

namespace engine {
namespace {

constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// A second process on the same folder (a stale game still shutting down)
// holds the lock briefly; wait for it rather than failing the set.
constexpr int kBusyTimeoutMs = 2000;

// An empty view may carry a null pointer, which SQLite would bind as NULL
// instead of an empty text.
const char* TextPointer(std::string_view text) {
    return text.data() ? text.data() : "";
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
}

}  // namespace

bool PrefsResult::IsDamagedFile() const {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool PrefsResult::IsUnreadableFile() const {
    // SQLITE_ERROR while opening means the schema is not ours (a foreign
    // table of the same name, a missing column).
    return IsDamagedFile() || (code & 0xff) == SQLITE_ERROR;
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path, PrefsDurability durability) {
    OpenResult out;
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase());
    int rc =
        sqlite3_open_v2(path.c_str(), &db->db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        out.result = db->Error(rc);
        return out;
    }
    sqlite3_extended_result_codes(db->db_, 1);
    // SQLite quietly opens a write-protected file for reading only; every set
    // would then fail, so report it as unusable up front.
    if (sqlite3_db_readonly(db->db_, "main") == 1) {
        out.result = {SQLITE_READONLY, "the file is read-only"};
        return out;
    }
    sqlite3_busy_timeout(db->db_, kBusyTimeoutMs);

    // Everything that only reads comes first, so a file we refuse is moved
    // aside exactly as it was found. The first read of the header fails with
    // SQLITE_NOTADB for a file that is not a database; a damaged page may
    // only show when it is read, so check the whole file (a few pages) now
    // instead of failing some set later.
    sqlite3_stmt* check = nullptr;
    out.result = db->Prepare("PRAGMA quick_check(1)", &check);
    if (!out.result.ok()) return out;
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : std::string();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        out.result = db->Error(rc);
        return out;
    }
    if (verdict != "ok") {
        // The verdict spans lines; the log wants one.
        for (char& c : verdict)
            if (c == '\n') c = ' ';
        out.result = {SQLITE_CORRUPT, "integrity check failed: " + verdict};
        return out;
    }
    bool hasTable = false;
    out.result = db->HasTable(&hasTable);
    if (!out.result.ok()) return out;
    if (hasTable) {
        out.result = db->ReadAll(out);
        if (!out.result.ok()) {
            out.rows.clear();
            return out;
        }
    }

    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        durability == PrefsDurability::PowerLoss ? "PRAGMA synchronous=FULL"
                                                 : "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS prefs ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " type INTEGER NOT NULL,"
        " value) WITHOUT ROWID",
    };
    for (const char* sql : setup) {
        out.result = db->Exec(sql);
        if (!out.result.ok()) return out;
    }
    if (!(out.result = db->Prepare("INSERT OR REPLACE INTO prefs (key, type, value) "
                                   "VALUES (?1, ?2, ?3)",
                                   &db->put_))
             .ok() ||
        !(out.result = db->Prepare("DELETE FROM prefs WHERE key = ?1", &db->delete_)).ok() ||
        !(out.result = db->Prepare("DELETE FROM prefs", &db->deleteAll_)).ok() ||
        // IMMEDIATE takes the write lock up front, so a busy file fails
        // the Begin rather than some write halfway through.
        !(out.result = db->Prepare("BEGIN IMMEDIATE", &db->begin_)).ok() ||
        !(out.result = db->Prepare("COMMIT", &db->commit_)).ok() ||
        !(out.result = db->Prepare("ROLLBACK", &db->rollback_)).ok()) {
        return out;
    }
    // Without the worker SQLite checkpoints inside some set, which then
    // takes milliseconds instead of microseconds; slower, still correct.
    db->checkpointer_ = PrefsCheckpointer::Start(path, db->db_);
    out.db = std::move(db);
    return out;
}

PrefsDatabase::~PrefsDatabase() {
    checkpointer_.reset();
    sqlite3_finalize(put_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    sqlite3_finalize(rollback_);
    // Closing the last connection checkpoints the log into the main file.
    sqlite3_close_v2(db_);
}

PrefsResult PrefsDatabase::HasTable(bool* found) {
    sqlite3_stmt* query = nullptr;
    PrefsResult result =
        Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &query);
    if (!result.ok()) return result;
    int rc = sqlite3_step(query);
    *found = rc == SQLITE_ROW;
    sqlite3_finalize(query);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? PrefsResult{} : Error(rc);
}

PrefsResult PrefsDatabase::ReadAll(OpenResult& out) {
    sqlite3_stmt* select = nullptr;
    PrefsResult result = Prepare("SELECT key, type, value FROM prefs", &select);
    if (!result.ok()) return result;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        PrefRow row;
        row.key = ColumnText(select, 0);
        int type = sqlite3_column_int(select, 1);
        int storage = sqlite3_column_type(select, 2);
        if (type == kTypeInt && storage == SQLITE_INTEGER) {
            row.value = static_cast<int32_t>(sqlite3_column_int(select, 2));
        } else if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            row.value = static_cast<float>(sqlite3_column_double(select, 2));
        } else if (type == kTypeString && storage == SQLITE_TEXT) {
            row.value = ColumnText(select, 2);
        } else {
            ++out.skippedRows;
            continue;
        }
        out.rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? PrefsResult{} : Error(rc);
}

PrefsResult PrefsDatabase::Put(std::string_view key, const PrefValue& value) {
    sqlite3_bind_text(put_, 1, TextPointer(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_, 2, static_cast<int>(value.index()));
    switch (value.index()) {
        case kTypeInt:
            sqlite3_bind_int(put_, 3, std::get<int32_t>(value));
            break;
        case kTypeFloat:
            sqlite3_bind_double(put_, 3, std::get<float>(value));
            break;
        case kTypeString: {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(put_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        }
    }
    return Step(put_);
}

PrefsResult PrefsDatabase::Delete(std::string_view key) {
    sqlite3_bind_text(delete_, 1, TextPointer(key), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(delete_);
}

PrefsResult PrefsDatabase::DeleteAll() {
    return Step(deleteAll_);
}

PrefsResult PrefsDatabase::Begin() {
    return Step(begin_);
}

PrefsResult PrefsDatabase::Commit() {
    return Step(commit_);
}

void PrefsDatabase::Rollback() {
    // SQLite may already have rolled back on its own (a full disk, an I/O
    // error); a rollback without a transaction is then harmless.
    if (!sqlite3_get_autocommit(db_)) Step(rollback_);
}

PrefsResult PrefsDatabase::Exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    PrefsResult result;
    if (rc != SQLITE_OK) {
        result.code = sqlite3_extended_errcode(db_);
        if (result.code == SQLITE_OK) result.code = rc;
        result.message = message ? message : sqlite3_errstr(rc);
    }
    sqlite3_free(message);
    return result;
}

PrefsResult PrefsDatabase::Prepare(const char* sql, sqlite3_stmt** statement) {
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    return rc == SQLITE_OK ? PrefsResult{} : Error(rc);
}

PrefsResult PrefsDatabase::Step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    PrefsResult result = rc == SQLITE_DONE ? PrefsResult{} : Error(rc);
    // Reset at once: a statement left mid-step would hold a read lock and
    // the bound key points into the caller's memory.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

PrefsResult PrefsDatabase::Error(int code) const {
    PrefsResult result;
    result.code = db_ ? sqlite3_extended_errcode(db_) : code;
    if ((result.code & 0xff) != (code & 0xff)) result.code = code;
    result.message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return result;
}

}  // namespace engine
