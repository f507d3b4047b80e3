// The promotion server client against the simulated server: the signed
// URL, the body's escapes, every failure text, the in-flight guard,
// throwing callbacks, stopped routines, time-outs, and the settings that
// keep requests from going out. No log line may carry the key, the secret
// or a query.

#include <stdexcept>

#include "promotion/PromotFixture.h"
#include "promotion/net/ServerConnector.h"

namespace {

using namespace PromotSystem;
using promotion_testing::kAppKey;
using promotion_testing::kAppSecret;

// Sends requests through routines on owner_ and collects what the callbacks report in an Outcome.
// The in-flight guard, inActioning, is shared by all requests, so most tests end by checking that
// it is clear again. Each test's remaining log is searched for secrets at TearDown, whatever the
// test itself was about.
class ServerConnectorTest : public promotion_testing::PromotFixture {
protected:
    // Counts answers instead of keeping just the last one, so a callback that runs twice, or both
    // callbacks running, shows up. done turns true at the first answer of either kind.
    struct Outcome {
        int successes = 0;
        std::vector<std::string> failures;
        std::shared_ptr<PromotResponseBodyPromotFlag> flag;
        bool done() const { return successes + static_cast<int>(failures.size()) > 0; }
    };

    // Starts the request without waiting. The callbacks hold o by reference, so it must outlive
    // the request or the routine must be stopped first. The routine runs up to its first wait
    // inside this call, so the guard and immediate refusals can be checked right after it.
    void StartFlag(Outcome& o) {
        owner_->StartCoroutine(ServerConnector::RequestGamePromotFlag(
            "com.example.parking", 0,
            [&o](std::shared_ptr<PromotResponseBodyPromotFlag> f) {
                ++o.successes;
                o.flag = std::move(f);
            },
            [&o](const std::string& text) { o.failures.push_back(text); }));
    }

    // Sets the single reply, sends one request and steps frames until it is answered, which is why
    // returning o by value is fine: its callbacks have run by then.
    Outcome Flag(const std::string& body, int status = 200) {
        server_->SetReplies(ServerConnector::getGamePromotFlagAPI, {Reply(body, status)});
        Outcome o;
        StartFlag(o);
        EXPECT_TRUE(RunUntil([&] { return o.done(); }));
        return o;
    }

    void ExpectNoSecretsLogged() {
        for (const auto& line : log().Lines()) {
            EXPECT_EQ(line.find(kAppKey), std::string::npos) << line;
            EXPECT_EQ(line.find(kAppSecret), std::string::npos) << line;
            // These two look for the query's parts, so a logged URL is caught even where the key
            // itself was cut out.
            EXPECT_EQ(line.find("timestamp="), std::string::npos) << line;
            EXPECT_EQ(line.find("sign="), std::string::npos) << line;
        }
    }

    void TearDown() override {
        // Runs before the base class takes its parts down, since it still reads the fixture's log.
        ExpectNoSecretsLogged();
        PromotFixture::TearDown();
    }
};

TEST_F(ServerConnectorTest, SortedCharacterSignatureAndGoldenUrl) {
    // This is the SHA-1 of "abc". All three inputs give it because blanks are dropped and the
    // characters are sorted before hashing.
    const std::string abc = "a9993e364706816aba3e25717850c26c9cd0d89d";
    EXPECT_EQ(ServerConnector::GetSHA1("c b a"), abc);
    EXPECT_EQ(ServerConnector::GetSHA1("bca"), abc);
    EXPECT_EQ(ServerConnector::GetSHA1("   cab"), abc);

    std::string url = "https://promo.invalid:8090/game/promote/enable";
    // The query holds the timestamp, the signature and the key in this order. The secret goes into
    // the signature but does not appear in the URL.
    ServerConnector::AppendSignedQuery(url, "{\"bundle\":\"com.example.parking\",\"platform\":\"0\"}",
                                       "1700000000000");
    EXPECT_EQ(url, std::string("https://promo.invalid:8090/game/promote/enable?timestamp=1700000000000"
                               "&sign=f75412c3c355aff974c45af15810891c572ff255&appkey=") +
                       kAppKey);
    // Member order and blanks outside strings do not change the signature.
    EXPECT_EQ(ServerConnector::GetSign("{\"platform\":\"0\", \"bundle\":\"com.example.parking\"}", "1700000000000"),
              "f75412c3c355aff974c45af15810891c572ff255");
    // The remainder is cut off, not rounded: 1900 gives 1. GetTimeStamp has 13 digits, as long as
    // the 1700000000000 used above.
    EXPECT_EQ(ServerConnector::TimeStampOf(1900), "1");
    EXPECT_EQ(ServerConnector::GetTimeStamp().size(), 13u);
}

TEST_F(ServerConnectorTest, BodyEscapesAndTheServerSeesAValidSignature) {
    // Covers a quote, a backslash, a slash, control characters, a two-byte and a four-byte UTF-8
    // character, and a plain tilde.
    PromotRequestBodyGameBroadcast body("id\"\\/", "\b\t\n\f\r\x01\xc3\xa9\xf0\x9f\x98\x80~");
    // The slash and the tilde pass unchanged. Characters beyond ASCII become upper-case
    // hexadecimal escapes, and the four-byte one needs a surrogate pair, D83D and DE00.
    EXPECT_EQ(JsonCustom::ToJson(body),
              "{\"game_id\":\"id\\\"\\\\/\",\"lang\":\"\\b\\t\\n\\f\\r\\u0001\\u00E9\\uD83D\\uDE00~\"}");

    Outcome o = Flag("{\"code\":\"0000\",\"msg\":\"ok\",\"enable_promote_other\":\"on\"}");
    ASSERT_EQ(o.successes, 1);
    // The reply carried the text "on", which is converted to a bool; the values are already
    // explained when the callback gets them.
    EXPECT_TRUE(o.flag->enable_promote_other);
    EXPECT_TRUE(o.flag->ExplainedValueFlag());
    auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/game/promote/enable");
    // The platform is passed as the number 0 but travels as a string. The signature covers the
    // body, so its text matters.
    EXPECT_EQ(requests[0].body, "{\"bundle\":\"com.example.parking\",\"platform\":\"0\"}");
    EXPECT_TRUE(requests[0].signatureOk);
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, FailureTextsAreExact) {
    struct Case {
        std::string body;
        int status;
        std::string text;
        // True where the HTTP exchange worked but the body could not be used: that logs the
        // request as failed. The 403 reports its status line in the text and logs no such line.
        bool failLine;
    } cases[] = {
        {"{\"code\":\"2001\",\"msg\":\"x\"}", 200, " www.Text {\"code\":\"2001\",\"msg\":\"x\"}", true},
        {"null", 200, " www.Text null", true},
        {"", 200, " www.Text ", true},
        {"{\"code\":0,\"msg\":\"x\"}", 200, " www.Text {\"code\":0,\"msg\":\"x\"}", true},
        {"not json", 200, " www.Text not json", true},
        {"[[[[", 200, " www.Text [[[[", true},
        {std::string(300, '[') + std::string(300, ']'), 200, " www.Text " + std::string(300, '[') + std::string(300, ']'), true},
        {"{\"code\":\"0000\",\"enable_promote_other\":null}", 200,
         " www.Text {\"code\":\"0000\",\"enable_promote_other\":null}", true},
        {"<Error>denied</Error>", 403, "www.Error:HTTP/1.1 403 Forbidden www.Text <Error>denied</Error>", false},
    };
    for (const Case& c : cases) {
        log().Clear();
        // Success needs the code as the string "0000", so the number 0 is refused, and so is a
        // null where a flag belongs. With status 200 the text starts with a blank, because there
        // is no error part before it.
        Outcome o = Flag(c.body, c.status);
        EXPECT_EQ(o.successes, 0) << c.body;
        ASSERT_EQ(o.failures.size(), 1u) << c.body;
        EXPECT_EQ(o.failures[0], c.text);
        EXPECT_EQ(log().Contains(engine::LogType::Error, "Fail Request:\n json:({\"bundle\""), c.failLine) << c.body;
        EXPECT_FALSE(ServerConnector::inActioning());
    }
}

TEST_F(ServerConnectorTest, RepliesAreRepairedBeforeTheCallback) {
    server_->SetReplies(ServerConnector::getPromotGameListAPI,
                        {Reply("{\"code\":\"0000\",\"special_games\":null,\"inner_games\":[{\"game_id\":\"a\","
                               "\"name\":\"Road &amp; Rail\",\"resources\":[null,{\"resource_type\":\" 4 \"}]},null,"
                               "{\"game_id\":\"b\",\"rating_value\":\"4.5\",\"interstitial\":1}]}")});
    std::shared_ptr<PromotResponseBodyOnPromotGames> reply;
    owner_->StartCoroutine(ServerConnector::RequestPromotGameList(
        "b", 0, [&](auto r) { reply = r; }, [](const std::string& t) { FAIL() << t; }, {PromotResourceType::Icon}));
    ASSERT_TRUE(RunUntil([&] { return reply != nullptr; }));
    std::vector<PromotGamePtr> games;
    // Two games are left of three entries, as the null one was dropped, and a null special_games
    // counts as an empty list.
    EXPECT_EQ(reply->SetPromotGameList(games), 2);
    EXPECT_EQ(games[0]->name, "Road & Rail");
    // The null resource is gone, and the " 4 " of the other was trimmed and read as ShortVideo.
    ASSERT_EQ(games[0]->resources.size(), 1u);
    EXPECT_EQ(games[0]->resources[0]->resource_type, PromotResourceType::ShortVideo);
    // Values of the wrong JSON type are converted: the text "4.5" to a number and the number 1 to
    // true.
    EXPECT_FLOAT_EQ(games[1]->rating_value, 4.5f);
    EXPECT_TRUE(games[1]->interstitial);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "List CheckAndFixNullError"));
    // Resource types are sent as an array of number strings, so Icon becomes "0".
    EXPECT_EQ(server_->Requests().back().body, "{\"bundle\":\"b\",\"platform\":\"0\",\"resource_type\":[\"0\"]}");

    // A null broadcast is dropped and the reply still succeeds.
    server_->SetReplies(ServerConnector::getGameBroadcastListApi,
                        {Reply("{\"code\":\"0000\",\"result\":[null,{\"id\":\"7\",\"content\":\"hi\"}]}")});
    std::shared_ptr<PromotResponseBodyGameBroadcasts> broadcasts;
    owner_->StartCoroutine(ServerConnector::RequestGameBroadcastList(
        "g", "English", [&](auto r) { broadcasts = r; }, [](const std::string& t) { FAIL() << t; }));
    ASSERT_TRUE(RunUntil([&] { return broadcasts != nullptr; }));
    ASSERT_EQ(broadcasts->result.size(), 1u);
    EXPECT_EQ(broadcasts->result[0]->id, "7");
}

TEST_F(ServerConnectorTest, OverlappingGuardedRequestsEachGetTheirOwnAnswer) {
    promosim::ScenarioReply held = Reply("{\"code\":\"0000\",\"msg\":\"first\"}");
    // The delay keeps the first request open while the second one starts.
    held.delayMs = 300;
    server_->SetReplies(ServerConnector::getGamePromotFlagAPI, {held, Reply("{\"code\":\"0000\",\"msg\":\"second\"}")});
    Outcome first, second;
    StartFlag(first);
    EXPECT_TRUE(ServerConnector::inActioning());
    StartFlag(second);
    // The second caller is told at once to wait, yet its request is not dropped: it is sent later
    // and succeeds. A caller can thus get a failure first and a success afterwards for the same
    // request.
    ASSERT_EQ(second.failures, std::vector<std::string>{"Wait For Last One Request"});
    ASSERT_TRUE(RunUntil([&] { return first.successes + second.successes == 2; }));
    EXPECT_EQ(first.failures.size(), 0u);
    // Both requests reached the server, so the second answer is not a copy of the first.
    EXPECT_EQ(server_->RequestCount(ServerConnector::getGamePromotFlagAPI), 2u);
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, ThrowingCallbacksAreLoggedAndClearTheGuard) {
    server_->SetReplies(ServerConnector::getGamePromotFlagAPI, {Reply("{\"code\":\"0000\"}")});
    bool failed = false, ran = false;
    owner_->StartCoroutine(ServerConnector::RequestGamePromotFlag(
        "b", 0,
        [&](auto) {
            ran = true;
            throw std::runtime_error("boom");
        },
        [&](const std::string&) { failed = true; }));
    // Waits for the guard as well as the callback, since ran is set before the exception leaves
    // it. A guard left set would stand in the way of later requests.
    ASSERT_TRUE(RunUntil([&] { return ran && !ServerConnector::inActioning(); }));
    // An exception from the success callback is logged and does not turn into a call of the
    // failure callback.
    EXPECT_FALSE(failed);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "End Connect:/game/promote/enable success callback Error:"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "boom"));

    // Any code but "0000" leads to the failure callback, which throws in this half. The success
    // callback can be null because it isn't needed.
    server_->SetReplies(ServerConnector::getGamePromotFlagAPI, {Reply("{\"code\":\"9\"}")});
    bool threw = false;
    owner_->StartCoroutine(ServerConnector::RequestGamePromotFlag(
        "b", 0, nullptr, [&](const std::string&) {
            threw = true;
            throw std::runtime_error("fail boom");
        }));
    ASSERT_TRUE(RunUntil([&] { return threw; }));
    // One more frame gives the routine time to end after the throw before the log and the guard
    // are checked.
    Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Connect /game/promote/enable, Exception:fail boom"));
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, StoppedRoutineSendsNothingAndClearsTheGuard) {
    promosim::ScenarioReply held = Reply("{\"code\":\"0000\"}");
    held.hold = true;
    server_->SetReplies(ServerConnector::getGamePromotFlagAPI, {held});
    Outcome o;
    StartFlag(o);
    // Stops the routine only after the server has the request, so that it is cut off in flight and
    // not before sending.
    ASSERT_TRUE(RunUntil([&] { return server_->RequestCount(ServerConnector::getGamePromotFlagAPI) == 1; }));
    EXPECT_TRUE(ServerConnector::inActioning());
    owner_->StopAllCoroutines();
    // No frame runs between the stop and this check: stopping the routine must itself clear the
    // guard.
    EXPECT_FALSE(ServerConnector::inActioning());
    server_->ReleaseHeld();
    // Gives the late reply 20 frames in which to reach a callback; neither may run.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_FALSE(o.done());
}

TEST_F(ServerConnectorTest, TimeOutEndsAHungRequest) {
    // Shortens the total limit to 300 ms so that a reply that is held back ends in a timeout
    // quickly.
    Settings([](PromotServerSettings& s) { s.totalTimeoutMs = 300; });
    promosim::ScenarioReply held = Reply("{\"code\":\"0000\"}");
    held.hold = true;
    server_->SetReplies(ServerConnector::getGamePromotFlagAPI, {held});
    Outcome o;
    StartFlag(o);
    ASSERT_TRUE(RunUntil([&] { return o.done(); }));
    // Released before the assertions, as a failing ASSERT would leave the test with the reply
    // still held.
    server_->ReleaseHeld();
    ASSERT_EQ(o.failures.size(), 1u);
    EXPECT_EQ(o.failures[0], "www.Error:Timeout was reached www.Text ");
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, UntrustedServerAndBadSettingsFailAtOnce) {
    // Without the CA file the test server's certificate is not accepted, so even a good reply must
    // end in a failure.
    Settings([](PromotServerSettings& s) { s.caFile.clear(); });
    Outcome untrusted = Flag("{\"code\":\"0000\"}");
    ASSERT_EQ(untrusted.failures.size(), 1u);
    // Compares just the start of the text, since the rest describes the connection error and is
    // not fixed here.
    EXPECT_EQ(untrusted.failures[0].rfind("www.Error:", 0), 0u) << untrusted.failures[0];

    struct Case {
        std::function<void(PromotServerSettings&)> change;
        std::string text;
    } cases[] = {
        {[](PromotServerSettings& s) { s.address.clear(); },
         "www.Error:promotion server address is not set www.Text "},
        {[](PromotServerSettings& s) { s.appKey = "ABCDEF0123456789ABCDEF0123456789"; },
         "www.Error:appKey is not 32 lower-case hexadecimal characters www.Text "},
        {[](PromotServerSettings& s) { s.appSecretId = "short"; },
         "www.Error:appSecretId is not 32 lower-case hexadecimal characters www.Text "},
        {[](PromotServerSettings& s) { s.address = "http://127.0.0.1:1"; },
         "www.Error:address must be https://host[:port] without a trailing / www.Text "},
    };
    // Taken after the first part, so that the final comparison covers the bad settings alone.
    size_t before = server_->Requests().size();
    for (const Case& c : cases) {
        // Puts the good address, key and secret back before each change, so that a row fails for
        // its own setting and not for one left by the row before.
        Settings([this](PromotServerSettings& s) {
            s.address = server_->baseUrl();
            s.appKey = kAppKey;
            s.appSecretId = kAppSecret;
        });
        Settings(c.change);
        Outcome o;
        StartFlag(o);
        // No frame has been stepped since StartFlag: bad settings are refused inside the call,
        // before any connection. The key row has the right length and fails for its upper-case
        // letters.
        ASSERT_EQ(o.failures.size(), 1u) << c.text;
        EXPECT_EQ(o.failures[0], c.text);
        EXPECT_FALSE(ServerConnector::inActioning());
    }
    EXPECT_EQ(server_->Requests().size(), before);
}

}  // namespace
