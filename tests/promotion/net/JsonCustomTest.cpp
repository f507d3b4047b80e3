// Lenient conversions and the reply records' fix-ups and texts.

#include "PromotTestServer.h"
#include "engine/device/SystemInfo.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotResponseBodies.h"
#include "support/SystemFixture.h"

namespace {

using namespace PromotSystem;

// Checks how loosely typed reply text becomes typed values. The fixture's log is part of the
// result: many cases tell a clean conversion from a fallback by whether a line was written, so
// they clear the log first.
class JsonCustomTest : public testing_support::SystemFixture {};

TEST_F(JsonCustomTest, ForceConversions) {
    // Case and outer blanks are ignored, but just the known words count, so "yes" is false. For
    // empty text the second argument decides.
    EXPECT_TRUE(JsonCustom::StringForceToBool(" TRUE "));
    EXPECT_TRUE(JsonCustom::StringForceToBool("On"));
    EXPECT_FALSE(JsonCustom::StringForceToBool("yes"));
    EXPECT_TRUE(JsonCustom::StringForceToBool("", true));
    EXPECT_FALSE(JsonCustom::StringForceToBool("", false));

    EXPECT_EQ(JsonCustom::StringForceToListInt("1, 2,3"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(JsonCustom::StringForceToListInt("[4,5]"), (std::vector<int>{4, 5}));
    // An empty place between commas becomes 0, while wholly empty text gives an empty list and not
    // a single 0.
    EXPECT_EQ(JsonCustom::StringForceToListInt("1,,2"), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(JsonCustom::StringForceToListInt(""), std::vector<int>{});
    EXPECT_EQ(JsonCustom::StringForceToListInt("\"3\""), std::vector<int>{3});

    EXPECT_EQ(JsonCustom::StringForceToInt(" 42 "), 42);
    log().Clear();
    // A fraction is not cut down to 4: the whole text is refused, the result is 0 and exactly one
    // error is logged.
    EXPECT_EQ(JsonCustom::StringForceToInt("4.2"), 0);
    EXPECT_EQ(log().Lines(engine::LogType::Error).size(), 1u);
    log().Clear();
    EXPECT_FLOAT_EQ(JsonCustom::StringForceToFloat("4.2"), 4.2f);
    EXPECT_TRUE(log().Lines().empty());

    // A null errorFragment means that the conversion must log nothing at all.
    struct EnumCase {
        std::string text;
        PromotResourceType value;
        const char* errorFragment;
    } enums[] = {
        {"BroadcastVideo", PromotResourceType::BroadcastVideo, nullptr},
        {"102", PromotResourceType::BroadcastVideo, nullptr},
        {" 102 ", PromotResourceType::BroadcastVideo, nullptr},
        {"7", PromotResourceType::Icon, "StringForceToEnum PromotResourceType. error. input:(7)"},
        {"shortvideo", PromotResourceType::Icon, "StringTryToParse Int32 error. input:(shortvideo)"},
    };
    for (const auto& c : enums) {
        log().Clear();
        // A name must match in case, while a number may have blanks around it. Both 7, a number
        // with no matching member, and "shortvideo", which is neither a known name nor a number,
        // fall back to Icon, but with different errors.
        EXPECT_EQ(JsonCustom::StringForceToEnum(c.text), c.value) << c.text;
        if (c.errorFragment)
            EXPECT_TRUE(log().Contains(engine::LogType::Error, c.errorFragment)) << c.text;
        else
            EXPECT_TRUE(log().Lines().empty()) << c.text;
    }
    // The log now holds just the last row's lines. "shortvideo" already failed as a number, so the
    // enum error must not be added to it.
    EXPECT_FALSE(log().Contains("StringForceToEnum"));
}

// With a comma as the device's separator, both spellings read as 3.5; the one with a point is
// rewritten first and leaves a warning.
TEST_F(JsonCustomTest, DeviceDecimalSeparator) {
    engine::SystemInfo::SetDecimalSeparator(",");
    log().Clear();
    EXPECT_FLOAT_EQ(JsonCustom::StringForceToFloat("3,5"), 3.5f);
    EXPECT_FLOAT_EQ(JsonCustom::StringForceToFloat("3.5"), 3.5f);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "replace input:(3.5) to (3,5)"));
    PromotResponseGameInfo game;
    // 4.26 is rounded to one decimal, 4.3. The separator is looked up at each call, so the same
    // object gives a different text after the change below.
    game.rating_value = 4.26f;
    EXPECT_EQ(game.GetRatingValueShowString(), "(4,3)");
    engine::SystemInfo::SetDecimalSeparator(".");
    EXPECT_EQ(game.GetRatingValueShowString(), "(4.3)");
}

TEST_F(JsonCustomTest, FlagRepliesAndInterstitialPositions) {
    struct Case {
        // Raw JSON including its own quotes, so the last row is a string whose value itself has
        // quotes around the 3.
        std::string pos;
        std::vector<InterstitialAdPosition> allowed;
    } cases[] = {
        {"\"2,4\"", {InterstitialAdPosition::GamePlay, InterstitialAdPosition::GameComplete}},
        {"\"\"", {}},
        {"\"[3]\"", {InterstitialAdPosition::GamePause}},
        {"\"\\\"3\\\"\"", {InterstitialAdPosition::GamePause}},
    };
    for (const auto& c : cases) {
        auto flag = JsonCustom::ToObject<PromotResponseBodyPromotFlag>(
            "{\"code\":\"0000\",\"enable_interstitial_pos\":" + c.pos + "}");
        ASSERT_TRUE(flag) << c.pos;
        // Turns the position text into the list that the check uses; the flag at the end of this
        // test shows what happens without this step.
        flag->ExplainValues();
        for (int p = 1; p <= 6; ++p) {
            auto position = static_cast<InterstitialAdPosition>(p);
            // An empty list allows all six positions instead of none. With "2,4" two of the six
            // pass.
            bool expected = c.allowed.empty() ||
                            std::find(c.allowed.begin(), c.allowed.end(), position) != c.allowed.end();
            EXPECT_EQ(flag->CheckAllowInterstitialAd(position), expected) << c.pos << " " << p;
        }
    }
    // ExplainValues was not called, so the text "2" has no effect yet: GameFail is allowed and a
    // warning is logged.
    PromotResponseBodyPromotFlag unexplained;
    unexplained.enable_interstitial_pos = "2";
    EXPECT_TRUE(unexplained.CheckAllowInterstitialAd(InterstitialAdPosition::GameFail));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, " <- todo test log -> PromotSystem:\tCheckAllowInterstitialAd. result:(True)"));
}

TEST_F(JsonCustomTest, GameListsTextsAndMedia) {
    auto games = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(
        "{\"code\":\"0000\",\"special_games\":[],\"inner_games\":[{\"game_id\":\"A\"},{\"game_id\":\"B\"}],"
        "\"ext_games\":[{\"game_id\":\"C\",\"install\":\"1,000,000 - 5,000,000\"}]}");
    ASSERT_TRUE(games);
    games->ExplainValues();
    std::vector<PromotGamePtr> list;
    // Without special games the list is the inner games followed by the external ones, so index 2
    // is C.
    games->SetPromotGameList(list);
    ASSERT_EQ(list.size(), 3u);
    // A range shows its lower end, and a plain number is shown as it is.
    EXPECT_EQ(list[2]->GetInstallCountShowString(), "(1,000,000)");
    list[2]->install = "500";
    EXPECT_EQ(list[2]->GetInstallCountShowString(), "(500)");
    // One special game pushes out the inner and external ones. The list is refilled rather than
    // added to, so it shrinks from three to one.
    games->special_games = {std::make_shared<PromotResponseGameInfoAndResource>()};
    games->special_games[0]->game_id = "S";
    games->SetPromotGameList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->game_id, "S");

    PromotResponseResourceInfo r;
    struct NameCase {
        PromotResourceType type;
        std::string id, name, expected;
    } names[] = {{PromotResourceType::ShortVideo, "77", "clip.hd.mp4", "4_77.mp4"},
                 {PromotResourceType::Icon, "", "a.png", "0_a.png"},
                 {PromotResourceType::Icon, "5", "icon", "0_5icon"},
                 {PromotResourceType::Icon, "5", "", ""}};
    for (const auto& n : names) {
        r.resource_type = n.type;
        r.resource_id = n.id;
        r.name = n.name;
        // The name is the type number, an underscore, the id and the part from the last dot on:
        // "clip.hd.mp4" with id 77 gives "4_77.mp4". With no id the whole name is used, a name
        // without a dot is appended whole, and an empty name gives an empty result.
        EXPECT_EQ(r.GetCacheFileName(), n.expected);
    }

    PromotResponseBroadcastInfo b;
    // A link without text makes the broadcast MediaOnly. The media record is built from the link:
    // the last path part without the query is the name, and that name without its ending is the
    // id.
    b.video = "https://cdn.invalid/v/abc.mp4?sig=1";
    EXPECT_EQ(b.CheckBroadcastType(), PromotBroadcastType::MediaOnly);
    ASSERT_TRUE(b.videoResourceInfo());
    EXPECT_EQ(b.videoResourceInfo()->name, "abc.mp4");
    EXPECT_EQ(b.videoResourceInfo()->resource_id, "abc");
    EXPECT_EQ(b.videoResourceInfo()->resource_type, PromotResourceType::BroadcastVideo);
    using BT = PromotBroadcastType;
    // None in the display types lets the other types through, so MediaOnly passes although it
    // isn't listed. Otherwise the type must match exactly: MediaOnly does not cover TextAndMedia.
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes({BT::TextOnly, BT::None}, BT::MediaOnly));
    EXPECT_FALSE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes({BT::MediaOnly}, BT::TextAndMedia));
}

TEST_F(JsonCustomTest, HostileTextNeverThrows) {
    const std::string deep = std::string(100000, '[');
    // Starts as true so that the first refusal has to set it to false.
    bool ok = true;
    EXPECT_FALSE(JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(deep, ok));
    EXPECT_FALSE(ok);
    // Nine MiB of blanks, refused just like the deep nesting above.
    EXPECT_FALSE(JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(std::string(9u << 20, ' '), ok));
    EXPECT_FALSE(ok);
    // The refused input is far longer than this limit, so a log line that repeated it whole would
    // fail here.
    for (const auto& line : log().Lines()) EXPECT_LT(line.size(), 4000u);
}

}  // namespace

namespace {

// First loads a real scenario from disk, then checks that each faulty text is refused with its
// exact error. The last row nests 100000 levels against a limit of 64.
TEST(PromotScenarioTest, ScenarioFilesReadAndHostileOnesAreRefused) {
    std::string error;
    auto scenario = promosim::Scenario::Load(std::string(PARKING_ASSETS_DIR) + "/promotion/sim/scenario.json", &error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->media.count("/media/icon.png"), 1u);
    EXPECT_EQ(scenario->routes.count("/game/promote/enable"), 1u);
    struct Case {
        std::string text, error;
    } cases[] = {
        {"[]", "a scenario must be a JSON object"},
        {"{\"routes\":[]}", "routes must be an object"},
        {"{\"routes\":{\"/a\":{\"status\":7}}}", "status must be 100..599"},
        {"{\"media\":{\"/m\":{\"file\":\"../../etc/passwd\"}}}", "media file names must be plain names beside the scenario"},
        {std::string(100000, '['), "a scenario nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        // The folder need not exist, since these texts are refused for what they say. The message
        // shows 40 characters at most, because one text is 100000 long.
        EXPECT_FALSE(promosim::Scenario::Parse(c.text, "/nonexistent", &error)) << c.text.substr(0, 40);
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
