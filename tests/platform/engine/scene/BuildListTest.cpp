#include "engine/scene/BuildList.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

class BuildListTest : public testing_support::WorldFixture {
protected:
    BuildListTest() : console_(Debug::ConsoleEnabled()) { Debug::SetConsoleEnabled(false); }
    ~BuildListTest() override { Debug::SetConsoleEnabled(console_); }

    bool console_;
    CapturedLog log;
};

TEST_F(BuildListTest, IndexesFollowTheFileEvenPastBadEntries) {
    BuildList list = BuildList::Parse(
        R"({"scenes": ["Start", 7, "Cover", "../x", "Start", "ingame"]})", "b.json");
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.IndexOf("Start"), 0);
    EXPECT_EQ(list.IndexOf("Cover"), 2);
    EXPECT_EQ(list.IndexOf("ingame"), 5);
    EXPECT_EQ(list.IndexOf("Nope"), -1);
    EXPECT_EQ(list.IndexOf(""), -1);
    EXPECT_EQ(list.NameAt(2), "Cover");
    EXPECT_EQ(list.NameAt(1), std::nullopt);
    EXPECT_EQ(list.NameAt(3), std::nullopt);
    EXPECT_EQ(list.NameAt(4), "Start");
    EXPECT_EQ(list.NameAt(6), std::nullopt);
    EXPECT_EQ(list.NameAt(-1), std::nullopt);
    EXPECT_EQ(log.Lines(LogType::Error).size(), 3u);
    EXPECT_TRUE(log.Contains("Build list b.json: bad scene entry 7 at index 1"));
}

TEST_F(BuildListTest, MalformedFilesGiveAnEmptyList) {
    for (const char* text : {"", "{", "[]", R"({"scenes": "Start"})", R"({"other": []})"}) {
        log.Clear();
        EXPECT_EQ(BuildList::Parse(text, "b.json").Count(), 0) << text;
        EXPECT_EQ(log.Lines(LogType::Error).size(), 1u) << text;
    }
}

}  // namespace
}  // namespace engine
