#include "engine/prefs/PreferenceStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMemoryOnly = "preferences are kept in memory only this run";

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A name beside the file that does not exist yet; two failures within one
// second must not overwrite the first one's evidence.
std::string AsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + Timestamp();
    std::string name = base;
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
        name = base + "." + std::to_string(n);
    return name;
}

// Why the main file cannot be opened as it stands although its log holds
// data; empty when it can. SQLite takes an empty (or missing) main file for
// a new database and deletes the log beside it, and with it every key the
// log held; such a pair is moved aside like any damaged file.
std::string OrphanedLog(const std::string& path) {
    std::error_code ec;
    const auto logSize = fs::file_size(path + "-wal", ec);
    if (ec || logSize == 0) return {};
    const auto size = fs::file_size(path, ec);
    if (ec) return "its log holds data but the file cannot be read (" + ec.message() + ")";
    if (size == 0) return "the file is empty but its log holds data";
    return {};
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& folder)
    : PreferenceStore(PreferenceStoreSettings{folder}) {}

PreferenceStore::PreferenceStore(const PreferenceStoreSettings& settings) {
    if (!settings.folder.empty()) OpenFile(settings);
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::OpenFile(const PreferenceStoreSettings& settings) {
    path_ = (fs::path(settings.folder) / kFileName).string();
    // Only the non-throwing forms: a folder whose status cannot be read (a
    // name too long, a symlink loop, a parent without permission) is one
    // more folder that cannot be used.
    std::error_code ec;
    fs::create_directories(settings.folder, ec);
    std::error_code statusError;
    if (!fs::is_directory(settings.folder, statusError)) {
        if (!ec) ec = statusError;
        Debug::LogError("Cannot use preference folder " + settings.folder + " (" +
                        (ec ? ec.message() : std::string("not a folder")) + "); " + kMemoryOnly);
        return;
    }
    if (std::string orphaned = OrphanedLog(path_); !orphaned.empty()) {
        if (!MoveAside(orphaned)) return;
    }

    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_, settings.durability);
    if (!opened.db && opened.result.IsUnreadableFile()) {
        if (!MoveAside(opened.result.message)) return;
        opened = PrefsDatabase::Open(path_, settings.durability);
    }
    if (!opened.db) {
        Debug::LogError("Cannot open preference file " + path_ + " (" + opened.result.message +
                        "); " + kMemoryOnly);
        return;
    }
    if (opened.skippedRows > 0) {
        Debug::LogWarning("Preference file " + path_ + ": skipped " +
                          std::to_string(opened.skippedRows) + " value(s) of an unknown type");
    }
    cache_.reserve(opened.rows.size());
    for (PrefRow& row : opened.rows) cache_.emplace(std::move(row.key), std::move(row.value));
    db_ = std::move(opened.db);
}

bool PreferenceStore::MoveAside(const std::string& reason) {
    std::string aside = AsideName(path_);
    std::error_code ec;
    // A log whose main file is missing still goes aside, on its own.
    if (fs::exists(path_, ec) || ec) fs::rename(path_, aside, ec);
    if (ec) {
        Debug::LogError("Preference file " + path_ + " is unreadable (" + reason +
                        ") and could not be moved aside (" + ec.message() + "); " + kMemoryOnly);
        return false;
    }
    // The log and index belong to the damaged file; left in place they could
    // be replayed into the new one.
    std::error_code ignored;
    if (fs::exists(path_ + "-wal", ignored)) fs::rename(path_ + "-wal", aside + "-wal", ignored);
    if (fs::exists(path_ + "-journal", ignored))
        fs::rename(path_ + "-journal", aside + "-journal", ignored);
    fs::remove(path_ + "-shm", ignored);
    Debug::LogError("Preference file " + path_ + " is unreadable (" + reason + "); moved it to " +
                    aside + " and starting from defaults");
    return true;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const PrefValue* value = Find(key);
    const int32_t* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

const PrefValue* PreferenceStore::Find(std::string_view key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = cache_.find(key);
    bool pending = unsaved_.find(key) != unsaved_.end();
    // The stored copy already holds this value; a repeated set costs a lookup.
    if (it != cache_.end() && it->second == value && !pending) return;
    if (transactionDepth_ > 0) {
        Remember(key);
        it = cache_.find(key);
    }
    if (it == cache_.end())
        it = cache_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    if (db_ && transactionDepth_ == 0) Sync(it->first);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    bool pending = unsaved_.find(key) != unsaved_.end();
    if (it == cache_.end() && !pending) return;
    std::string name(key);
    if (transactionDepth_ > 0) {
        Remember(key);
        cache_.erase(name);
        return;
    }
    if (it != cache_.end()) cache_.erase(it);
    if (db_) Sync(name);
}

void PreferenceStore::DeleteAll() {
    if (transactionDepth_ > 0) {
        for (const auto& entry : cache_) Remember(entry.first);
        cache_.clear();
        transactionClears_ = true;
        return;
    }
    std::vector<std::string> keys;
    keys.reserve(cache_.size());
    for (const auto& entry : cache_) keys.push_back(entry.first);
    cache_.clear();
    if (!db_) return;
    // Runs even on an empty cache: it also clears rows skipped at load.
    PrefsResult result = db_->DeleteAll();
    if (result.ok()) {
        unsaved_.clear();
        return;
    }
    for (const std::string& key : keys) unsaved_.insert(key);
    OnWriteFailed("the removal of all preferences", result);
}

void PreferenceStore::Save() {
    if (!db_ || unsaved_.empty() || transactionDepth_ > 0) return;
    // Together: the failed writes may be the halves of one transaction.
    WriteTogether(std::vector<std::string>(unsaved_.begin(), unsaved_.end()), false);
}

void PreferenceStore::BeginTransaction() {
    if (transactionDepth_++ > 0) return;
    transactionAbandoned_ = false;
    transactionClears_ = false;
    before_.clear();
}

void PreferenceStore::Remember(std::string_view key) {
    if (before_.find(key) != before_.end()) return;
    const PrefValue* value = Find(key);
    before_.emplace(std::string(key),
                    value ? std::optional<PrefValue>(*value) : std::optional<PrefValue>());
}

bool PreferenceStore::EndTransaction(bool commit) {
    if (transactionDepth_ == 0) return false;
    if (!commit) transactionAbandoned_ = true;
    if (--transactionDepth_ > 0) return !transactionAbandoned_;
    auto before = std::move(before_);
    before_.clear();
    if (transactionAbandoned_) {
        // Nothing of it was written; the cache goes back to what the file holds.
        for (auto& [key, value] : before) {
            if (value)
                cache_.insert_or_assign(key, std::move(*value));
            else
                cache_.erase(key);
        }
        return false;
    }
    if (!db_) return true;
    std::vector<std::string> keys;
    keys.reserve(before.size() + unsaved_.size());
    for (const auto& entry : before) keys.push_back(entry.first);
    // Earlier failed writes ride along; the file then matches the cache.
    for (const std::string& key : unsaved_)
        if (before.find(key) == before.end()) keys.push_back(key);
    return WriteTogether(keys, transactionClears_);
}

bool PreferenceStore::WriteTogether(const std::vector<std::string>& keys, bool clearFirst) {
    PrefsResult result = db_->Begin();
    if (result.ok() && clearFirst) result = db_->DeleteAll();
    for (size_t i = 0; result.ok() && i < keys.size(); ++i) {
        auto it = cache_.find(keys[i]);
        result = it != cache_.end() ? db_->Put(keys[i], it->second) : db_->Delete(keys[i]);
    }
    if (result.ok()) result = db_->Commit();
    if (!result.ok()) {
        db_->Rollback();
        for (const std::string& key : keys) unsaved_.insert(key);
        OnWriteFailed(std::to_string(keys.size()) + " preference(s) written together", result);
        return false;
    }
    for (const std::string& key : keys) {
        auto pending = unsaved_.find(key);
        if (pending != unsaved_.end()) unsaved_.erase(pending);
    }
    return true;
}

bool PreferenceStore::Sync(std::string_view key) {
    auto it = cache_.find(key);
    PrefsResult result = it != cache_.end() ? db_->Put(key, it->second) : db_->Delete(key);
    if (!result.ok()) {
        unsaved_.insert(std::string(key));
        OnWriteFailed("preference \"" + std::string(key) + "\"", result);
        return false;
    }
    auto pending = unsaved_.find(key);
    if (pending != unsaved_.end()) unsaved_.erase(pending);
    return true;
}

void PreferenceStore::OnWriteFailed(const std::string& what, const PrefsResult& result) {
    if (result.IsDamagedFile()) {
        // The file went bad under us; keep serving the cache and stop writing
        // so the damaged file stays as it is for inspection.
        Debug::LogError("Preference file " + path_ + " became unreadable (" + result.message +
                        "); " + kMemoryOnly);
        db_.reset();
        unsaved_.clear();
        return;
    }
    Debug::LogError("Could not save " + what + " to " + path_ + " (" + result.message +
                    "); kept in memory and written again on Save");
}

}  // namespace engine
