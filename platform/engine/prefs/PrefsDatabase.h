#pragma once
// The SQLite side of the preference store: one connection to the preference
// file in WAL mode, with the few statements the store needs prepared once and
// kept for the life of the connection, and a checkpointer that keeps the
// log's upkeep off that connection. It knows nothing of caching or
// fallbacks; it reports what SQLite says and PreferenceStore decides.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsCheckpointer;

// Index order is the type code stored in the file: 0 int, 1 float, 2 string.
using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefRow {
    std::string key;
    PrefValue value;
};

// How much of a committed set survives. ProcessCrash (WAL, synchronous=NORMAL)
// hands every commit to the OS before the set returns: it survives a kill of
// the process but the last commits may be lost on power loss. PowerLoss
// (synchronous=FULL) also syncs the log to the disk on every commit, which
// costs a disk flush (milliseconds on real storage) per set.
enum class PrefsDurability { ProcessCrash, PowerLoss };

// Outcome of an SQLite call: code is SQLite's extended result code, 0 is OK.
struct PrefsResult {
    int code = 0;
    std::string message;
    bool ok() const { return code == 0; }
    // SQLite found damaged pages or a file that is not a database at all.
    bool IsDamagedFile() const;
    // At open: damaged, or a database whose table is not ours. Either way the
    // file cannot serve as the store and is moved aside.
    bool IsUnreadableFile() const;
};

class PrefsDatabase {
public:
    struct OpenResult {
        std::unique_ptr<PrefsDatabase> db;  // null when the open failed
        PrefsResult result;
        std::vector<PrefRow> rows;  // every stored value, when db is set
        int skippedRows = 0;        // rows of an unknown type or value kind
    };

    // Opens or creates the file, checks it and reads every row.
    static OpenResult Open(const std::string& path, PrefsDurability durability);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Outside Begin/Commit each call is its own transaction, committed when
    // it returns.
    PrefsResult Put(std::string_view key, const PrefValue& value);
    PrefsResult Delete(std::string_view key);
    PrefsResult DeleteAll();

    // One transaction around several writes: nothing between Begin and
    // Commit reaches the file unless Commit succeeds. Rollback undoes the
    // writes since Begin (also after a failed Commit).
    PrefsResult Begin();
    PrefsResult Commit();
    void Rollback();

private:
    PrefsDatabase() = default;
    PrefsResult Exec(const char* sql);
    PrefsResult Prepare(const char* sql, sqlite3_stmt** statement);
    PrefsResult Step(sqlite3_stmt* statement);
    PrefsResult Error(int code) const;
    PrefsResult HasTable(bool* found);
    PrefsResult ReadAll(OpenResult& out);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    // Declared last: it stops before the statements and the connection go.
    std::unique_ptr<PrefsCheckpointer> checkpointer_;
};

}  // namespace engine
