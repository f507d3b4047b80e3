// The stored cooldown of the video buttons with a wait: three paid videos,
// then ten minutes shown as a countdown, kept across restarts, ending on
// time over New Year and when the clock is set back, and ended (logged)
// by an unreadable stored end.

#include "sdk/rewards/WatchAdGetReward.h"

#include "SdkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/CalendarClock.h"
#include "engine/device/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardCooldown.h"

namespace sdk_test {
namespace {

using engine::PlayerPrefs;

// Works with two separate times. The calendar is fixed and moves only through Advance(), and it
// decides when a cooldown ends; Step() runs frames, which drive the half-second guard between
// rewards and refresh the button. The tests pay rewards by calling OnRewardAdCompleted() directly,
// then read the visible face, the countdown text and the stored keys. VideoReady() has to come
// before MakeReward() where the watch face is expected, since a button without a loaded video
// shows its no-ad face.
class RewardCooldownTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        SetDate(engine::DateTime::Utc(2026, 6, 1, 12, 0, 0));
    }
    void SetDate(const engine::DateTime& t) {
        engine::CalendarClock::Get()->SetFixed(t.unixMilliseconds);
    }
    void Advance(double seconds) { engine::CalendarClock::Get()->Advance(seconds); }
    // The hub made and its first video loaded.
    void VideoReady() {
        SDKManager::Instance();
        // Five frames of a quarter second give the hub 1.25 seconds to load its video.
        Step(0.25f, 5);
        ASSERT_TRUE(SDKManager::Instance()->IsRewardAdReady());
    }
    engine::Button* MakeButton(const char* name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent);
        return go->AddComponent<engine::Button>();
    }
    // A button with its three faces and its countdown text, started.
    WatchAdGetReward* MakeReward(const std::string& keyWord = "") {
        engine::GameObject* go = engine::GameObject::Create("Reward");
        auto* r = go->AddComponent<WatchAdGetReward>();
        // The key word and the references are set before the Step() below, in which the button
        // starts and reads its stored state.
        r->keyWord = keyWord;
        r->watchAdButton = engine::Ref<engine::Button>(MakeButton("Watch", go->transform()));
        r->waitAdButton = engine::Ref<engine::Button>(MakeButton("Wait", go->transform()));
        r->noAdButton = engine::Ref<engine::Button>(MakeButton("NoAd", go->transform()));
        engine::GameObject* text = engine::GameObject::Create("Text");
        r->text = engine::Ref<engine::Text>(text->AddComponent<engine::Text>());
        // Adds to one counter for all the buttons a test makes.
        r->OnReward.AddListener([this] { ++rewards; });
        Step();
        return r;
    }
    // Joins the names of all visible faces. Two at once would give a text such as "watchwait", so
    // comparing with one name also proves that the others are hidden.
    static std::string Face(WatchAdGetReward* r) {
        std::string shown;
        if (r->watchAdButton->gameObject()->activeSelf()) shown += "watch";
        if (r->waitAdButton->gameObject()->activeSelf()) shown += "wait";
        if (r->noAdButton->gameObject()->activeSelf()) shown += "noad";
        return shown;
    }
    // A reward past the half-second guard of the one before.
    void Pay(WatchAdGetReward* r) {
        r->OnRewardAdCompleted();
        // Two frames of 0.3 seconds make 0.6, just past the guard.
        Step(0.3f, 2);
    }
    int rewards = 0;
};

TEST_F(RewardCooldownTest, ThreeRewardsThenTenMinutes) {
    VideoReady();
    WatchAdGetReward* r = MakeReward();
    EXPECT_EQ(Face(r), "watch");
    const double start = RewardCooldown::Clock();
    for (int n = 1; n <= 2; ++n) {
        Pay(r);
        EXPECT_EQ(Face(r), "watch") << "reward " << n;
        EXPECT_EQ(PlayerPrefs::GetInt("CanWatchTimes"), n);
        EXPECT_EQ(PlayerPrefs::GetInt("CanWatch", 1), 1);
        // Each reward writes an end ten minutes ahead, even while videos may still be watched. The
        // calendar stands still during the steps, so both rounds give the same end.
        EXPECT_DOUBLE_EQ(std::stod(PlayerPrefs::GetString("LastReTime")), start + 600);
    }
    Advance(1);
    // Called without Pay(), so the face is checked before any frame runs: the third reward starts
    // the wait at once.
    r->OnRewardAdCompleted();
    EXPECT_EQ(Face(r), "wait");
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatch", 1), 0);
    // The count goes back to zero when the wait starts, ready for the next three videos.
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatchTimes"), 0);
    Advance(0.5);
    Step();
    // 600 - 0.5 leaves 599.5 seconds, and the part second is dropped: 09:59.
    EXPECT_EQ(r->text->text(), "09:59");
    EXPECT_EQ(rewards, 3);

    // 0.5 + 599.5 is exactly 600 seconds, so the wait is over at its end, not after it.
    Advance(599.5);
    Step();
    EXPECT_EQ(Face(r), "watch") << "the wait is over";
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatch", 1), 1);
}

TEST_F(RewardCooldownTest, ASecondCallWithinHalfASecondPaysNothing) {
    VideoReady();
    WatchAdGetReward* r = MakeReward();
    r->OnRewardAdCompleted();
    r->OnRewardAdCompleted();
    Step(0.2f);
    r->OnRewardAdCompleted();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatchTimes"), 1);
    // This brings the time since the paid call to 0.6 seconds. The refused call came 0.4 seconds
    // ago, so a refusal doesn't start the guard again.
    Step(0.2f, 2);
    r->OnRewardAdCompleted();
    EXPECT_EQ(rewards, 2);
}

// Each case: the stored state found at start, the date moved on, and what
// the button shows then.
struct StoredWait {
    const char* name;
    engine::DateTime now;
    const char* lastReTime;  // nullptr: no stored end
    double ahead;            // stored end = now + ahead, when lastReTime is ""
    double advance;
    const char* textAfter;
    const char* faceAfter;
    // Whether the log must hold the warning about a missing or unreadable end.
    bool warned;
};

class RewardCooldownStoredTest : public RewardCooldownTest,
                                 public testing::WithParamInterface<StoredWait> {};

TEST_P(RewardCooldownStoredTest, StartsFromTheStoredWait) {
    const StoredWait& c = GetParam();
    SetDate(c.now);
    VideoReady();
    // Marks a wait as running, so the button has to look for a stored end when it starts.
    PlayerPrefs::SetInt("CanWatch", 0);
    // Three ways in: a text is stored as it stands, an empty text asks for a proper end that lies
    // c.ahead seconds off, and a null pointer stores nothing.
    if (c.lastReTime && *c.lastReTime)
        PlayerPrefs::SetString("LastReTime", c.lastReTime);
    else if (c.lastReTime)
        RewardCooldown::WriteEnd("", RewardCooldown::Clock() + c.ahead);
    WatchAdGetReward* r = MakeReward();
    Advance(c.advance);
    Step();
    EXPECT_EQ(r->text->text(), c.textAfter);
    EXPECT_EQ(Face(r), c.faceAfter);
    EXPECT_EQ(log().Contains(engine::LogType::Warning, "LastReTime is missing or unreadable"),
              c.warned);
    // The stored flag must agree with the face: 0 while waiting, 1 once the wait has ended, also
    // when a bad end broke it off.
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatch", 1), std::string(c.faceAfter) == "wait" ? 0 : 1);
}

// Remaining time is the stored distance less the advance: 300 - 10 = 290 gives 04:50, and 600 -
// 420 = 180 gives 03:00 across midnight. A day ahead is first cut to 600, so 60 seconds later 540
// remain, 09:00. "12,5e" begins with a valid number and "NaN" is one that many parsers accept, yet
// both must count as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardCooldownStoredTest,
    testing::Values(StoredWait{"RestartMidWait", engine::DateTime::Utc(2026, 6, 1, 12), "", 300, 10,
                               "04:50", "wait", false},
                    StoredWait{"NewYearWaitEndsOnTime", engine::DateTime::Utc(2026, 12, 31, 23, 55),
                               "", 600, 600, "00:00", "watch", false},
                    StoredWait{"NewYearStillWaiting", engine::DateTime::Utc(2026, 12, 31, 23, 55),
                               "", 600, 420, "03:00", "wait", false},
                    StoredWait{"ClockMovedBackIsCutToTheWait",
                               engine::DateTime::Utc(2026, 6, 1, 12), "", 86400, 60, "09:00",
                               "wait", false},
                    StoredWait{"UnreadableEndEndsTheWait", engine::DateTime::Utc(2026, 6, 1, 12),
                               "12,5e", 0, 0, "00:00", "watch", true},
                    StoredWait{"MissingEndEndsTheWait", engine::DateTime::Utc(2026, 6, 1, 12),
                               nullptr, 0, 0, "00:00", "watch", true},
                    StoredWait{"NotANumberEndsTheWait", engine::DateTime::Utc(2026, 6, 1, 12),
                               "NaN", 0, 0, "00:00", "watch", true}),
    [](const testing::TestParamInfo<StoredWait>& info) { return info.param.name; });

TEST_F(RewardCooldownTest, TheStoredEndReadsBackWhateverTheLocale) {
    const double end = RewardCooldown::Clock() + 600.25;
    RewardCooldown::WriteEnd("Garage", end);
    const std::string stored = PlayerPrefs::GetString("GarageLastReTime");
    EXPECT_EQ(stored.find(','), std::string::npos) << stored;
    // The longest wait passed in equals the distance written, and 600.25 is exact as a float, so
    // the end comes back uncut. The fixed calendar keeps "now" the same for both calls.
    EXPECT_DOUBLE_EQ(RewardCooldown::ReadEnd("Garage", 600.25f), end);
}

TEST_F(RewardCooldownTest, KeyWordKeepsCooldownsApart) {
    VideoReady();
    WatchAdGetReward* garage = MakeReward("Garage");
    WatchAdGetReward* shop = MakeReward();
    for (int n = 0; n < 3; ++n) Pay(garage);
    EXPECT_EQ(Face(garage), "wait");
    EXPECT_EQ(Face(shop), "watch");
    EXPECT_EQ(PlayerPrefs::GetInt("GarageCanWatch", 1), 0);
    // The key word is put in front of each stored name. The button without one has earned nothing,
    // so its plain key was never written.
    EXPECT_FALSE(PlayerPrefs::HasKey("CanWatch"));
}

TEST_F(RewardCooldownTest, NoVideoShowsTheNoAdButtonAndAMissingWatchButtonIdles) {
    // VideoReady() is left out on purpose here, so no video is loaded.
    WatchAdGetReward* r = MakeReward();
    EXPECT_EQ(Face(r), "noad");

    engine::GameObject* go = engine::GameObject::Create("Broken");
    auto* broken = go->AddComponent<WatchAdGetReward>();
    broken->OnReward.AddListener([this] { ++rewards; });
    Step(0.1f, 3);
    // Three frames pass but the message appears once, so an idle button doesn't fill the log.
    EXPECT_EQ(log().Count("Broken WatchAdGetReward has no watchAdButton; it stays idle"), 1);
    broken->OnRewardAdCompleted();
    // Even a direct completion pays nothing and stores nothing on an idle button.
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("CanWatchTimes"));
}

}  // namespace
}  // namespace sdk_test
