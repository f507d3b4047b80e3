#pragma once
// The per-player key-value store of ints, floats and texts. Every value lives
// in an in-memory cache, so reads never touch the disk, and every change is
// committed to one SQLite file ("prefs.sqlite") before the call returns, so a
// change that returned survives a kill of the process. A damaged file is moved
// aside and the store starts empty; a folder that cannot be used leaves the
// store working from memory for the run. Several changes that belong
// together are written in one transaction through a PrefsTransaction scope.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/prefs/PrefsDatabase.h"

namespace engine {

struct PreferenceStoreSettings {
    // Folder holding the file; made (with its parents) when missing. Empty:
    // the store keeps its values in memory only.
    std::string folder;
    // ProcessCrash is the default: WAL with synchronous=NORMAL keeps every
    // returned set across a kill of the process at tens of microseconds a
    // set. Power-loss safety (one disk flush per set) is PowerLoss's job.
    PrefsDurability durability = PrefsDurability::ProcessCrash;
};

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Memory only.
    PreferenceStore();
    explicit PreferenceStore(const std::string& folder);
    explicit PreferenceStore(const PreferenceStoreSettings& settings);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A missing key, or one stored with another type, gives `defaultValue`.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Sets are already on disk when they return; this only retries changes
    // whose write failed (disk full, file locked by another process), all of
    // them in one transaction. Inside a transaction scope it waits for the
    // scope's commit.
    void Save();
    bool InTransaction() const { return transactionDepth_ > 0; }

    // False when the store runs from memory only (no folder given, the
    // folder or file could not be used, or the file failed later on).
    bool IsPersistent() const { return db_ != nullptr; }
    // The file's path, also when the store fell back to memory.
    const std::string& FilePath() const { return path_; }
    size_t Count() const { return cache_.size(); }

private:
    friend class PrefsTransaction;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Cache = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

    void OpenFile(const PreferenceStoreSettings& settings);
    bool MoveAside(const std::string& reason);
    void Set(std::string_view key, PrefValue value);
    const PrefValue* Find(std::string_view key) const;
    // Writes the cached state of `key` (its value, or its absence).
    bool Sync(std::string_view key);
    void OnWriteFailed(const std::string& what, const PrefsResult& result);

    void BeginTransaction();
    // Ends one scope; the outermost one writes every change of the
    // transaction at once, or restores the cache when any scope gave up.
    bool EndTransaction(bool commit);
    // Keeps the state `key` had before the transaction's first change to it.
    void Remember(std::string_view key);
    // Writes the cached state of `keys` (after clearing the file when
    // `clearFirst`) in one transaction.
    bool WriteTogether(const std::vector<std::string>& keys, bool clearFirst);

    std::string path_;
    Cache cache_;
    std::unique_ptr<PrefsDatabase> db_;
    // Keys whose stored state may differ from the cache after a failed write.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> unsaved_;

    int transactionDepth_ = 0;
    bool transactionAbandoned_ = false;
    bool transactionClears_ = false;
    std::unordered_map<std::string, std::optional<PrefValue>, KeyHash, std::equal_to<>> before_;
    // Lets a transaction scope that outlives its store notice it.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace engine
