// The unlock-all offer of the vehicles: shown only while a vehicle is still
// locked, one purchase unlocks every vehicle and tells every offer.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "game/garage/UnlockTypePanel.h"
#include "game/shell/Main.h"
#include "game/shop/UnlockAllItems_Cars.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "support/SystemFixture.h"

namespace {

using Cars = std::vector<std::shared_ptr<GDECarData>>;

class UnlockAllItemsTest : public testing_support::SystemFixture {
protected:
    // Each offer gets a panel of its own that carries the price, so two offers made here have in
    // common only the vehicle records and the notifications.
    UnlockAllItems_Cars* MakeOffer(int price) {
        auto* panel = engine::GameObject::Create("OfferPanel")->AddComponent<UnlockTypePanel>();
        panel->coin = price;
        auto* offer = engine::GameObject::Create("AllVehicles")->AddComponent<UnlockAllItems_Cars>();
        offer->unlockTypePanel = engine::Ref<UnlockTypePanel>(panel);
        return offer;
    }
    static bool Shown(UnlockAllItems_Cars* offer) { return offer->gameObject()->activeSelf(); }
};

TEST_F(UnlockAllItemsTest, ShownOnlyWhileSomethingIsLocked) {
    Cars cars = GDEDataExtensions::GetDataList<GDECarData>();
    ASSERT_EQ(cars.size(), 10u);
    UnlockAllItems_Cars* offer = MakeOffer(1000);
    Step();
    struct Case {
        const char* name;
        Cars list;
        bool shown;
    };
    // The first vehicle counts as owned in the fresh data, so a list of it alone has nothing left
    // to sell.
    Cars owned(cars.begin(), cars.begin() + 1);
    const Case cases[] = {
        {"locked vehicles", cars, true},
        {"only the owned first vehicle", owned, false},
        {"an empty list", {}, false},
    };
    for (const Case& c : cases) {
        offer->SetDatas(c.list);
        EXPECT_EQ(Shown(offer), c.shown) << c.name;
    }
    // Bought one by one: the offer's next check sees the shared records.
    offer->SetDatas(cars);
    // The list holds shared pointers, so this changes the very records the offer was given. The
    // offer does not watch them: it stays visible until SetDatas makes it look again.
    for (const auto& car : cars) car->set_isunlcok(true);
    EXPECT_TRUE(Shown(offer));
    offer->SetDatas(cars);
    EXPECT_FALSE(Shown(offer));
}

TEST_F(UnlockAllItemsTest, OnePurchaseUnlocksEveryVehicleAndTellsEveryOffer) {
    Cars cars = GDEDataExtensions::GetDataList<GDECarData>();
    UnlockAllItems_Cars* offer = MakeOffer(20000);
    UnlockAllItems_Cars* other = MakeOffer(20000);
    Step();
    offer->SetDatas(cars);
    other->SetDatas(cars);
    int posted = 0;
    notify::NotificationCenter::DefaultCenter().AddHandler(
        offer, notify::names::PurchaseRewardEvent, [&](notify::Notification&) { ++posted; });
    auto user = Main::Sington()->GetUserData();

    // One coin short of 20000. The refusal has to be complete: balance kept, no unlock key written
    // at all, offer still visible.
    user->set_money(19999);
    offer->unlockTypePanel.Get()->UnLockByCashBuy();
    EXPECT_EQ(user->money(), 19999) << "short of the price: nothing taken";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("car2_isunlcok"));
    EXPECT_TRUE(Shown(offer));

    user->set_money(25000);
    offer->unlockTypePanel.Get()->UnLockByCashBuy();
    // 25000 - 20000 leaves 5000, so the price is taken once although two offers react. Reading the
    // stored value shows that the new balance was saved too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData_money"), 5000);
    // Starts at car2 because the first vehicle is owned before any purchase.
    for (int i = 2; i <= 10; ++i)
        EXPECT_EQ(engine::PlayerPrefs::GetInt("car" + std::to_string(i) + "_isunlcok"), 1) << i;
    // One notification stands for the whole purchase, not one for each of the nine vehicles
    // unlocked.
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(Shown(offer));
    EXPECT_FALSE(Shown(other)) << "the other offer heard the purchase";
}

}  // namespace
