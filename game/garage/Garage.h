#pragma once
// The garage page: one vehicle at a time in the showroom, stepped through
// with two arrows. It shows the vehicle's unlock panel, item lists, price
// and stat bars, buys and upgrades vehicles, applies the items the lists
// report, and goes on to level selection with the chosen vehicle. A
// purchase or video started for one vehicle unlocks that vehicle, whatever
// page is shown when it completes; coins go only together with the unlock.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GDECarData.h"
#include "game/garage/ItemListCtrl.h"
#include "game/garage/UnlockTypePanel.h"
#include "sdk/hub/SDKComponent.h"
#include "ui/widget/ThreeStateButton.h"

class ItemBuyButton;
namespace notify {
class Notification;
}

class UnlockAllItems_Cars;

class Garage : public SDKComponent {
public:
    static constexpr int32_t kMaxLevel = 5;
    static constexpr float kSpeedScale = 120.0f;
    static constexpr float kHandlingScale = 60000.0f;
    static constexpr const char* kBuyQuestion = "Do you wanna buy this vehicle?";
    static constexpr const char* kUpgradeQuestion = "Do you wanna upgrade this vehicle?";
    static constexpr const char* kNoCoinsText = "Not enough cash!\nDo you want to buy some?";

    engine::Ref<engine::Text> carNameText;
    engine::Ref<UnlockTypePanel> unlockPanel;
    int32_t nowCar = 0;
    std::vector<std::shared_ptr<GDECarData>> cars;
    std::vector<engine::Ref<engine::GameObject>> carShows;
    engine::Ref<engine::Transform> busSpace;
    engine::Ref<engine::GameObject> rightButton;
    engine::Ref<engine::GameObject> leftButton;
    engine::Ref<ItemListCtrl> paints;
    engine::Ref<ItemListCtrl> wheels;
    engine::Ref<ItemListCtrl> borads;
    engine::Ref<engine::Slider> speedLevel;
    engine::Ref<engine::Slider> speedMaxLevel;
    engine::Ref<engine::Slider> handlLevel;
    engine::Ref<engine::Slider> handlMaxLevel;
    engine::Ref<engine::Text> upDateNeedMoney;
    bool isnowPageLock = false;
    engine::Ref<engine::GameObject> daily;
    engine::Ref<UnlockAllItems_Cars> unlockAllCars;
    engine::Ref<ThreeStateButton> upgradeButton;
    engine::Ref<ThreeStateButton> paintButton;
    engine::Ref<ThreeStateButton> wheelButton;

    void Start() override;
    void FreashPage();
    std::shared_ptr<GDECarData> GetNowCar() const;
    void OnLeft();
    void OnRight();
    void BuyCar();
    void BuyCarYes();
    void BuyVehicleSuccess();
    void OnClickUpdate();
    void UpgradeYes();
    void UpgradeVehicleSuccess();
    void GoShop();
    void OnBack();
    void Play();
    void PaintClick();
    void WheelClick();
    void UpgardeClick();
    void BoardClick();
    void ChangeColor(notify::Notification* note);
    void ChangeWheel(notify::Notification* note);
    void ChangeBoard(notify::Notification* note);
    void FreshUnlockAllItem();

    // The vehicles' stat bars at `level`, as the sliders show them.
    static float SpeedBar(const GDECarData& car, int32_t level);
    static float HandlingBar(const GDECarData& car, int32_t level);

private:
    void LoadCars();
    // A chosen paint or wheel set that is not one of the vehicle's own
    // becomes its first unlocked one.
    static void RepairChoice(GDECarData& car);
    // Marks `car` unlocked and shows the result; the rest of a purchase.
    void UnlockVehicle(const std::shared_ptr<GDECarData>& car);
    void ShowNoCoinsDialog();
    void ShowBanners(bool paint, bool wheel, bool upgrade);
    void Post(const char* name);
    ItemBuyButton* Sender(notify::Notification* note, const char* what) const;

    // The vehicle a question was asked about, answered later by name.
    std::shared_ptr<GDECarData> buyTarget_;
    std::shared_ptr<GDECarData> upgradeTarget_;
};
