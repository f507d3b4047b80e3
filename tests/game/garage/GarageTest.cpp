/*
 * Opens the shipped garage scene with a chosen vehicle and balance, then calls the page's button
 * handlers directly and checks the page, the user record and the stored preferences. Buying takes
 * two calls, the request and its confirmation, and some tests go straight to the confirmation.
 * Balance and vehicle have to be set before the scene loads, because the garage picks its starting
 * page from them. Rewards, camera slides and affordability markers need further steps before their
 * result can be seen.
 */
#include "game/garage/Garage.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/garage/GarageFixture.h"
#include "game/garage/GarageUnlockCheck.h"
#include "game/garage/ItemBuyButton.h"
#include "game/garage/ShowCarCameraInfo.h"
#include "game/garage/UnlockTypePanel.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

namespace {

// Counts "ResetCamera" posts.
class ResetCounter : public engine::MonoBehaviour {
public:
    int resets = 0;
    void ResetCamera() { ++resets; }
};

class GarageTest : public garage_test::GarageFixture {
protected:
    // The base set-up comes first, as it prepares the world whose type table is used here.
    // Registering the method under the notification's name lets a post reach the counter.
    void SetUp() override {
        GarageFixture::SetUp();
        world().types().Register<ResetCounter, engine::MonoBehaviour>("ResetCounter")
            .Method(notify::names::ResetCamera, &ResetCounter::ResetCamera);
    }
    // The shipped garage scene, started with `chosen` as the user's vehicle.
    Garage* Open(const std::string& chosen, int32_t money = 500) {
        auto user = User(money);
        user->set_nowcar(chosen);
        engine::SceneManager::LoadScene("Garage");
        Step(1.0f / 60, 2);
        Garage* garage = engine::Object::FindObjectOfType<Garage>();
        EXPECT_NE(garage, nullptr);
        return garage;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Gives -1 for a key that was never written, which differs from a stored 0.
    static int32_t Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }
};

TEST_F(GarageTest, StartsOnTheChosenVehicleWithTheArrowsItAllows) {
    Garage* garage = Open("car3");
    // Pages count from zero, so "car3" is page 2.
    EXPECT_EQ(garage->nowCar, 2);
    EXPECT_TRUE(Shown(garage->leftButton));
    EXPECT_TRUE(Shown(garage->rightButton));
    ASSERT_EQ(garage->carShows.size(), garage->cars.size());
    for (size_t i = 0; i < garage->carShows.size(); ++i) EXPECT_EQ(Shown(garage->carShows[i]), i == 2) << i;

    // At either end the page must stay where it is and the arrow pointing outwards must go.
    // Setting the index alone redraws nothing; the handler called after it does.
    garage->nowCar = 0;
    garage->OnLeft();
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_FALSE(Shown(garage->leftButton));
    garage->nowCar = static_cast<int32_t>(garage->cars.size()) - 1;
    garage->OnRight();
    EXPECT_EQ(garage->nowCar, static_cast<int32_t>(garage->cars.size()) - 1);
    EXPECT_FALSE(Shown(garage->rightButton));
    EXPECT_TRUE(Shown(garage->leftButton));
}

TEST_F(GarageTest, ChosenVehicleOrItemTheDataLacksFallsBackToTheFirstOwned) {
    // Written before the scene opens, so that it is there when the vehicle's choices are read.
    engine::PlayerPrefs::SetString("car1_nowpaint", "car1_Paint9");
    Garage* garage = Open("car99");
    EXPECT_EQ(garage->GetNowCar()->Key(), "car1");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "\"car99\" is not in the game data"));
    EXPECT_EQ(garage->GetNowCar()->nowpaint()->Key(), "car1_Paint1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserData_nowcar"), "car99") << "nothing else is reset";
}

TEST_F(GarageTest, StatBarsScaleWithTheUpgradeLevel) {
    Garage* garage = Open("car1");
    auto car = garage->GetNowCar();
    car->set_speed(60);
    car->set_speedAdd(6);
    // Speed is the base plus the addition per level, over 120: (60 + 6 * 2) / 120 = 0.6. At the
    // top level, 5, it is 90 / 120 = 0.75.
    EXPECT_FLOAT_EQ(Garage::SpeedBar(*car, 2), 0.6f);
    EXPECT_FLOAT_EQ(Garage::SpeedBar(*car, Garage::kMaxLevel), 0.75f);
    car->set_handl(24000);
    car->set_handlAdd(1200);
    car->set_nowLevel(2);
    garage->FreashPage();
    // The page takes the level from the vehicle: (24000 + 2 * 1200) / 60000 = 0.44.
    EXPECT_FLOAT_EQ(garage->handlLevel->value(), (24000 + 2400) / 60000.0f);
    EXPECT_FLOAT_EQ(garage->speedLevel->value(), 0.6f);
}

TEST_F(GarageTest, BuyingWithExactlyThePriceStoresCoinsAndUnlockTogether) {
    Garage* garage = Open("car2", 0);
    auto car = garage->GetNowCar();
    // Opened with nothing, then given exactly the price, so the purchase must succeed at equality
    // and leave 0.
    User(car->money());
    garage->BuyCar();
    garage->BuyCarYes();
    EXPECT_TRUE(car->isunlcok());
    EXPECT_EQ(StoredMoney(), 0);
    EXPECT_EQ(Stored("car2_isunlcok"), 1);

    // Upgrades stop at the top level; each is paid for.
    User(100000);
    // One below the top, so this upgrade is the last one allowed.
    car->set_nowLevel(4);
    garage->OnClickUpdate();
    garage->UpgradeYes();
    EXPECT_EQ(Stored("car2_nowLevel"), 5);
    EXPECT_EQ(StoredMoney(), 100000 - car->upDateMoney());
}

TEST_F(GarageTest, TooFewCoinsTakeNothing) {
    Garage* garage = Open("car2", 10);
    // The confirmation is called without the request before it, so it must check the balance
    // itself.
    garage->BuyCarYes();
    EXPECT_FALSE(garage->GetNowCar()->isunlcok());
    EXPECT_TRUE(DialogShows(Garage::kNoCoinsText));
    garage->UpgradeYes();
    EXPECT_EQ(StoredMoney(), 10);
    EXPECT_EQ(garage->GetNowCar()->nowLevel(), 0);
}

// A video watched for one vehicle unlocks that one, whatever page shows
// when it pays out.
TEST_F(GarageTest, RewardUnlocksTheVehicleItWasWatchedFor) {
    Garage* garage = Open("car3");
    VideoReady();
    garage->unlockPanel->UnLockByWatchAd();
    // The page moves on while the video still plays, so the reward has to remember its vehicle and
    // not ask for the current page.
    garage->OnRight();
    ASSERT_EQ(garage->GetNowCar()->Key(), "car4");
    WatchToTheEnd();
    EXPECT_EQ(Stored("car3_isunlcok"), 1);
    // Both a missing key and a stored 0 count as locked.
    EXPECT_NE(Stored("car4_isunlcok"), 1);
    EXPECT_TRUE(garage->cars[2]->isunlcok());
    EXPECT_FALSE(garage->cars[3]->isunlcok());
}

TEST_F(GarageTest, PlayWithALockedVehicleOffersItsUnlockInsteadOfLeaving) {
    Garage* garage = Open("car1");
    garage->OnRight();
    garage->Play();
    // Neither the record nor the store may name the locked car2 that is on the page.
    EXPECT_EQ(Main::Sington()->GetUserData()->nowcar(), "car1");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserData_nowcar"));
    EXPECT_TRUE(Shown(garage->unlockPanel->unlockTypesRoot));
    // "changer" is the object that carries the fade overlay, so its absence shows that no change
    // of scene was started.
    EXPECT_EQ(engine::GameObject::Find("changer"), nullptr) << "no scene change began";

    garage->OnLeft();
    garage->Play();
    EXPECT_NE(engine::GameObject::Find("changer"), nullptr);
}

TEST_F(GarageTest, LockCaptionResetsTheCameraOnlyWhenALockedVehicleComesUp) {
    Garage* garage = Open("car1");
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<ResetCounter>();
    notify::NotificationCenter::DefaultCenter().AddObserver(counter, notify::names::ResetCamera);
    garage->OnRight();  // car2, locked
    EXPECT_EQ(counter->resets, 1);
    EXPECT_TRUE(garage->isnowPageLock);
    garage->OnRight();  // car3, locked too
    // Going from one locked vehicle to another is no change of lock state, so the count stays at
    // 1.
    EXPECT_EQ(counter->resets, 1);
    garage->nowCar = 0;
    garage->FreashPage();
    EXPECT_FALSE(garage->isnowPageLock);
}

// The unlock panel's two faces carry the camera's places: a locked vehicle
// is seen from further back, an owned one from the start place.
TEST_F(GarageTest, TheCameraSlidesToThePlaceOfTheFaceTheUnlockPanelShows) {
    Garage* garage = Open("car1");
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Read before any paging, while the camera still stands at its start place.
    const engine::Vector3 owned = camera->transform()->localPosition();
    UnlockTypePanel* panel = garage->unlockPanel.Get();
    ASSERT_NE(panel, nullptr);
    auto place = [](const engine::Ref<engine::GameObject>& face) {
        return face->GetComponent<ShowCarCameraInfo>()->targetPosition;
    };
    EXPECT_EQ(place(panel->unlockTypeMaskRoot), owned);
    const engine::Vector3 locked = place(panel->unlockTypesRoot);
    // The two places must lie clearly apart, or the checks below could pass without any movement.
    EXPECT_GT(engine::Vector3::Distance(locked, owned), 0.5f);
    garage->OnRight();  // car2, locked
    // After 0.25 s the camera must be between both places, which rules out a jump; 0.55 s after
    // the page change it must have arrived.
    Step(0.25f);
    const engine::Vector3 midway = camera->transform()->localPosition();
    EXPECT_GT(engine::Vector3::Distance(midway, owned), 0.01f);
    EXPECT_GT(engine::Vector3::Distance(midway, locked), 0.01f);
    Step(0.3f);
    EXPECT_LT(engine::Vector3::Distance(camera->transform()->localPosition(), locked), 1e-3f);
    garage->OnLeft();  // back to the owned car1
    Step(0.3f, 2);
    EXPECT_LT(engine::Vector3::Distance(camera->transform()->localPosition(), owned), 1e-3f);
}

TEST_F(GarageTest, ItemChoicesAreStoredOnTheVehicle) {
    Garage* garage = Open("car1");
    ItemListCtrl* paints = garage->paints.Get();
    ASSERT_NE(paints, nullptr);
    ASSERT_GE(paints->list.size(), 2u);
    ItemBuyButton* second = paints->list[1]->GetComponent<ItemBuyButton>();
    // Exactly the item's price, so the balance has to end at 0.
    User(second->data->money());
    second->BuyYes();
    EXPECT_EQ(engine::PlayerPrefs::GetString("car1_nowpaint"), second->data->Key());
    EXPECT_EQ(StoredMoney(), 0);
    // A post from something other than an item button changes nothing.
    notify::NotificationCenter::DefaultCenter().PostNotification(garage, notify::names::ChangeWheel);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no item button"));
}

TEST_F(GarageTest, AffordabilityMarkersStayHiddenForALockedVehicle) {
    Garage* garage = Open("car1", 100000);
    auto* check = engine::Object::FindObjectOfType<GarageUnlockCheck>();
    ASSERT_NE(check, nullptr);
    // Gives the checker time to refresh its markers; the same wait follows the page change below.
    Step(0.25f);
    EXPECT_TRUE(Shown(check->paintUnlockAvailable));
    EXPECT_TRUE(Shown(check->upgradeAvailable));
    garage->OnRight();
    Step(0.25f);
    // The balance is unchanged, so it is the locked car2 that hides the markers, not a lack of
    // coins.
    EXPECT_FALSE(Shown(check->paintUnlockAvailable));
    EXPECT_FALSE(Shown(check->tyreUnlockAvailable));
    EXPECT_FALSE(Shown(check->upgradeAvailable));
    // This check looks at the whole list of vehicles and not at the page shown: 100000 coins are
    // enough for a locked one, 0 coins for none.
    EXPECT_TRUE(GarageUnlockCheck::CheckBuyCar(garage->cars, 100000));
    EXPECT_FALSE(GarageUnlockCheck::CheckBuyCar(garage->cars, 0));
}

}  // namespace
