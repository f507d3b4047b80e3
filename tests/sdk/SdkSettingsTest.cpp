// The SDK settings of sdk.json: values taken as given, anything else the
// defaults with a line that names the field and never quotes its value.

#include "sdk/hub/SdkSettings.h"

#include <fstream>
#include <string>

#include "SdkFixture.h"

namespace sdk_test {
namespace {

// Feeds sdk.json texts to SdkSettings, through a file with Load or directly with Parse, and
// compares the fields and the log lines that result. This constant plays the secret: it is planted
// in good and bad input, and the bad-input test searches the log for it after each parse.
constexpr const char* kKey = "e3f1-secret-key-of-the-ad-network";

class SdkSettingsTest : public SdkFixture {};

TEST_F(SdkSettingsTest, ReadsEveryFieldAndKeepsTheKeyOutOfTheLog) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before Load opens the file.
    std::ofstream(dataDir() / "sdk.json") << R"({"adAppKey": ")" << kKey << R"(", "analyticsUserId": "p-1",
        "storeWebHost": "store.example.org", "regionGateStoreLink": "https://store.example.org/dev",
        "regionGateHomeLink": "https://example.org/", "extra": 1})";
    SdkSettings s = SdkSettings::Load(dataDir().string());
    EXPECT_EQ(s.adAppKey.Reveal(), kKey);
    EXPECT_EQ(s.analyticsUserId, "p-1");
    EXPECT_EQ(s.storeWebHost, "store.example.org");
    EXPECT_EQ(s.regionGateStoreLink, "https://store.example.org/dev");
    EXPECT_EQ(s.regionGateHomeLink, "https://example.org/");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "unknown field \"extra\" ignored"));
    // Current reads what was installed in the world, so the parsed settings must be handed over
    // first.
    SdkSettings::Install(world(), s);
    EXPECT_EQ(SdkSettings::Current().analyticsUserId, "p-1");
}

TEST_F(SdkSettingsTest, BadInputGivesTheDefaultsAndNamesNoValue) {
    struct Case {
        const char* text;
        const char* logged;  // empty: nothing logged
    };
    // The brackets balance, so only the nesting, 100000 deep, can make the parser refuse it; it
    // must do so without exhausting the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string wrongKey = std::string(R"({"adAppKey": [")") + kKey + R"("]})";
    // The text breaks off inside the key, where a parser's own error message tends to quote what
    // it read last.
    const std::string broken = std::string(R"({"adAppKey": ")") + kKey;
    // The rows keep pointers into the strings above, which therefore have to outlive the loop.
    const Case cases[] = {
        {wrongKey.c_str(), "field \"adAppKey\" must be a text"},
        {R"({"analyticsUserId": 5})", "field \"analyticsUserId\" must be a text"},
        {broken.c_str(), "are not valid JSON"},
        {"[1, 2]", "are not a JSON object"},
        {deep.c_str(), "are not valid JSON"},
        {R"({"adAppKey": null})", ""},
    };
    for (const Case& c : cases) {
        log().Clear();
        SdkSettings s = SdkSettings::Parse(c.text, "sdk.json");
        EXPECT_TRUE(s.adAppKey.empty()) << c.logged;
        EXPECT_TRUE(s.analyticsUserId.empty()) << c.logged;
        // The null row has no expected text: null leaves the key empty, like a field that is
        // absent.
        if (*c.logged) {
            EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logged)) << c.logged;
        }
        // Lines of every type are searched, not just errors, as the key could slip out in a
        // warning too.
        for (const std::string& line : log().Lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
    log().Clear();
    EXPECT_TRUE(SdkSettings::Load((dataDir() / "none").string()).adAppKey.empty());
    EXPECT_TRUE(log().Lines().empty()) << "a missing file is no problem";
}

}  // namespace
}  // namespace sdk_test
