#include "engine/scene/BuildList.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"

namespace engine {
namespace {

TEST(BuildList, IndexesFollowTheFileEvenPastBadEntries) {
    CapturedLog log;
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

TEST(BuildList, MalformedFilesGiveAnEmptyList) {
    for (const char* text : {"", "{", "[]", R"({"scenes": "Start"})", R"({"other": []})"}) {
        CapturedLog log;
        EXPECT_EQ(BuildList::Parse(text, "b.json").Count(), 0) << text;
        EXPECT_EQ(log.Lines(LogType::Error).size(), 1u) << text;
    }
}

}  // namespace
}  // namespace engine
