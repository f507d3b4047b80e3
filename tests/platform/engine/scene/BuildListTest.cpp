/*
 * Parses build list text and checks how scene names map to indexes and back, and what is logged
 * for bad input. The fixture silences the console while a captured log collects the errors, so
 * each test can count them and check their wording.
 */
#include "engine/scene/BuildList.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

class BuildListTest : public testing_support::WorldFixture {
protected:
    // The console switch is shared static state, so the old value is kept and put back for later
    // tests.
    BuildListTest() : console_(Debug::ConsoleEnabled()) { Debug::SetConsoleEnabled(false); }
    ~BuildListTest() override { Debug::SetConsoleEnabled(console_); }

    bool console_;
    CapturedLog log;
};

TEST_F(BuildListTest, IndexesFollowTheFileEvenPastBadEntries) {
    BuildList list = BuildList::Parse(
        R"({"scenes": ["Start", 7, "Cover", "../x", "Start", "ingame"]})", "b.json");
    // Bad entries keep their slot: "Cover" stays at 2 although the 7 before it is refused.
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.IndexOf("Start"), 0);
    EXPECT_EQ(list.IndexOf("Cover"), 2);
    EXPECT_EQ(list.IndexOf("ingame"), 5);
    EXPECT_EQ(list.IndexOf("Nope"), -1);
    EXPECT_EQ(list.IndexOf(""), -1);
    EXPECT_EQ(list.NameAt(2), "Cover");
    EXPECT_EQ(list.NameAt(1), std::nullopt);
    EXPECT_EQ(list.NameAt(3), std::nullopt);
    // The repeated "Start" still answers by index, while IndexOf gives its first place, 0.
    EXPECT_EQ(list.NameAt(4), "Start");
    EXPECT_EQ(list.NameAt(6), std::nullopt);
    EXPECT_EQ(list.NameAt(-1), std::nullopt);
    // One error each for the number, the path with dots and the repeated name.
    EXPECT_EQ(log.Lines(LogType::Error).size(), 3u);
    EXPECT_TRUE(log.Contains("Build list b.json: bad scene entry 7 at index 1"));
}

TEST_F(BuildListTest, MalformedFilesGiveAnEmptyList) {
    const std::string deep = R"({"scenes": [)" + std::string(100000, '[') +
                             std::string(100000, ']') + "]}";
    const std::string texts[] = {"",
                                 "{",
                                 "[]",
                                 R"({"scenes": "Start"})",
                                 R"({"other": []})",
                                 deep,
                                 std::string(R"({"scenes": ["Start"]})") + '\0' + R"(["Garage"])",
                                 R"({"scenes": ["Start"]} trailing)"};
    for (const std::string& text : texts) {
        log.Clear();
        EXPECT_EQ(BuildList::Parse(text, "b.json").Count(), 0) << text.substr(0, 40);
        ASSERT_EQ(log.Lines(LogType::Error).size(), 1u) << text.substr(0, 40);
        // Keeps an error from quoting the whole of a huge text such as the nested one.
        EXPECT_LT(log.Lines(LogType::Error)[0].size(), 300u);
    }
}

}  // namespace
}  // namespace engine
