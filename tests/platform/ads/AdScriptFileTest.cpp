// The developer's ad script: ordered entries per ad unit with the last one
// repeating, clicks, and bad files read without a throw.

#include "ads/AdScriptFile.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "support/WorldFixture.h"

using namespace ads;

namespace {

// Checks how a JSON ad script becomes behaviour of the simulated ad network. One test writes a
// script into the data folder before the network is first fetched, then drives loads and shows
// frame by frame and compares the recorded events. The other gives script text straight to the
// parser and looks at two things: how many ad units survive and which message reaches the log.
class AdScriptFileTest : public testing_support::WorldFixture {};

TEST_F(AdScriptFileTest, EntriesGoInOrderAndTheLastRepeats) {
    engine::Application::SetPersistentDataPath(dataDir().string());
    std::ofstream(dataDir() / "ads.json") << R"({
        "interstitial": [{"fill": false, "latency": 0.5, "error": {"code": 204, "description": "No fill"}},
                         {"fill": true, "latency": 0.5, "view": 1, "click": true}],
        "rewardedvideo": [{"reward": "none", "latency": 0.1}]})";
    SimulatedAdNetwork* net = SimulatedAdNetwork::Get();
    std::vector<std::string> events;
    net->interstitialAdLoadFailed.AddListener([&](AdError e) { events.push_back("failed " + e.description); });
    net->interstitialAdReady.AddListener([&] { events.push_back("ready"); });
    net->interstitialAdClicked.AddListener([&] { events.push_back("clicked"); });
    net->interstitialAdClosed.AddListener([&] { events.push_back("closed"); });
    // Load one takes the no-fill entry, load two the filled entry, and load three has no entry of
    // its own, so it takes the second again. The 0.5 second step matches the scripted latency, and
    // the three further steps cover the one second view and the close.
    for (int load = 0; load < 3; ++load) {
        net->LoadInterstitial();
        Step(0.5f);
        if (net->IsInterstitialReady()) {
            net->ShowInterstitial();
            Step(0.5f, 3);
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"failed No fill", "ready", "clicked", "closed", "ready", "clicked",
                                                "closed"}));
    EXPECT_EQ(net->ScriptOf(SimulatedAdNetwork::kRewardedVideo).reward, RewardTiming::Never);
}

TEST_F(AdScriptFileTest, BadInputIsLoggedAndSkipped) {
    struct Case {
        std::string text;
        size_t units;
        const char* logged;
    };
    // A bad entry is dropped alone: in the first case entry 0 goes but entry 1 keeps the banner
    // unit, so one unit remains. The 50000 nested brackets must be refused with a log line and not
    // exhaust the stack.
    const Case cases[] = {
        {R"({"banner": [{"fill": "yes"}, {"fill": false}]})", 1, "banner entry 0: \"fill\" has a wrong value"},
        {R"({"banner": [{"latency": -1}]})", 0, "\"latency\" has a wrong value"},
        {R"({"banner": [{"reward": "later"}]})", 0, "\"reward\" has a wrong value"},
        {R"({"banner": [{"error": {"code": 1.5}}]})", 0, "\"error\" has a wrong value"},
        {R"({"banner": []})", 0, "must be a list of 1 to 10000 entries"},
        {R"({"popup": [{}]})", 0, "unknown ad unit \"popup\""},
        {R"([1])", 0, "is not a JSON object"},
        {R"({"banner": [)", 0, "is not valid JSON"},
        {std::string(50000, '[') + std::string(50000, ']'), 0, "is not valid JSON"},
        {R"({"banner": [[[[{"fill": true}]]]]})", 0, "banner entry 0: \"the entry\" has a wrong value"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the check below.
        log().Clear();
        AdScriptFile::Scripts scripts = AdScriptFile::Parse(c.text, "ads.json");
        EXPECT_EQ(scripts.size(), c.units) << c.logged;
        EXPECT_TRUE(log().Contains(c.logged)) << c.logged << ": " << testing::PrintToString(log().Lines());
    }
}

}  // namespace
