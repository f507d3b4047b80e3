/*
 * Checks that changes made to a PreferenceStore inside a PrefsTransaction are stored together or
 * put back together. SetUp leaves a known state on disk, Purchase changes it, and ExpectBefore and
 * ExpectAfter describe the two outcomes allowed. They are applied both to the live store, for what
 * reads see at once, and to a reopened one, for what reached the file. The remaining cases cover
 * nested scopes, a write that fails, a store that closes too early and a store without a file.
 */
#include "engine/prefs/PrefsTransaction.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/engine/prefs/TempFolder.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

using enginetest::TempFolder;

class PrefsTransactionTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        // This store closes when SetUp returns, so the tests begin with the three values already
        // in the file.
        auto store = OpenStore();
        store->SetInt("coins", 500);
        store->SetInt("car2", 0);
        store->SetString("name", "old");
    }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    std::unique_ptr<PreferenceStore> OpenStore() {
        return std::make_unique<PreferenceStore>(folder.path());
    }
    // The same four changes in every case: a change, a new key, a removal.
    static void Purchase(PreferenceStore& store) {
        store.SetInt("coins", 200);
        store.SetInt("car2", 1);
        store.SetString("paint", "red");
        store.DeleteKey("name");
    }
    static void ExpectBefore(const PreferenceStore& store) {
        EXPECT_EQ(store.GetInt("coins"), 500);
        // The default of -1 tells a stored 0 apart from a missing key.
        EXPECT_EQ(store.GetInt("car2", -1), 0);
        EXPECT_FALSE(store.HasKey("paint"));
        EXPECT_EQ(store.GetString("name"), "old");
    }
    static void ExpectAfter(const PreferenceStore& store) {
        EXPECT_EQ(store.GetInt("coins"), 200);
        EXPECT_EQ(store.GetInt("car2"), 1);
        EXPECT_EQ(store.GetString("paint"), "red");
        EXPECT_FALSE(store.HasKey("name"));
    }

    TempFolder folder;
    CapturedLog log;
};

TEST_F(PrefsTransactionTest, CommitStoresEveryChangeAndReadsSeeThemAtOnce) {
    {
        auto store = OpenStore();
        // Declared after the store and so destroyed before it, which lets the scope end while its
        // store is still alive.
        PrefsTransaction transaction(*store);
        Purchase(*store);
        ExpectAfter(*store);
        EXPECT_TRUE(store->InTransaction());
        EXPECT_TRUE(transaction.Commit());
        EXPECT_FALSE(store->InTransaction());
    }
    ExpectAfter(*OpenStore());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsTransactionTest, ScopeLeftWithoutCommitPutsEverythingBack) {
    {
        auto store = OpenStore();
        try {
            PrefsTransaction transaction(*store);
            Purchase(*store);
            // Unwinding destroys the transaction before the handler runs, so the checks after the
            // catch already see the old values.
            throw std::runtime_error("callback failed");
        } catch (const std::runtime_error&) {
        }
        ExpectBefore(*store);
        // The store writes on its own again afterwards.
        store->SetInt("later", 1);
    }
    auto reopened = OpenStore();
    ExpectBefore(*reopened);
    EXPECT_EQ(reopened->GetInt("later"), 1);
}

TEST_F(PrefsTransactionTest, DeleteAllInsideIsUndoneOrStoredWithTheRest) {
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "abandoned");
        {
            // In the abandoned round the block's end destroys the transaction first and then the
            // store, so the wipe must be undone before the close.
            auto store = OpenStore();
            PrefsTransaction transaction(*store);
            store->DeleteAll();
            EXPECT_FALSE(store->HasKey("coins"));
            store->SetInt("fresh", 1);
            if (commit) {
                EXPECT_TRUE(transaction.Commit());
            }
        }
        auto store = OpenStore();
        EXPECT_EQ(store->HasKey("coins"), !commit);
        EXPECT_EQ(store->HasKey("fresh"), commit);
    }
}

TEST_F(PrefsTransactionTest, InnerScopeJoinsAndAnInnerFailureFailsTheWhole) {
    for (bool innerCommits : {true, false}) {
        SCOPED_TRACE(innerCommits ? "inner committed" : "inner gave up");
        auto store = OpenStore();
        // Puts back the starting values, since the first round commits 200 and 1 to the same file.
        store->SetInt("coins", 500);
        store->SetInt("car2", 0);
        PrefsTransaction outer(*store);
        store->SetInt("coins", 200);
        {
            PrefsTransaction inner(*store);
            store->SetInt("car2", 1);
            if (innerCommits) {
                EXPECT_TRUE(inner.Commit());
            }
        }
        // Nothing is written before the outermost scope ends.
        EXPECT_EQ(OpenStore()->GetInt("coins"), 500);
        // An inner scope that ended without Commit makes this return false, and the outer change
        // of coins is dropped with it.
        EXPECT_EQ(outer.Commit(), innerCommits);
        auto reopened = OpenStore();
        EXPECT_EQ(reopened->GetInt("coins"), innerCommits ? 200 : 500);
        EXPECT_EQ(reopened->GetInt("car2"), innerCommits ? 1 : 0);
        EXPECT_EQ(store->GetInt("car2"), innerCommits ? 1 : 0);
    }
}

TEST_F(PrefsTransactionTest, FailedWriteKeepsTheValuesAndSaveWritesThemTogether) {
    auto store = OpenStore();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
    // A second connection holds the exclusive lock, so the store cannot write when the transaction
    // commits.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        PrefsTransaction transaction(*store);
        Purchase(*store);
        EXPECT_FALSE(transaction.Commit());
    }
    // Unlike an abandoned scope, a failed write keeps the new values in memory; once the lock is
    // released, Save gets them into the file.
    ExpectAfter(*store);
    EXPECT_EQ(log.Lines(LogType::Error).size(), 1u);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->Save();
    store.reset();
    ExpectAfter(*OpenStore());
}

TEST_F(PrefsTransactionTest, StoreClosedInsideTheScopeLosesOnlyTheScopesChanges) {
    auto store = OpenStore();
    PrefsTransaction transaction(*store);
    Purchase(*store);
    store.reset();
    // The transaction outlives its store here. Each Commit must fail and log one error, which
    // makes the two counted below.
    EXPECT_FALSE(transaction.Commit());
    EXPECT_FALSE(transaction.Commit());
    EXPECT_EQ(log.Lines(LogType::Error).size(), 2u);
    ExpectBefore(*OpenStore());
}

TEST_F(PrefsTransactionTest, MemoryOnlyStoreKeepsOrRestoresTheSameWay) {
    PreferenceStore store;
    store.SetInt("coins", 500);
    {
        PrefsTransaction transaction(store);
        store.SetInt("coins", 1);
    }
    EXPECT_EQ(store.GetInt("coins"), 500);
    PrefsTransaction transaction(store);
    store.SetInt("coins", 2);
    EXPECT_TRUE(transaction.Commit());
    EXPECT_EQ(store.GetInt("coins"), 2);
}

}  // namespace
}  // namespace engine
