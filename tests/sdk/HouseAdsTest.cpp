// House ads against the real local servers: the banner request over plain
// HTTP as the server expects it, the picture and the click over HTTPS, the
// faults in the reply, the image and the click refused, the rotation rule,
// and no log line ever holding the placement id.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/image/PngWriter.h"
#include "engine/net/NetSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "sdk/houseads/HalvikItemShowCtrl.h"
#include "sdk/houseads/InterstitalHouseAdPanel.h"
#include "sdk/houseads/houseadnew.h"
#include "sdk/hub/SdkSettings.h"
#include "support/https/LocalHttpsServer.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

using testing_support::LocalHttpsServer;
using testing_support::LocalServerSettings;

// Has the form the settings accept, 16 lowercase hex digits. The request must carry it and the log
// must not, which TearDown checks after each test.
constexpr const char* kPlacement = "0f1e2d3c4b5a6978";
// Sent as the s parameter of the request and also used as the prefix of the banner's rotation
// counter key.
constexpr const char* kBannerId = "5501";

// Fills all four channels with one value, as only size and decodability matter. The cast comes
// first so that the product is computed in size_t: 300 x 250 x 4 is 300000 bytes, in rows of 1200.
std::string Png(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    return engine::PngWriter::Encode(width, height, rgba.data(), static_cast<size_t>(width) * 4);
}

// For the ad server, which is asked over plain HTTP; the media server keeps the default settings.
LocalServerSettings Plain() {
    LocalServerSettings s;
    s.tls = false;
    return s;
}

// Runs the banner against two local servers: ad_ answers the banner request with a text reply,
// media_ serves the picture and the click that the reply names. The handlers run on server
// threads, so the members they share with the test are guarded by mutex_. A test sets the replies,
// runs a banner, lets the network settle and then reads the image, the log and the opened links.
class HouseAdsTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Keeps the whole target including the query, so a test can compare the request character
        // by character.
        ad_.http().Get("/md.request.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            queries_.push_back(req.target);
            res.set_content(reply_, "text/plain");
        });
        media_.http().Get(R"(/media/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Recorded before the lookup, so a request for an unknown picture is listed as well.
            mediaHits_.push_back(req.target);
            auto it = media_files_.find(req.matches[1]);
            // A name that was never registered gets a 404, which one of the bad-picture rows
            // relies on.
            if (it == media_files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        media_.http().Get("/click", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            mediaHits_.push_back(req.target);
            res.status = clickStatus_;
            res.set_content(clickReply_, "text/plain");
        });
        // The ports are known only after Start, so the host and the reply are put together below.
        // A failed assertion in SetUp also keeps the test body from running.
        ASSERT_TRUE(ad_.Start());
        ASSERT_TRUE(media_.Start());
        media_files_["banner.png"] = Png(300, 250);
        UseHost("127.0.0.1:" + std::to_string(ad_.port()));
        // The reply is split at -vg-. The second part is the click link and the third the picture;
        // the first and the last here are filler. Three parts are enough, as the bad-picture rows
        // below get as far as the download with no fourth.
        SetReply("12-vg-" + media_.baseUrl() + "/click?c=7-vg-" + media_.baseUrl() + "/media/banner.png-vg-tail");
    }

    void TearDown() override {
        // Sees the lines written since the last Clear(), so in a test that clears the log this
        // covers its last stretch.
        for (const std::string& line : log().Lines()) EXPECT_EQ(line.find(kPlacement), std::string::npos) << line;
    }

    // Replaces the settings as a whole: fields not set here go back to their defaults. Call it
    // before making the banner that should use them. The CA file lets the client accept the media
    // server's own certificate.
    void UseHost(const std::string& host) {
        SdkSettings s;
        s.houseAdHost = host;
        s.houseAdBannerId = kBannerId;
        s.houseAdPlacementId = Secret(kPlacement);
        s.houseAdCaFile = media_.caFile();
        SdkSettings::Install(world(), s);
    }
    void SetReply(std::string text) {
        // A handler may be reading reply_ on a server thread at the same moment.
        std::lock_guard lock(mutex_);
        reply_ = std::move(text);
    }
    size_t BannerRequests() {
        std::lock_guard lock(mutex_);
        return queries_.size();
    }

    // A banner as the scene makes it; it switches itself off at once.
    houseadnew* MakeBanner() {
        engine::GameObject* go = engine::GameObject::Create("Banner");
        // The image must be there first, because the banner already hides it while it is being
        // created.
        go->AddComponent<engine::Image>();
        return go->AddComponent<houseadnew>();
    }
    // The same banner switched on again with its routine started, so the
    // whole chain runs; waits until it has settled.
    houseadnew* RunBanner() {
        // MakeBanner has started the routine once and lost it when the object switched itself off,
        // so this start is the second. The object has to be active again before a coroutine can
        // run on it.
        houseadnew* banner = MakeBanner();
        banner->gameObject()->SetActive(true);
        banner->StartCoroutine(banner->loadbanner());
        Settle();
        return banner;
    }
    // Real sockets need real time, so this alternates frames with short sleeps until no request is
    // active. After 10 s it returns without failing, and the caller's own checks show what is
    // missing. The last frame lets the scripts act on a result that has just arrived.
    void Settle() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        Step();
        while (engine::NetSystem::Get()->activeCount() > 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        Step();
    }
    static engine::Image* ImageOf(houseadnew* b) { return b->gameObject()->GetComponent<engine::Image>(); }

    LocalHttpsServer ad_{Plain()};
    LocalHttpsServer media_;
    std::mutex mutex_;
    std::vector<std::string> queries_;
    std::vector<std::string> mediaHits_;
    // Keyed by the part of the path after /media/, extension included.
    std::map<std::string, std::string> media_files_;
    std::string reply_;
    // The spaces and the line break around the link are there to be trimmed.
    std::string clickReply_ = "  https://store.example.org/app?id=9 \r\n";
    int clickStatus_ = 200;
};

// Checks the state straight after creation, with no frame in between. The routine sends its
// request and then loses it, because switching the object off ends both.
TEST_F(HouseAdsTest, CreationSendsTheRequestAndSwitchesTheBannerOffBeforeTheReply) {
    houseadnew* banner = MakeBanner();
    engine::GameObject* go = banner->gameObject();
    EXPECT_EQ(go->name(), "housead");
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(ImageOf(banner)->enabled());
    EXPECT_EQ(ImageOf(banner)->color().a, 0.0f);
    EXPECT_EQ(engine::NetSystem::Get()->activeCount(), 0u) << "the routine ended with its object, and its request";
    const std::string fixed =
        "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1&sdk=banner&u_wv=MozillaAndroid";
    const std::string host = "http://127.0.0.1:" + std::to_string(ad_.port());
    // RequestUrl(true) gives the address with the placement id in it. The logged form checked next
    // has nothing between o= and the rest.
    EXPECT_EQ(banner->RequestUrl(true), host + "/md.request.php?s=5501&o=" + kPlacement + fixed);
    EXPECT_TRUE(log().Contains(" load" + host + "/md.request.php?s=5501&o=" + fixed));
    // Leaves time for a late reply, which must no longer put a picture on the banner.
    Settle();
    EXPECT_EQ(ImageOf(banner)->sprite(), nullptr);
}

TEST_F(HouseAdsTest, BannerShowsAndAClickOpensTheTrimmedLink) {
    houseadnew* banner = RunBanner();
    // One request, though RunBanner starts the routine twice: the first was dropped with its
    // routine before it reached the server.
    ASSERT_EQ(BannerRequests(), 1u);
    EXPECT_EQ(queries_[0], std::string("/md.request.php?s=5501&o=") + kPlacement +
                               "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1"
                               "&sdk=banner&u_wv=MozillaAndroid");
    engine::Image* img = ImageOf(banner);
    ASSERT_NE(img->sprite(), nullptr) << testing::PrintToString(log().Lines());
    EXPECT_TRUE(img->enabled());
    EXPECT_EQ(img->color().a, 1.0f);
    EXPECT_EQ(img->sprite()->nativeSize().x, 300.0f);
    EXPECT_EQ(img->sprite()->nativeSize().y, 250.0f);
    EXPECT_EQ(banner->bannerurl(), media_.baseUrl() + "/click?c=7");

    // A click has two stages. The banner's link is fetched with givelink=1 added, and the body of
    // that answer, trimmed, is the address that gets opened.
    banner->OnClick();
    Settle();
    EXPECT_EQ(mediaHits_.back(), "/click?c=7&givelink=1");
    EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{"https://store.example.org/app?id=9"});
}

// The rows fail at successive stages: splitting the reply, checking the two addresses, loading the
// picture, judging its size. The last row fails first of all, on the length of the reply itself.
TEST_F(HouseAdsTest, BadRepliesAndPicturesShowNothingOnceWithOneLine) {
    const std::string media = media_.baseUrl() + "/media/";
    const std::string click = media_.baseUrl() + "/click?c=1";
    // One pixel wider than the 300 of the accepted banner.
    media_files_["wide.png"] = Png(301, 250);
    // 1048576 + 10 bytes. It need not be a picture, because the size cap stops the download before
    // anything is decoded.
    media_files_["huge.png"] = std::string((1u << 20) + 10, 'x');
    media_files_["junk.png"] = "not a picture at all";
    struct Case {
        std::string reply;
        std::string logged;
    } cases[] = {
        {"x-vg-" + click, "house ad: the reply names no banner"},
        {"garbage", "house ad: the reply names no banner"},
        {"x-vg-javascript:alert(1)-vg-" + media + "banner.png", "not http or https"},
        {"x-vg-" + click + "-vg-file:///etc/passwd", "not http or https"},
        {"x-vg-" + click + "-vg-" + media + "wide.png", "301 x 250 is over the limit"},
        {"x-vg-" + click + "-vg-" + media + "huge.png", "house ad Error:body larger than the size cap"},
        {"x-vg-" + click + "-vg-" + media + "junk.png", "house ad Error:not a banner picture"},
        {"x-vg-" + click + "-vg-" + media + "missing.png", "house ad Error:HTTP/1.1 404 Not Found"},
        {std::string(70000, 'y') + "-vg-" + click + "-vg-" + media + "banner.png",
         "house ad Error:body larger than the size cap"},
    };
    // Grows by one per row together with the server's count, so a single retry in any row would
    // break the comparison from there on.
    size_t requests = 0;
    for (const Case& c : cases) {
        log().Clear();
        SetReply(c.reply);
        houseadnew* banner = RunBanner();
        EXPECT_EQ(ImageOf(banner)->sprite(), nullptr) << c.logged;
        EXPECT_FALSE(ImageOf(banner)->enabled()) << c.logged;
        EXPECT_TRUE(log().Contains(c.logged)) << c.logged << testing::PrintToString(log().Lines());
        EXPECT_EQ(BannerRequests(), ++requests) << "no retry: " << c.logged;
        // The opened links are not cleared between rows, so an address opened in an earlier row
        // would show up here as well.
        banner->OnClick();
        Settle();
        EXPECT_TRUE(engine::Application::OpenedUrls().empty()) << "no picture, no click: " << c.logged;
    }
}

TEST_F(HouseAdsTest, AClickOpensOnlyASuccessfulWebLink) {
    // The 404 and 500 rows carry a good link, so only the status can stop them; the 200 rows after
    // them are stopped by their content. The literal with the control character is split in two
    // because \x01 followed directly by b would be read as one longer hex escape.
    struct Case {
        int status;
        std::string reply;
        bool opened;
    } cases[] = {
        {200, "\n https://store.example.org/x \n", true},
        {404, "https://store.example.org/x", false},
        {500, "https://store.example.org/x", false},
        {200, "javascript:alert(1)", false},
        {200, "file:///etc/passwd", false},
        {200, "https://store.example.org/a\x01" "b", false},
        {200, "", false},
    };
    // One banner serves all rows: a refused click must leave it able to be clicked again.
    houseadnew* banner = RunBanner();
    ASSERT_NE(ImageOf(banner)->sprite(), nullptr);
    for (const Case& c : cases) {
        engine::Application::ClearOpenedUrls();
        {
            // The inner block releases the lock before the click. Held any longer, it would block
            // the server's handler while Settle waits for its answer.
            std::lock_guard lock(mutex_);
            clickStatus_ = c.status;
            clickReply_ = c.reply;
        }
        banner->OnClick();
        Settle();
        EXPECT_EQ(engine::Application::OpenedUrls().size(), c.opened ? 1u : 0u) << c.status << " " << c.reply;
    }
}

TEST_F(HouseAdsTest, NoHostOrNoServerShowsNothingWithOneLine) {
    UseHost("");
    log().Clear();
    houseadnew* unset = RunBanner();
    EXPECT_EQ(BannerRequests(), 0u);
    EXPECT_EQ(ImageOf(unset)->sprite(), nullptr);
    // RunBanner starts the routine twice, and a missing host is reported at once at each start,
    // hence two lines.
    EXPECT_EQ(log().Lines().size(), 2u) << "one line for each of the two starts: " << testing::PrintToString(log().Lines());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "house ad: no house-ad host is set; no banner"));

    // Starting and stopping a server yields a port on which nothing listens any more, so the
    // connection fails.
    LocalHttpsServer closed(Plain());
    ASSERT_TRUE(closed.Start());
    const int port = closed.port();
    closed.Stop();
    UseHost("127.0.0.1:" + std::to_string(port));
    log().Clear();
    houseadnew* down = RunBanner();
    EXPECT_EQ(ImageOf(down)->sprite(), nullptr);
    // One line here against two above: a failed connection is reported later, when the first
    // routine and its request are already gone.
    EXPECT_EQ(log().Lines(engine::LogType::Warning).size(), 1u) << testing::PrintToString(log().Lines());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "house ad Error:"));
}

TEST_F(HouseAdsTest, SettingsRefuseHostsAndPlacementsThatWouldBendTheRequest) {
    // A refused value comes back empty instead of stopping the parse. The refused hosts have a
    // path, a user part or a colon with no port. The refused placements have uppercase digits,
    // other characters at the right length, or 15 digits instead of 16.
    struct Case {
        std::string json;
        std::string host;
        bool placement;
    } cases[] = {
        {R"({"houseAdHost": "ads.example.org:8080", "houseAdPlacementId": "0123456789abcdef"})",
         "ads.example.org:8080", true},
        {R"({"houseAdHost": "evil.example.org/x?y=", "houseAdPlacementId": "0123456789ABCDEF"})", "", false},
        {R"({"houseAdHost": "user@evil.example.org", "houseAdPlacementId": "0123&x=1abcdefgh"})", "", false},
        {R"({"houseAdHost": "a.org:", "houseAdPlacementId": "0123456789abcde"})", "", false},
    };
    for (const Case& c : cases) {
        SdkSettings s = SdkSettings::Parse(c.json, "sdk.json");
        EXPECT_EQ(s.houseAdHost, c.host) << c.json;
        EXPECT_EQ(!s.houseAdPlacementId.empty(), c.placement) << c.json;
        // None of the rows names a banner id, so the default must be filled in.
        EXPECT_EQ(s.houseAdBannerId, SdkSettings::kDefaultHouseAdBannerId);
    }
    // A refused placement must not be quoted in the log either.
    EXPECT_FALSE(log().Contains("0123456789ABCDEF"));
}

// The counters live in PlayerPrefs, so each new item carries on where the last one stopped. With
// steps {2, 3}, two creations are hidden and the third is shown, then three are hidden and one
// shown, and the 3 repeats from there: hhs hhhs hhhs. No steps, or a step of 0, shows the item
// each time.
TEST_F(HouseAdsTest, RotationShowsEveryNthCreationAndRepeatsTheLastStep) {
    struct Case {
        std::vector<int> steps;
        int storedStep;
        std::string shown;  // one letter per creation: s shown, h hidden
    } cases[] = {
        {{2, 3}, 0, "hhshhhshhhs"},
        {{}, 0, "ssss"},
        {{0}, 0, "ssss"},
        {{1}, 7, "hshs"},  // a step stored past the end uses the last one
    };
    for (const Case& c : cases) {
        // Drops the counter left by the row before; the stored step has to be written after this.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("AdIndex", c.storedStep);
        std::string seen;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            engine::GameObject* go = engine::GameObject::Create("Item");
            // Added to an inactive object, the component decides only when it is switched on,
            // after showCount has been set.
            go->SetActive(false);
            auto* ctrl = go->AddComponent<HalvikItemShowCtrl>();
            ctrl->showCount = c.steps;
            go->SetActive(true);
            // A hidden item stays active and is scaled to 0.
            seen += go->transform()->localScale().x == 0.0f ? 'h' : 's';
        }
        EXPECT_EQ(seen, c.shown) << testing::PrintToString(c.steps);
        if (c.steps.empty()) {
            EXPECT_FALSE(engine::PlayerPrefs::HasKey("AdTimse"));
        }
    }
    engine::GameObject* go = engine::GameObject::Create("Item");
    go->SetActive(false);
    go->AddComponent<HalvikItemShowCtrl>()->showChangce = -1.0f;
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localScale().x, 0.0f) << "above the chance: always hidden";

    engine::PlayerPrefs::DeleteAll();
    MakeBanner();
    // The banner uses the same counter key with its id in front, 5501 + AdTimse, so banners with
    // different ids rotate separately.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("5501AdTimse")) << "the banner's default steps are empty";
}

TEST_F(HouseAdsTest, PanelTakesItsNotReadyPath) {
    // 11 s of frames, past the analytics hold, so that the event sent by Show can be seen below.
    Step(0.25f, 44);
    // Show is static and no panel exists yet: it must log an error and return.
    InterstitalHouseAdPanel::Show("", nullptr, false, false);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Null InterstitalHouseAdPanel"));

    engine::GameObject* go = engine::GameObject::Create("Panel");
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* ready = engine::GameObject::Create("Ready");
    engine::GameObject* notReady = engine::GameObject::Create("NotReady");
    // Starts in the opposite state to the one expected after Show, as the ready object does, so
    // both switches are visible.
    notReady->SetActive(false);
    auto* panel = go->AddComponent<InterstitalHouseAdPanel>();
    panel->itemRoot = engine::Ref<engine::GameObject>(root);
    panel->newGameReadyItems = {engine::Ref<engine::GameObject>(ready)};
    panel->newGameNoReadyItems = {engine::Ref<engine::GameObject>(notReady)};
    // The first update hides the root. Show must come after it, or that update would close the
    // panel again.
    Step();
    EXPECT_FALSE(root->activeSelf()) << "hidden at its first update";

    // The callback is kept by Show and runs when the panel is closed, once.
    int closed = 0;
    InterstitalHouseAdPanel::Show("news", [&] { ++closed; }, false, false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(ready->activeSelf());
    EXPECT_TRUE(notReady->activeSelf());
    EXPECT_EQ(SentEvents(), std::vector<std::string>{"HouseAdNewsPanel_newsready:FalseGameLink:_Clicked"});
    panel->CloseNewGamesPanel();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(closed, 1);

    // With true as the third argument the root stays closed and the more-games page takes over.
    InterstitalHouseAdPanel::Show("", nullptr, true, false);
    EXPECT_FALSE(root->activeSelf()) << "the more-games page opens instead";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("news tap times {0}"), 1);
}

}  // namespace
}  // namespace sdk_test
