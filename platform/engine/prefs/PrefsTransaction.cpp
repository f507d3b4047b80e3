#include "engine/prefs/PrefsTransaction.h"

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

PrefsTransaction::PrefsTransaction() {
    // With no world there is no store (PlayerPrefs has logged it): the
    // scope holds nothing and its Commit stores nothing.
    if (PreferenceStore* store = PlayerPrefs::Store()) {
        store_ = store;
        alive_ = store->lifetime_;
        store->BeginTransaction();
    } else {
        ended_ = true;
    }
}

PrefsTransaction::PrefsTransaction(PreferenceStore& store)
    : store_(&store), alive_(store.lifetime_) {
    store.BeginTransaction();
}

PrefsTransaction::~PrefsTransaction() {
    if (!ended_ && !alive_.expired()) store_->EndTransaction(false);
}

bool PrefsTransaction::Commit() {
    if (!store_) return false;
    if (ended_) {
        Debug::LogError("A preference transaction was committed twice");
        return false;
    }
    ended_ = true;
    if (alive_.expired()) {
        Debug::LogError("A preference transaction outlived its store; its changes are lost");
        return false;
    }
    return store_->EndTransaction(true);
}

}  // namespace engine
