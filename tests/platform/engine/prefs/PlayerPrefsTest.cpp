#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/PrefsTransaction.h"
#include "platform/engine/prefs/TempFolder.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

using enginetest::TempFolder;

class PlayerPrefsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        PlayerPrefs::Close();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        Debug::SetConsoleEnabled(true);
    }

    TempFolder folder;
    CapturedLog log;
};

TEST_F(PlayerPrefsTest, WithoutAStoreWorksFromMemoryAndWarnsOnce) {
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetString("name", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 3);
    EXPECT_FALSE(PlayerPrefs::Store()->IsPersistent());
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 1u);

    // Values kept in memory do not leak into the store opened later.
    PlayerPrefs::Open(folder.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 1u);
}

TEST_F(PlayerPrefsTest, OpenRoutesToTheFolderAndReplacesThePreviousStore) {
    TempFolder other;
    PlayerPrefs::Open(folder.path());
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::Open(other.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetString("only-here", "yes");
    PlayerPrefs::Close();

    PlayerPrefs::Open(folder.path());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("only-here", "no"), "no");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Open(folder.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(log.Entries().empty());
}

// The child counts up, reporting each value only after its set returned;
// the parent kills it mid-stream. Whatever the parent saw must be on disk.
TEST_F(PlayerPrefsTest, SetThatReturnedSurvivesSigkill) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        PlayerPrefs::Open(folder.path());
        for (int32_t i = 1;; ++i) {
            PlayerPrefs::SetInt("counter", i);
            PlayerPrefs::SetString("last", std::to_string(i));
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(pipeFds[1]);
    int32_t seen = 0;
    while (seen < 200) {
        ASSERT_EQ(read(pipeFds[0], &seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    close(pipeFds[0]);

    PlayerPrefs::Open(folder.path());
    ASSERT_TRUE(PlayerPrefs::Store()->IsPersistent());
    int32_t counter = PlayerPrefs::GetInt("counter");
    EXPECT_GE(counter, seen);
    // The kill may land between the two sets of one round.
    std::string last = PlayerPrefs::GetString("last");
    EXPECT_TRUE(last == std::to_string(counter) || last == std::to_string(counter - 1)) << last;
    EXPECT_TRUE(log.Entries().empty());
}

// As above, with the two sets of each round in one transaction and a pause
// between them, so that most kills land between the two: the file must hold
// both or neither of a round, never one without the other.
TEST_F(PlayerPrefsTest, KillBetweenTheSetsOfATransactionKeepsBothOrNeither) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        PlayerPrefs::Open(folder.path());
        for (int32_t i = 1;; ++i) {
            PrefsTransaction purchase;
            PlayerPrefs::SetInt("UserData_money", 100000 - i);
            usleep(200);
            PlayerPrefs::SetInt("unlocked", i);
            if (!purchase.Commit()) _exit(1);
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(pipeFds[1]);
    int32_t seen = 0;
    while (seen < 100) {
        ASSERT_EQ(read(pipeFds[0], &seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    close(pipeFds[0]);

    PlayerPrefs::Open(folder.path());
    ASSERT_TRUE(PlayerPrefs::Store()->IsPersistent());
    int32_t unlocked = PlayerPrefs::GetInt("unlocked");
    EXPECT_GE(unlocked, seen);
    EXPECT_EQ(PlayerPrefs::GetInt("UserData_money"), 100000 - unlocked);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace engine
