// The bounded whole-file read the settings loaders and the asset reader use.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/text/SmallFile.h"
#include "support/WorldFixture.h"

namespace {

using engine::ReadSmallFile;
using Outcome = engine::SmallFileRead::Outcome;

class SmallFileTest : public testing_support::WorldFixture {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = dataDir() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(SmallFileTest, ReadsUpToTheCapAndRefusesPastIt) {
    struct Case {
        const char* what;
        std::string bytes;
        Outcome outcome;
    };
    const Case cases[] = {
        {"empty", "", Outcome::Read},
        {"at the cap", std::string(16, 'x'), Outcome::Read},
        {"holding a NUL", std::string("a\0b", 3), Outcome::Read},
        {"one past the cap", std::string(17, 'x'), Outcome::TooLarge},
    };
    for (const Case& c : cases) {
        auto read = ReadSmallFile(Write("f.txt", c.bytes), 16);
        EXPECT_EQ(read.outcome, c.outcome) << c.what;
        if (c.outcome == Outcome::Read) {
            EXPECT_EQ(read.text, c.bytes) << c.what;
        } else {
            EXPECT_TRUE(read.text.empty()) << c.what;
            EXPECT_EQ(read.why, "larger than 16 bytes") << c.what;
        }
    }
}

TEST_F(SmallFileTest, MissingAndOddPathsGiveAReasonNotAThrow) {
    EXPECT_EQ(ReadSmallFile(dataDir() / "none.json", 100).outcome, Outcome::Missing);
    std::filesystem::create_directories(dataDir() / "folder");
    auto folder = ReadSmallFile(dataDir() / "folder", 100);
    EXPECT_EQ(folder.outcome, Outcome::Unreadable);
    EXPECT_EQ(folder.why, "not a regular file");
    EXPECT_EQ(ReadSmallFile("", 100).outcome, Outcome::Missing);
}

}  // namespace
