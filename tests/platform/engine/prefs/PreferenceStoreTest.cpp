/*
 * Runs PreferenceStore against real files in a temporary folder, mostly by writing through one
 * store, destroying it and reading through a second one built on the same folder. What the second
 * store returns must therefore have come from the file, not from memory. Other tests ruin the file
 * or the folder first, then check what is set aside, what is logged and whether the store still
 * takes values. Where the stored form itself matters, the tests look at the main file and its
 * "-wal" log directly, by size, by bytes or through the SQLite API.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>

#include "engine/log/Debug.h"
#include "platform/engine/prefs/TempFolder.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using enginetest::TempFolder;

// Stores are locals of the test bodies, so they close before the folder member deletes the
// directory under them.
class PreferenceStoreTest : public testing_support::WorldFixture {
protected:
    // The switch is set through a static call and outlives the fixture object, so TearDown has to
    // turn it back on for the tests that run next.
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    // A new store on the same folder each time. To reopen, destroy the old store first; its close
    // is part of what the tests check.
    std::unique_ptr<PreferenceStore> OpenStore() {
        return std::make_unique<PreferenceStore>(folder.path());
    }
    std::string FilePath() const { return folder / PreferenceStore::kFileName; }
    // Files beside the store whose name marks them as a moved-aside copy.
    std::vector<std::string> AsideFiles() const {
        // rfind with position 0 is a starts-with test. Directory order is unspecified, so the
        // names are sorted; a copy then comes before its own log, because "X" sorts before
        // "X-wal", and callers rely on front() being the main file.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind("prefs.sqlite.corrupt-", 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    CapturedLog log;
};

TEST_F(PreferenceStoreTest, ValuesOfEachTypeSurviveReopen) {
    // The length is given because the plain C string constructor would stop at the NUL and yield
    // just "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = OpenStore();
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("min", INT32_MIN);
        store->SetInt("max", INT32_MAX);
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("negative", -1234.5678f);
        store->SetString("text", "Ünïcode ✓ \"quoted\"\n");
        store->SetString("nul", withNul);
        store->SetString("empty", "");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Count(), 7u);
    EXPECT_EQ(store->GetInt("min"), INT32_MIN);
    EXPECT_EQ(store->GetInt("max"), INT32_MAX);
    // Compared exactly on purpose: 0.1f has no exact binary form, so a detour through rounded
    // decimal text could come back as a neighbouring float.
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store->GetFloat("negative"), -1234.5678f);
    EXPECT_EQ(store->GetString("text"), "Ünïcode ✓ \"quoted\"\n");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_TRUE(store->HasKey("empty"));
    // A stored empty string counts as a value, so the default must not take its place.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferenceStoreTest, GetOfMissingKeyOrOtherTypeGivesTheDefault) {
    auto store = OpenStore();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "7");
    // The first pass asks the store that made the sets, the second one that had to load them from
    // the file. Both must treat a type mismatch alike: the string "7" is not parsed as an int, and
    // the int 5 is not widened to a float.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "cached" : "reopened");
        EXPECT_EQ(store->GetInt("missing", -3), -3);
        EXPECT_EQ(store->GetInt("float", -3), -3);
        EXPECT_EQ(store->GetInt("string", -3), -3);
        EXPECT_EQ(store->GetFloat("int", 9.5f), 9.5f);
        EXPECT_EQ(store->GetFloat("string", 9.5f), 9.5f);
        EXPECT_EQ(store->GetString("int", "d"), "d");
        EXPECT_EQ(store->GetString("float", "d"), "d");
        EXPECT_EQ(store->GetInt("int"), 5);
        // Without the reset, the assignment would build the new store while the old one was still
        // open, since the right-hand side is evaluated first.
        store.reset();
        store = OpenStore();
    }
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    {
        auto store = OpenStore();
        store->SetInt("k", 1);
        store->SetString("k", "now text");
        EXPECT_EQ(store->GetInt("k", -1), -1);
    }
    auto store = OpenStore();
    // One entry, not one per type: the string took the place of the int under the same key.
    EXPECT_EQ(store->Count(), 1u);
    EXPECT_EQ(store->GetString("k"), "now text");
    EXPECT_EQ(store->GetInt("k", -1), -1);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllAreDurable) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "3");
        store->DeleteKey("a");
        // Deleting an absent key must be harmless and leave the other keys alone.
        store->DeleteKey("never-set");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        EXPECT_EQ(store->GetString("c"), "3");
        store->DeleteAll();
        EXPECT_EQ(store->Count(), 0u);
        // Set after the wipe in the same session, so the reopened store must show that the two
        // reached the file in that order.
        store->SetInt("after", 4);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Count(), 1u);
    EXPECT_EQ(store->GetInt("after"), 4);
}

TEST_F(PreferenceStoreTest, KeysAreStoredAsGivenWhateverTheirText) {
    const std::vector<std::string> keys = {
        "'",
        "\"",
        "a'; DROP TABLE prefs; --",
        "\"); DELETE FROM prefs; --",
        "%_*?",
        "",
        "  spaced  key  ",
        std::string("nul\0inside", 10),
        "ключ/键/キー",
        std::string(2000, 'k'),
    };
    {
        auto store = OpenStore();
        // Values run from 100 to 109, one per key, so two keys mistaken for each other would show
        // up as a wrong number.
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 100);
    }
    auto store = OpenStore();
    // A full count means that no two keys were merged and that the SQL inside some of them was
    // stored as text rather than run.
    EXPECT_EQ(store->Count(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].substr(0, 40));
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 100);
    }
    // The key with a NUL inside must not have been cut short to "nul".
    EXPECT_FALSE(store->HasKey("nul"));
}

TEST_F(PreferenceStoreTest, SettingTheStoredValueAgainWritesNothing) {
    {
        auto store = OpenStore();
        store->SetInt("level", 3);
        store->SetString("name", "car");
    }
    auto store = OpenStore();
    store->SetInt("touch", 1);  // the log exists from here on
    // In write-ahead mode a commit appends to the "-wal" file, so an unchanged size over the 50
    // rounds shows that nothing was committed. "level" and "name" were loaded from the file while
    // "touch" was set in this session, which covers both origins of a known value.
    const auto walSize = fs::file_size(FilePath() + "-wal");
    for (int i = 0; i < 50; ++i) {
        store->SetInt("level", 3);
        store->SetString("name", "car");
        store->SetInt("touch", 1);
    }
    EXPECT_EQ(fs::file_size(FilePath() + "-wal"), walSize);
    // The counter-check: a real change does make the log grow, so the size is a valid measure.
    store->SetInt("level", 4);
    EXPECT_GT(fs::file_size(FilePath() + "-wal"), walSize);
}

// A way of ruining the file, and what the old file must still look like.
struct Damage {
    const char* name;
    void (*apply)(const TempFolder& folder, const std::string& path);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The bytes follow a fixed pattern (0, 138, 25, ...), so each run sees the same file, and it does
// not begin with SQLite's header text. The log beside it is junk too.
void WriteGarbage(const TempFolder& folder, const std::string&) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
    folder.Write(PreferenceStore::kFileName, bytes);
    folder.Write(std::string(PreferenceStore::kFileName) + "-wal", "not a log either");
}

// Builds a valid store and closes it, so that the rows are in the main file, then overwrites bytes
// 4096 to 12287 in place. The start of the file stays intact, so the damage lies behind a header
// that still looks right. Mode "r+b" keeps the rest of the file, where "wb" would empty it.
void SmashTablePages(const TempFolder&, const std::string& path) {
    {
        PreferenceStore store(fs::path(path).parent_path().string());
        for (int i = 0; i < 500; ++i)
            store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    std::string junk(8192, '\xA5');
    std::fseek(file, 4096, SEEK_SET);
    std::fwrite(junk.data(), 1, junk.size(), file);
    std::fclose(file);
}

// A healthy database whose prefs table has other columns, so SQLite itself finds nothing wrong
// with it. A failed ASSERT here leaves just this helper, not the test that called it.
void ForeignTable(const TempFolder&, const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, score REAL)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

class DamagedFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideLoggedAndTheStoreStartsFromDefaults) {
    GetParam().apply(folder, FilePath());
    // Taken before the open, because opening moves the file away.
    const std::string before = folder.Read(PreferenceStore::kFileName);

    auto store = OpenStore();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Count(), 0u);
    EXPECT_EQ(store->GetInt("key1", -1), -1);

    auto aside = AsideFiles();
    ASSERT_FALSE(aside.empty());
    // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
    EXPECT_TRUE(folder.Read(aside.front()) == before) << "the moved copy differs from the file";
    auto errors = log.Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(FilePath()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(folder / aside.front()), std::string::npos) << errors[0];

    store->SetInt("fresh", 1);
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("fresh"), 1);
    // Still the one error from the first open: the replacement file must reopen without complaint.
    EXPECT_EQ(log.Lines(LogType::Error).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest,
                         ::testing::Values(Damage{"Garbage", WriteGarbage},
                                           Damage{"SmashedPages", SmashTablePages},
                                           Damage{"ForeignTable", ForeignTable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, SecondDamageInTheSameSecondKeepsTheFirstCopy) {
    folder.Write(PreferenceStore::kFileName, std::string(1000, 'x'));
    // The temporary store closes at once, so the next Write puts its bytes in place of a file
    // nobody holds open.
    OpenStore().reset();
    folder.Write(PreferenceStore::kFileName, std::string(1000, 'y'));
    OpenStore().reset();
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    // Which copy sorts first depends on the names chosen, so the contents are compared as a set.
    // Had the second copy reused the first name, one of the two contents would be gone.
    std::set<std::string> contents = {folder.Read(aside[0]), folder.Read(aside[1])};
    EXPECT_TRUE(contents ==
                (std::set<std::string>{std::string(1000, 'x'), std::string(1000, 'y')}));
}

TEST_F(PreferenceStoreTest, UnusableFolderFallsBackToMemory) {
    // Folders whose status cannot even be read must not throw out of the
    // open: a file where a folder belongs, a name longer than the system
    // allows, a symlink that points at itself.
    folder.Write("plain-file", "x");
    fs::create_symlink(folder / "loop", folder / "loop");
    const std::string folders[] = {folder / "plain-file/prefs", folder / std::string(300, 'n'),
                                   folder / "loop/prefs"};
    for (const std::string& unusable : folders) {
        SCOPED_TRACE(unusable.substr(0, 80));
        // Cleared per folder, so the messages found below belong to this round.
        log.Clear();
        PreferenceStore store(unusable);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(log.Contains(LogType::Error, "Cannot use preference folder " + unusable));
        EXPECT_TRUE(log.Contains(LogType::Error, "preferences are kept in memory only this run"));
        store.SetInt("a", 3);
        store.SetString("b", "x");
        EXPECT_EQ(store.GetInt("a"), 3);
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        store.Save();
        EXPECT_EQ(store.GetString("b"), "x");
    }
}

TEST_F(PreferenceStoreTest, EmptyFileBesideAFullLogGoesAsideWithIt) {
    // SQLite would take the empty file for a new store and delete the log,
    // losing every key in it; both go aside instead, untouched.
    const std::string wal = std::string(PreferenceStore::kFileName) + "-wal";
    std::string log_bytes;
    {
        auto store = OpenStore();
        for (int i = 0; i < 20; ++i) store->SetInt("key" + std::to_string(i), i);
        // Read while the store is open, because closing it folds the log into the file and removes
        // it. Written back later beside an empty main file, these bytes give the state under test.
        log_bytes = folder.Read(wal);
    }
    ASSERT_FALSE(log_bytes.empty());
    folder.Write(PreferenceStore::kFileName, "");
    folder.Write(wal, log_bytes);

    auto store = OpenStore();
    EXPECT_TRUE(store->IsPersistent());
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(folder.Read(aside[0]), "");
    // Both copies share one base name, so the log still sits where SQLite would look for it beside
    // its database.
    EXPECT_EQ(aside[1], aside[0] + "-wal");
    EXPECT_TRUE(folder.Read(aside[1]) == log_bytes) << "the log was not kept as it was";
    auto errors = log.Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the file is empty but its log holds data"), std::string::npos)
        << errors[0];
    store->SetInt("fresh", 1);
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("fresh"), 1);
}

// Sets far past the log's checkpoint size, back to back: the log is folded
// into the file along the way instead of growing with every set (20,000
// one-page commits would make an 80 MB log), and the close folds in the
// rest, leaving a file that holds everything on its own.
TEST_F(PreferenceStoreTest, LogIsFoldedIntoTheFileWhileSettingAndAtClose) {
    constexpr int kSets = 20000;
    uintmax_t largestLog = 0;
    {
        auto store = OpenStore();
        for (int i = 1; i <= kSets; ++i) {
            store->SetInt("coins", i);
            if (i % 1000 == 0) {
                // Adds keys save1 to save20 along the way and samples the log at those 20 points;
                // the largest sample is what gets checked.
                store->SetString("save" + std::to_string(i / 1000), std::string(100, 'x'));
                largestLog = std::max<uintmax_t>(largestLog, fs::file_size(FilePath() + "-wal"));
            }
        }
    }
    // 48 MiB is 50,331,648 bytes, well under the 80 MB the log would reach if it were never folded
    // in.
    EXPECT_LT(largestLog, 48u << 20);
    EXPECT_FALSE(fs::exists(FilePath() + "-wal"));

    sqlite3* db = nullptr;
    // Read through SQLite directly, after the store has closed and with no log left, so the value
    // can come from nowhere but the main file.
    ASSERT_EQ(sqlite3_open_v2(FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'coins'", -1, &query, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), kSets);
    sqlite3_finalize(query);
    sqlite3_close(db);
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("save20").size(), 100u);
    EXPECT_TRUE(log.Entries().empty());
}

// No power loss is simulated. The value is read back by a store opened with the plain folder
// constructor, which shows that the durability setting does not change what is stored.
TEST_F(PreferenceStoreTest, PowerLossDurabilityStoresTheSameWay) {
    {
        PreferenceStore store(PreferenceStoreSettings{folder.path(), PrefsDurability::PowerLoss});
        store.SetFloat("volume", 0.75f);
    }
    EXPECT_EQ(OpenStore()->GetFloat("volume"), 0.75f);
}

}  // namespace
}  // namespace engine
