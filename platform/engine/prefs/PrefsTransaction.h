#pragma once
// A scope whose preference changes reach the file together or not at all:
// a kill of the process between two of its sets keeps both or neither.
// Reads inside the scope see its changes at once; Commit writes them in one
// transaction, and a scope left without Commit (an early return, an
// exception) puts the values back as they were. A scope opened inside
// another joins it: the outermost Commit writes, and any inner scope that
// gave up makes the whole transaction give up. Main thread only.

#include <memory>

namespace engine {

class PreferenceStore;

class PrefsTransaction {
public:
    // On the current world's store (PlayerPrefs); with no world, a scope
    // of nothing whose Commit is false.
    PrefsTransaction();
    explicit PrefsTransaction(PreferenceStore& store);
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // True when the changes are stored: written to the file (or kept, for a
    // store in memory), or handed to the outer scope. False when some scope
    // gave up (the values are back as they were) or the write failed (the
    // values stay and Save writes them again, together). Once only.
    bool Commit();

private:
    PreferenceStore* store_ = nullptr;
    // The store may close while the scope is open; its changes then go
    // with it.
    std::weak_ptr<int> alive_;
    bool ended_ = false;
};

}  // namespace engine
