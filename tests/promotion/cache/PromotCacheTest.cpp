// The media cache folder: where it is chosen, saving and existence, names
// that are no plain file names, the trim, and temporary files a killed
// writer leaves behind.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/Application.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/core/PromotSystemStatics.h"
#include "support/SystemFixture.h"

namespace {

using namespace PromotSystem;
namespace fs = std::filesystem;

// Runs the cache's static functions against real folders under the fixture's data directory and
// checks both what they return and what is left on disk. Each test starts with the engine's
// temporary cache path pointing into an Android-like tree, from which the cache works out its
// folder; a test that moves the path first resets the statics so the choice is made afresh. The
// last two tests imitate writers by hand, through file names carrying the temporary marker and a
// process id, and through file locks, to show which leftovers the trim sweeps.
class PromotCacheTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        root_ = dataDir() / "tmp" / "Android" / "data" / "x.y" / "cache";
        fs::create_directories(root_);
        engine::Application::SetTemporaryCachePath(root_.string());
    }
    static std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
    // A file that is missing reads as empty text, so a failed save shows up as a mismatch and not
    // as an exception.
    static std::string Read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

TEST_F(PromotCacheTest, FolderRules) {
    // The common folder sits beside the "Android" part of the path, so tmp/Android/data/x.y/cache
    // gives tmp/cachePromot/, while the own folder stays the full path.
    EXPECT_EQ(PromotCache::CachesDir(), (dataDir() / "tmp").string() + "/cachePromot/");
    EXPECT_EQ(PromotCache::SelfCacheDir(), root_.string() + "/");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "PromotCache.CachesDir:" + PromotCache::CachesDir()));

    ResetPromotSystemStatics();
    // This path has no "Android" part to cut at, so cachePromot goes directly below it.
    engine::Application::SetTemporaryCachePath((dataDir() / "desk" / "parking").string());
    EXPECT_EQ(PromotCache::CachesDir(), (dataDir() / "desk" / "parking").string() + "/cachePromot/");

    // A common folder that cannot be made: the own folder, after the errors.
    ResetPromotSystemStatics();
    fs::create_directories(dataDir() / "ro");
    // A plain file already holds the name the folder needs, which makes creating the directory
    // fail.
    std::ofstream(dataDir() / "ro" / "cachePromot") << "a file, not a folder";
    fs::create_directories(dataDir() / "ro" / "Android" / "c");
    engine::Application::SetTemporaryCachePath((dataDir() / "ro" / "Android" / "c").string());
    EXPECT_EQ(PromotCache::CachesDir(), (dataDir() / "ro" / "Android" / "c").string() + "/");
    EXPECT_GE(log().Lines(engine::LogType::Error).size(), 3u);
}

TEST_F(PromotCacheTest, SaveKeepsOrReplacesAndRefusesHostileNames) {
    // The last argument decides what happens to a file already there: false keeps the old bytes
    // and still returns the path, true replaces them.
    std::string path = PromotCache::SaveFileToCachesDir("0_1.png", Bytes("old"), false);
    EXPECT_EQ(path, PromotCache::CachesDir() + "0_1.png");
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", Bytes("new"), false), path);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", Bytes("new"), true), path);
    EXPECT_EQ(Read(path), "new");
    EXPECT_TRUE(PromotCache::CheckCachesDirFileExit("0_1.png"));
    EXPECT_EQ(PromotCache::CheckCachesDirFileExitPath("0_1.png"), path);
    // A directory under the asked name must not count as a cached file.
    fs::create_directories(PromotCache::CachesDir() + "dir.png");
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("dir.png"));

    // The explicit length of 3 keeps the zero byte inside the name; built from the literal alone,
    // the string would stop at it and be a plain "a".
    for (std::string name : {std::string(), std::string(".."), std::string("."), std::string("../x.png"),
                             std::string("a/b.png"), std::string("a\\b.png"), std::string("a\0b", 3),
                             std::string("a\nb"), std::string("/etc/passwd")}) {
        // Cleared for each name, so the error found below must come from this name's save.
        log().Clear();
        EXPECT_EQ(PromotCache::SaveFileToCachesDir(name, Bytes("x"), true), "");
        EXPECT_FALSE(log().Lines(engine::LogType::Error).empty());
        EXPECT_EQ(PromotCache::CheckCachesDirFileExitPath(name), "");
    }
    EXPECT_FALSE(fs::exists(PromotCache::CachesDir() + "../x.png"));
}

TEST_F(PromotCacheTest, TrimKeepsTheNewestOfEachKind) {
    const std::string dir = PromotCache::CachesDir();
    auto make = [&](const std::string& name, int age) {
        // The stream is a temporary that closes at the end of this statement, so no late write can
        // disturb the age set on the next line.
        std::ofstream(dir + name) << name;
        fs::last_write_time(dir + name, fs::file_time_type::clock::now() - std::chrono::hours(age));
    };
    make("4_1.mp4", 3);
    make("4_2.mp4", 2);
    make("4_3.mp4", 1);
    // Starts with 4 like the videos but is counted with the pictures: the log below reports three
    // videos, not four.
    make("4x.png", 5);
    make("0_1.png", 4);
    // Limits of zero remove nothing, so all five files are still there.
    PromotCache::ClaimCachesDirFiles(0, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
    // Of the videos aged 3, 2 and 1 hours, two stay and the 3-hour one goes; of the pictures aged
    // 5 and 4 hours, only the 4-hour one stays.
    PromotCache::ClaimCachesDirFiles(2, 1);
    EXPECT_FALSE(fs::exists(dir + "4_1.mp4"));
    EXPECT_TRUE(fs::exists(dir + "4_2.mp4"));
    EXPECT_TRUE(fs::exists(dir + "4_3.mp4"));
    EXPECT_FALSE(fs::exists(dir + "4x.png"));
    EXPECT_TRUE(fs::exists(dir + "0_1.png"));
    EXPECT_TRUE(log().Contains("Video Count:3 maxVideoCount:2"));
    EXPECT_TRUE(log().Contains("Delete Cache File4_1.mp4 -> "));

    fs::remove_all(dir);
    log().Clear();
    PromotCache::ClaimCachesDirFiles(2, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ClaimCachesDirFiles cannot list"));
}

TEST_F(PromotCacheTest, AKilledWriterLeavesNoFileAndItsTempIsSwept) {
    const std::string dir = PromotCache::CachesDir();
    pid_t child = ::fork();
    if (child == 0) {
        // Writes a temporary file under its own id and dies mid-write.
        std::ofstream out(dir + "4_9.mp4" + PromotCache::kTempMarker + std::to_string(::getpid()) + "-1");
        out << "half";
        // SIGKILL runs no destructors, so the text has to be pushed out of the stream's buffer by
        // hand before the child dies.
        out.flush();
        ::raise(SIGKILL);
    }
    // Waiting also reaps the child; until then its id would still name a process, and the file
    // could pass for a live writer's.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string temp = dir + "4_9.mp4" + PromotCache::kTempMarker + std::to_string(child) + "-1";
    ASSERT_TRUE(fs::exists(temp));
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("4_9.mp4"));
    // A live writer's temporary file stays.
    const std::string live = dir + "4_8.mp4" + PromotCache::kTempMarker + std::to_string(::getppid()) + "-1";
    // The name carries the parent process's id, which belongs to a running process other than this
    // one.
    std::ofstream(live) << "writing";
    // Limits of ten are far above the number of files, so whatever disappears was swept as a
    // leftover and not trimmed by count.
    PromotCache::ClaimCachesDirFiles(10, 10);
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(fs::exists(live));
}

TEST_F(PromotCacheTest, ATempOfThisProcessIsSweptOnlyOnceItsWriterLetsGo) {
    const std::string dir = PromotCache::CachesDir();
    // Writers hold an exclusive lock on their temporary file until it is
    // renamed into place, whichever world of the process they belong to.
    const std::string temp = dir + "4_7.mp4" + PromotCache::kTempMarker + std::to_string(::getpid()) + "-x";
    int fd = ::open(temp.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // The lock belongs to this open descriptor, so an attempt through another one conflicts even
    // within the same process, and closing it releases the lock.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    PromotCache::ClaimCachesDirFiles(10, 10);
    EXPECT_TRUE(fs::exists(temp));
    ::close(fd);
    // The process id in the name is still alive; only the lock has changed since the first call,
    // so the lock alone decides.
    PromotCache::ClaimCachesDirFiles(10, 10);
    EXPECT_FALSE(fs::exists(temp));
    // A finished save leaves no temporary file beside it.
    ASSERT_FALSE(PromotCache::SaveFileToCachesDir("4_6.mp4", Bytes("whole"), true).empty());
    // The marker is searched for anywhere in the name because a process id and a further suffix
    // follow it.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(PromotCache::kTempMarker), std::string::npos);
    EXPECT_EQ(Read(dir + "4_6.mp4"), "whole");
}

}  // namespace
