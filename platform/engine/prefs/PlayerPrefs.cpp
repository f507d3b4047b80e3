#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// The world's preference store: opened by the engine services on the
// world's data folder, closed when the world stops.
struct PrefsState {
    std::unique_ptr<PreferenceStore> store;
    bool open = false;
    bool warned = false;
};

PrefsState* State() {
    return CurrentService<PrefsState>("PlayerPrefs");
}

}  // namespace

void PlayerPrefs::Open(const std::string& dataDir) {
    Open(PreferenceStoreSettings{dataDir});
}

void PlayerPrefs::Open(const PreferenceStoreSettings& settings) {
    PrefsState* state = State();
    if (!state) return;
    // Close first: the old store's connection must be gone before a store on
    // the same file opens, or both would write it.
    state->store.reset();
    state->store = std::make_unique<PreferenceStore>(settings);
    state->open = true;
    state->warned = false;
}

void PlayerPrefs::Close() {
    if (World::Current() == nullptr) return;  // nothing was open
    PrefsState* state = State();
    state->store.reset();
    state->open = false;
    state->warned = false;
}

bool PlayerPrefs::IsOpen() {
    const PrefsState* state = State();
    return state && state->open;
}

PreferenceStore* PlayerPrefs::Store() {
    PrefsState* state = State();  // logs when there is no world
    if (!state) return nullptr;
    if (!state->store) {
        if (!state->warned) {
            Debug::LogWarning(
                "PlayerPrefs used before a preference store was opened; values are kept in "
                "memory only");
            state->warned = true;
        }
        state->store = std::make_unique<PreferenceStore>();
    }
    return state->store.get();
}

// With no world there is nothing to keep values in: writes are dropped and
// reads answer the caller's default (Store() has logged why).
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    if (PreferenceStore* store = Store()) store->SetInt(key, value);
}
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    PreferenceStore* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (PreferenceStore* store = Store()) store->SetFloat(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PreferenceStore* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PreferenceStore* store = Store()) store->SetString(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PreferenceStore* store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    PreferenceStore* store = Store();
    return store && store->HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PreferenceStore* store = Store()) store->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    if (PreferenceStore* store = Store()) store->DeleteAll();
}
void PlayerPrefs::Save() {
    if (PreferenceStore* store = Store()) store->Save();
}

}  // namespace engine
