/*
 * Checks the panel that offers an item for coins, a video or a gift. SetUnlockData hands it the
 * unlock type, lock state, price and callback; UnLockByCashBuy and UnLockByWatchAd then act on
 * that data. The tests watch which groups show, what happens to the coins and how often the
 * callback runs. Payment and unlock have to succeed or fail together, and a video reward stays
 * tied to the callback that was current when the video was requested.
 */
#include "game/garage/UnlockTypePanel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/garage/GarageFixture.h"

namespace {

using engine::GameObject;

// Supplies a panel with eight named child groups and a price text, so a test can read the whole
// display as one string.
class UnlockTypePanelTest : public garage_test::GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        panel = GameObject::Create("Panel")->AddComponent<UnlockTypePanel>();
        // Creates an empty object under the panel. Shown reads its own active switch, so no
        // picture or component is needed.
        auto group = [this](const char* name) {
            GameObject* go = GameObject::Create(name);
            go->transform()->SetParent(panel->transform());
            return engine::Ref<GameObject>(go);
        };
        panel->unlockTypesRoot = group("Locked");
        panel->unlockTypeMaskRoot = group("Unlocked");
        panel->coinUnlockRoot = group("Coin");
        panel->coinUnlockMaskRoot = group("CoinMask");
        panel->watchUnlockRoot = group("Watch");
        panel->watchUnlockMaskRoot = group("WatchMask");
        panel->giftUnlockRoot = group("Gift");
        panel->giftUnlockMaskRoot = group("GiftMask");
        GameObject* price = GameObject::Create("Price");
        panel->coinPriceText = engine::Ref<engine::Text>(price->AddComponent<engine::Text>());
    }

    // Which groups show: locked, unlocked, coin, coin mask, video, video
    // mask, gift, gift mask.
    std::string Shown() const {
        std::string out;
        // The order here gives the digits their meaning, and the expected strings below depend on
        // it. "10101000" reads as locked root, coin and video on, the rest off.
        for (const auto* g : {&panel->unlockTypesRoot, &panel->unlockTypeMaskRoot, &panel->coinUnlockRoot,
                              &panel->coinUnlockMaskRoot, &panel->watchUnlockRoot, &panel->watchUnlockMaskRoot,
                              &panel->giftUnlockRoot, &panel->giftUnlockMaskRoot})
            out += (*g)->activeSelf() ? '1' : '0';
        return out;
    }

    // A callback that unlocks "thing" in the store, as an owner does.
    UnlockAction Unlocks(const std::string& key, int* calls) {
        // The key is copied, but the counter is held by pointer and must outlive the callback
        // stored in the panel.
        return UnlockAction([key, calls] {
            ++*calls;
            engine::PlayerPrefs::SetInt(key, 1);
        });
    }

    // Created anew by SetUp; the world's "Panel" object holds the component.
    UnlockTypePanel* panel = nullptr;
};

TEST_F(UnlockTypePanelTest, GroupsFollowTheUnlockKindsAndTheLockState) {
    struct Case {
        const char* type;
        bool locked;
        const char* shown;
    };
    // Locked cases light the first digit of a pair and unlocked ones the second, so "10100000"
    // becomes "01010000". An empty type stands for coin, video and gift together. The cases share
    // one panel, so each call must also switch off groups left on by the one before: from Coin to
    // WatchAd the third digit has to go out.
    for (Case c : {Case{"Coin", true, "10100000"}, Case{"WatchAd", true, "10001000"},
                   Case{"CoinAndWatchAd", true, "10101000"}, Case{"Gift", true, "10000010"},
                   Case{"", true, "10101010"}, Case{"Coin", false, "01010000"},
                   Case{"CoinAndWatchAd", false, "01010100"}, Case{"", false, "01010101"}}) {
        panel->SetUnlockData(c.type, c.locked, 10, {});
        EXPECT_EQ(Shown(), c.shown) << c.type << (c.locked ? " locked" : " unlocked");
    }
}

TEST_F(UnlockTypePanelTest, KindTestsContainOrMatchTheName) {
    using K = GDEUnlockTypeDataKeys;
    struct Case {
        const char* type;
        K kind;
        bool available, only;
    };
    // Available means the type contains the kind's name or is empty; only means it equals the
    // name. "CoinAndWatchAd" contains both Coin and WatchAd but equals neither, so it is available
    // for both and exclusive to none.
    for (Case c : {Case{"CoinAndWatchAd", K::Coin, true, false}, Case{"CoinAndWatchAd", K::WatchAd, true, false},
                   Case{"", K::Coin, true, false}, Case{"Coin", K::Coin, true, true},
                   Case{"Coin", K::WatchAd, false, false}, Case{"Gift", K::Gift, true, true},
                   Case{"WatchAd", K::Gift, false, false}}) {
        EXPECT_EQ(UnlockTypePanel::UnlockTypeAvailable(std::string_view(c.type), c.kind), c.available) << c.type;
        EXPECT_EQ(UnlockTypePanel::OnlyUnlockTypeAvailable(std::string_view(c.type), c.kind), c.only) << c.type;
    }
    // Missing data counts as an empty type, so coins are accepted. The cast picks the overload
    // that takes a data pointer.
    EXPECT_TRUE(UnlockTypePanel::CoinUnlockAvailable(static_cast<const GDEUnlockTypeData*>(nullptr)));
}

TEST_F(UnlockTypePanelTest, PriceShowsWithDigitGroups) {
    // Covers a number too short for a comma, zero, and one that needs two commas.
    for (auto [price, text] : {std::pair{12000, "12,000"}, {999, "999"}, {0, "0"}, {1234567, "1,234,567"}}) {
        panel->SetUnlockData("Coin", true, price, {});
        EXPECT_EQ(panel->coinPriceText->text(), text);
    }
}

TEST_F(UnlockTypePanelTest, CoinsPayWhenTheBalanceReachesThePrice) {
    int calls = 0;
    auto user = User(499);
    // The callback stays set after the refusal, so the second press works without another
    // SetUnlockData. 499 against 500 is refused and 500 against 500 passes, leaving exactly 0.
    panel->SetUnlockData("Coin", true, 500, Unlocks("thing", &calls));
    panel->UnLockByCashBuy();
    EXPECT_TRUE(DialogShows(UnlockTypePanel::kNoCoinsText));
    EXPECT_EQ(user->money(), 499);
    EXPECT_EQ(calls, 0);

    user->set_money(500);
    panel->UnLockByCashBuy();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(user->money(), 0);
    EXPECT_EQ(StoredMoney(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("thing"), 1);
}

// Coins are taken only together with the unlock they pay for.
TEST_F(UnlockTypePanelTest, NoCoinsAreLostWhenTheCallbackIsMissingOrFails) {
    auto user = User(800);
    // With no callback there is nothing to unlock, so the panel logs an error and leaves the 800
    // coins alone.
    panel->SetUnlockData("Coin", true, 500, {});
    panel->UnLockByCashBuy();
    EXPECT_EQ(user->money(), 800);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Success Callback is null"));

    // This callback writes its key before it throws. The panel has to take back that write as well
    // as the 500 coins, in memory and in the store.
    panel->SetUnlockData("Coin", true, 500, UnlockAction([] {
                             engine::PlayerPrefs::SetInt("thing", 1);
                             throw std::runtime_error("owner broke");
                         }));
    panel->UnLockByCashBuy();
    EXPECT_EQ(user->money(), 800);
    EXPECT_EQ(StoredMoney(), 800);
    // HasKey is asked because GetInt could not tell a removed key from a stored 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("thing"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "owner broke"));
}

// The reward goes to the callback of the request, not to the one the
// owner set after the page moved on.
TEST_F(UnlockTypePanelTest, RewardPaysTheCallbackItWasRequestedFor) {
    int first = 0, second = 0;
    VideoReady();
    panel->SetUnlockData("WatchAd", true, 0, Unlocks("first", &first));
    panel->UnLockByWatchAd();
    // Replaces the panel's data while the first video is still running.
    panel->SetUnlockData("WatchAd", true, 0, Unlocks("second", &second));
    WatchToTheEnd();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(UnlockTypePanelTest, RewardWhoseCallbackFailedWaitsForTheNextPress) {
    bool fail = true;
    int calls = 0;
    VideoReady();
    panel->SetUnlockData("WatchAd", true, 0, UnlockAction([&] {
                             // Throws before counting, so calls stays 0 for a failed attempt. The
                             // flag is captured by reference, which lets the test repair the owner
                             // between two presses.
                             if (fail) throw std::runtime_error("owner broke");
                             ++calls;
                         }));
    panel->UnLockByWatchAd();
    WatchToTheEnd();
    // The video has been watched, so its reward is kept, and the next press hands it over.
    EXPECT_TRUE(panel->HasPendingReward());
    EXPECT_EQ(calls, 0);

    fail = false;
    panel->UnLockByWatchAd();  // no second video needed
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel->HasPendingReward());
}

TEST_F(UnlockTypePanelTest, NoVideoReadyShowsTheConnectionNotice) {
    int calls = 0;
    panel->SetUnlockData("WatchAd", true, 0, Unlocks("thing", &calls));
    // VideoReady was not called in this test, so the press ends in the notice and the callback is
    // left alone.
    panel->UnLockByWatchAd();
    EXPECT_TRUE(DialogShows(UnlockTypePanel::kNoAdText));
    EXPECT_EQ(calls, 0);
}

TEST_F(UnlockTypePanelTest, ActionInfoNamesTargetAndMethod) {
    // An empty action, a named target and a null target each have their own text, and none of them
    // may crash.
    EXPECT_EQ(UnlockTypePanel::GetActionInfo({}), " null Action");
    EXPECT_EQ(UnlockTypePanel::GetActionInfo(UnlockAction([] {}, panel->gameObject(), "Buy")),
              "Panel --> Buy -- ");
    EXPECT_EQ(UnlockTypePanel::GetActionInfo(UnlockAction([] {}, nullptr, "Buy")), " -> null target --> Buy -- ");
    std::vector<int> list{1, 2, 3, 2};
    // Takes out one occurrence per listed value, the first it finds: of the two 2s the later one
    // stays, and 5, which is not in the list, changes nothing.
    UnlockTypePanel::RemoveRanger(list, {2, 5});
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
}

}  // namespace
