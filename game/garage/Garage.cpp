/*
 * Runs the vehicle page of the garage around one index, nowCar, into two parallel lists: the game
 * data and the show models. Moving the index or changing a vehicle's data is followed by
 * FreashPage, which redraws the whole page from that data. Purchases and upgrades go through a
 * question window that answers by calling a method by name, so the vehicle in question is
 * remembered until the answer comes. Item buttons report through notifications, and their handlers
 * store the choice before telling others to redraw.
 */
#include "game/garage/Garage.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/SafeCall.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/ui/Image.h"
#include "game/data/GDEDataExtensions.h"
#include "game/flow/ChangeScene.h"
#include "game/garage/ItemBuyButton.h"
#include "game/menus/SoundSetting.h"
#include "game/shell/Main.h"
#include "game/shop/DailyBonusCtrl.h"
#include "game/shop/UnlockAllItems_Cars.h"
#include "notify/Notification.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/tween/UITween.h"

using engine::GameObject;

namespace {

// Null while there is no Main object; the callers here check for that before they use the player's
// data.
std::shared_ptr<GDEUserDataData> User() {
    Main* main = Main::Sington();
    return main ? main->GetUserData() : nullptr;
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValue(value);
}

void SetChoosed(const engine::Ref<ThreeStateButton>& button, bool flag) {
    if (ThreeStateButton* b = button.Get()) b->SetChoosed(flag);
}

void TintNamed(const char* name, const engine::Color& color) {
    GameObject* go = GameObject::Find(name);
    if (engine::Image* image = go ? go->GetComponent<engine::Image>() : nullptr)
        image->SetColor(color);
}

}  // namespace

// Each level adds the same amount: speed 100 with speedAdd 5 gives 115 at level 3, which is then
// divided by kSpeedScale to fit the slider. The maximum bar uses the same formula with kMaxLevel.
float Garage::SpeedBar(const GDECarData& car, int32_t level) {
    return (car.speed() + car.speedAdd() * static_cast<float>(level)) / kSpeedScale;
}

float Garage::HandlingBar(const GDECarData& car, int32_t level) {
    return (car.handl() + car.handlAdd() * static_cast<float>(level)) / kHandlingScale;
}

// The lock flag and the hidden lock panel must agree before the first FreashPage, which moves the
// panel only when the two states differ. LoadCars has to come first, since the page has nothing to
// show without it.
void Garage::Start() {
    isnowPageLock = false;
    UITween::SetTweenHide("CarLock");
    LoadCars();
    FreashPage();
    PaintClick();
    auto& center = notify::NotificationCenter::DefaultCenter();
    center.AddObserver(this, notify::names::ChangeColor);
    center.AddObserver(this, notify::names::ChangeWheel);
    center.AddObserver(this, notify::names::ChangeBoard);
    if (GameObject* window = daily.Get(); window && !DailyBonusCtrl::IsGot()) window->SetActive(true);
    FreshUnlockAllItem();
}

void Garage::LoadCars() {
    cars = GDEDataExtensions::GetDataList<GDECarData>();
    auto user = User();
    const std::string chosen = user ? user->nowcar() : std::string();
    bool found = false;
    for (size_t i = 0; i < cars.size(); ++i) {
        GDECarData& car = *cars[i];
        // Done for every vehicle before any page is drawn, so the item lists and models start from
        // a valid choice.
        RepairChoice(car);
        engine::Ref<GameObject> prefab = engine::Resources::Load<GameObject>("ShowBus/" + car.toshow());
        GameObject* show = prefab ? engine::Object::Instantiate(prefab.Get()) : nullptr;
        if (show && busSpace) show->transform()->SetParent(busSpace.Get(), false);
        // An empty entry is added even when the prefab is missing, so that carShows and cars keep
        // the same indices.
        carShows.emplace_back(show);
        if (car.Key() == chosen) {
            nowCar = static_cast<int32_t>(i);
            found = true;
        }
    }
    // With no stored choice nowCar keeps the value it had. A stored key that is not found leads to
    // the first owned vehicle, or to index 0 when none is owned.
    if (!found && !chosen.empty() && !cars.empty()) {
        // A vehicle the game data no longer has: show the first one the
        // player owns instead.
        auto owned = std::find_if(cars.begin(), cars.end(), [](const auto& c) { return c->isunlcok(); });
        nowCar = owned == cars.end() ? 0 : static_cast<int32_t>(owned - cars.begin());
        engine::Debug::LogWarning("Garage: the chosen vehicle \"" + chosen +
                                  "\" is not in the game data; showing " + cars[nowCar]->Key());
    }
}

// Makes sure the chosen paint and wheel set are in the vehicle's own lists, comparing by key and
// not by pointer. A missing or foreign choice is replaced by the first unlocked item, or by the
// first item when none is unlocked. An empty list leaves the choice alone.
void Garage::RepairChoice(GDECarData& car) {
    auto repair = [&car](const GDECarData::ItemList& list, const GDEItemRef& chosen, const char* what,
                         auto set) {
        if (list.empty()) return;
        auto same = [&chosen](const GDEItemRef& item) { return chosen && item->Key() == chosen->Key(); };
        if (std::any_of(list.begin(), list.end(), same)) return;
        auto owned = std::find_if(list.begin(), list.end(), [](const GDEItemRef& i) { return i->isunlcok(); });
        const GDEItemRef& pick = owned == list.end() ? list.front() : *owned;
        engine::Debug::LogWarning("Garage: the chosen " + std::string(what) + " of " + car.Key() +
                                  " is not one of its own; using " + pick->Key());
        (car.*set)(pick);
    };
    repair(car.paint_list(), car.nowpaint(), "paint", &GDECarData::set_nowpaint);
    repair(car.wheel_list(), car.nowwheel(), "wheel set", &GDECarData::set_nowwheel);
}

// Gives null for an index outside the list, which includes a garage with no vehicles, so callers
// must check the result.
std::shared_ptr<GDECarData> Garage::GetNowCar() const {
    if (nowCar < 0 || nowCar >= static_cast<int32_t>(cars.size())) return nullptr;
    return cars[static_cast<size_t>(nowCar)];
}

// Redraws everything that depends on the chosen vehicle: arrows, model, lock panel, unlock action,
// item lists, texts and sliders. It can be called again at any time, as the lock panel is moved
// only on a change of state.
void Garage::FreashPage() {
    const auto car = GetNowCar();
    if (!car) return;
    const int32_t count = static_cast<int32_t>(cars.size());
    // There is no wrap-around: the left arrow is off on the first vehicle and the right one on the
    // last. A single vehicle shows neither.
    WatchAdButtonWithTwoStates::ToggleActive(leftButton.Get(), nowCar != 0);
    WatchAdButtonWithTwoStates::ToggleActive(rightButton.Get(), nowCar != count - 1);
    for (int32_t i = 0; i < static_cast<int32_t>(carShows.size()); ++i)
        if (i != nowCar) WatchAdButtonWithTwoStates::ToggleActive(carShows[i].Get(), false);
    if (nowCar < static_cast<int32_t>(carShows.size()))
        WatchAdButtonWithTwoStates::ToggleActive(carShows[nowCar].Get(), true);

    // isnowPageLock remembers what the panel shows. Going from one locked vehicle to another
    // therefore neither replays the tween nor resets the camera.
    if (car->isunlcok() && isnowPageLock) {
        UITween::HideTween("CarLock");
        isnowPageLock = false;
    } else if (!car->isunlcok() && !isnowPageLock) {
        Post(notify::names::ResetCamera);
        UITween::ShowTween("CarLock");
        isnowPageLock = true;
    }
    if (UnlockTypePanel* panel = unlockPanel.Get()) {
        // Bound to this vehicle: a video that pays out after the page moved
        // on still unlocks the vehicle it was watched for.
        const engine::Ref<Garage> self(this);
        // The action shares ownership of the vehicle's data. If the garage is gone when it runs,
        // the unlock is still written, only without a page refresh.
        panel->SetUnlockData(*car, UnlockAction(
                                       [self, car] {
                                           if (Garage* garage = self.Get())
                                               garage->UnlockVehicle(car);
                                           else
                                               car->set_isunlcok(true);
                                       },
                                       this, "BuyVehicleSuccess"));
    }
    if (ItemListCtrl* list = paints.Get()) list->CreatList(car->paint_list());
    if (ItemListCtrl* list = wheels.Get()) list->CreatList(car->wheel_list());
    if (ItemListCtrl* list = borads.Get()) list->CreatList(car->borad_list());
    if (engine::Text* text = upDateNeedMoney.Get()) text->SetText(std::to_string(car->upDateMoney()));
    // Upgrading is offered only below the highest level.
    if (car->nowLevel() < kMaxLevel)
        UITween::ShowTween("UpgradeButton");
    else
        UITween::HideTween("UpgradeButton");
    if (engine::Text* text = carNameText.Get()) text->SetText(car->carname());
    SetSlider(speedLevel, SpeedBar(*car, car->nowLevel()));
    SetSlider(speedMaxLevel, SpeedBar(*car, kMaxLevel));
    SetSlider(handlLevel, HandlingBar(*car, car->nowLevel()));
    SetSlider(handlMaxLevel, HandlingBar(*car, kMaxLevel));
    Post(notify::names::PlayFire);
}

// Stops at index 0, so a call while the first vehicle is shown just redraws the page.
void Garage::OnLeft() {
    nowCar = std::max(0, nowCar - 1);
    FreashPage();
}

void Garage::OnRight() {
    if (nowCar + 1 < static_cast<int32_t>(cars.size())) ++nowCar;
    FreashPage();
}

void Garage::BuyCar() {
    // Remembered because the page may move to another vehicle while the question is open; the
    // answer must buy the one that was asked about.
    buyTarget_ = GetNowCar();
    InfoWindowsCtrl::AddInfo(gameObject(), kBuyQuestion, "BuyCarYes", false, "");
}

// Called by name when the question is answered with yes. Ownership and money are checked again
// here, as both may have changed since the question was opened. The remembered vehicle is cleared
// first, so it cannot leak into a later purchase.
void Garage::BuyCarYes() {
    auto car = buyTarget_ ? buyTarget_ : GetNowCar();
    buyTarget_ = nullptr;
    auto user = User();
    if (!car || !user || car->isunlcok()) return;
    const int32_t price = car->money();
    // A negative price is refused like one that is too high. Having exactly the price is enough:
    // 500 with a price of 500 leaves 0.
    if (price < 0 || user->money() < price) {
        ShowNoCoinsDialog();
        return;
    }
    {
        // The payment and the unlock belong to one transaction, so that neither is stored without
        // the other. Both setters must stay before Commit.
        engine::PrefsTransaction purchase;
        user->set_money(user->money() - price);
        car->set_isunlcok(true);
        purchase.Commit();
    }
    // The refresh and the sound come after the commit, so they act on a finished purchase.
    UnlockVehicle(car);
}

// Acts on the vehicle shown at the moment of the call, unlike the action built in FreashPage,
// which keeps its own vehicle.
void Garage::BuyVehicleSuccess() {
    if (auto car = GetNowCar()) UnlockVehicle(car);
}

// Takes the vehicle as an argument, since it need not be the one on the page. The flag is set
// before anything is redrawn, so FreashPage already sees the vehicle as owned and hides the lock
// panel.
void Garage::UnlockVehicle(const std::shared_ptr<GDECarData>& car) {
    car->set_isunlcok(true);
    // The unlock is stored; a failing refresh must not undo it.
    engine::SafeCall([this] {
        FreashPage();
        SoundSetting::PlaySound("Buy");
        FreshUnlockAllItem();
    });
}

void Garage::OnClickUpdate() {
    // Kept for the same reason as the purchase target: the answer applies to the vehicle shown
    // when the question was asked.
    upgradeTarget_ = GetNowCar();
    InfoWindowsCtrl::AddInfo(gameObject(), kUpgradeQuestion, "UpgradeYes", false, "");
}

void Garage::UpgradeYes() {
    auto car = upgradeTarget_ ? upgradeTarget_ : GetNowCar();
    upgradeTarget_ = nullptr;
    auto user = User();
    if (!car || !user) return;
    const int32_t price = car->upDateMoney();
    if (price < 0 || user->money() < price) {
        ShowNoCoinsDialog();
        return;
    }
    {
        // The price and the new level are stored together. The price was read before the level
        // rose, so the player pays the amount for the level being left.
        engine::PrefsTransaction upgrade;
        user->set_money(user->money() - price);
        car->set_nowLevel(car->nowLevel() + 1);
        upgrade.Commit();
    }
    FreashPage();
    SoundSetting::PlaySound("upgrade");
}

// Raises the level of the shown vehicle without taking money, unlike UpgradeYes.
void Garage::UpgradeVehicleSuccess() {
    auto car = GetNowCar();
    if (!car) return;
    car->set_nowLevel(car->nowLevel() + 1);
    FreashPage();
    SoundSetting::PlaySound("upgrade");
}

// The window gets the name GoShop as its answer, so that method's name must stay in step with this
// text.
void Garage::ShowNoCoinsDialog() {
    InfoWindowsCtrl::AddInfo(gameObject(), kNoCoinsText, "GoShop", false, "");
}

void Garage::GoShop() {
    ChangeScene::StartChange("Shop", 2.0f);
}

void Garage::OnBack() {
    ChangeScene::StartChange("SceneSelect", 2.0f);
}

// Browsing does not touch the stored choice; the shown vehicle becomes the player's vehicle only
// here, once it is known to be owned.
void Garage::Play() {
    auto car = GetNowCar();
    auto user = User();
    if (!car || !user) return;
    if (!car->isunlcok()) {
        // Leaving with a vehicle the player does not own would drive it for
        // free: offer its unlock instead.
        engine::Debug::Log("Garage: " + car->Key() + " is locked; showing its unlock panel");
        UITween::ShowTween("CarLock");
        // Set along with the tween so that the next FreashPage after an unlock knows the panel is
        // up and hides it.
        isnowPageLock = true;
        if (UnlockTypePanel* panel = unlockPanel.Get()) {
            panel->gameObject()->SetActive(true);
            UnlockTypePanel::ToggleOjectActive(panel->unlockTypesRoot.Get(), true);
        }
        return;
    }
    user->set_nowcar(car->Key());
    ChangeScene::StartChange("LevelSelect", 2.0f);
}

// Sets all three banners and their buttons in one call, so picking one tab also closes the other
// two.
void Garage::ShowBanners(bool paint, bool wheel, bool upgrade) {
    paint ? UITween::ShowTween("PaintBanner") : UITween::HideTween("PaintBanner");
    wheel ? UITween::ShowTween("WheelBanner") : UITween::HideTween("WheelBanner");
    upgrade ? UITween::ShowTween("UpgradeBanner") : UITween::HideTween("UpgradeBanner");
    SetChoosed(paintButton, paint);
    SetChoosed(wheelButton, wheel);
    SetChoosed(upgradeButton, upgrade);
}

void Garage::PaintClick() {
    ShowBanners(true, false, false);
}

void Garage::WheelClick() {
    ShowBanners(false, true, false);
}

void Garage::UpgardeClick() {
    ShowBanners(false, false, true);
}

void Garage::BoardClick() {
    UITween::HideTween("PaintBanner");
    UITween::HideTween("WheelBanner");
    UITween::ShowTween("BoardBanner");
    TintNamed("BoardButton", engine::Color(1, 1, 1, 1));
    TintNamed("PaintButton", engine::Color(0.5f, 0.5f, 0.5f, 1));
    TintNamed("WheelButton", engine::Color(0.5f, 0.5f, 0.5f, 1));
}

// Any object can post these notifications, so the sender's type is tested at run time. A missing
// note or a sender of another type is logged under the given name and gives null, which the
// handlers treat as a reason to stop.
ItemBuyButton* Garage::Sender(notify::Notification* note, const char* what) const {
    auto* button = note ? dynamic_cast<ItemBuyButton*>(note->sender()) : nullptr;
    if (!button) engine::Debug::LogError(std::string("Garage: ") + what + " from a sender that is no item button");
    return button;
}

void Garage::ChangeColor(notify::Notification* note) {
    ItemBuyButton* button = Sender(note, "ChangeColor");
    auto car = GetNowCar();
    if (!button || !car || !button->data) return;
    // The paint is stored before the notification goes out, so observers that read the vehicle
    // find the new choice.
    car->set_nowpaint(button->data);
    Post(notify::names::FreashPartyBusSurface);
    SoundSetting::PlaySound("Paint");
}

void Garage::ChangeWheel(notify::Notification* note) {
    ItemBuyButton* button = Sender(note, "ChangeWheel");
    auto car = GetNowCar();
    if (!button || !car || !button->data) return;
    // The same order as for paint: store the wheel set first, then announce it.
    car->set_nowwheel(button->data);
    Post(notify::names::FreashPartyBusSurface);
    SoundSetting::PlaySound("WheelUpdate");
}

void Garage::ChangeBoard(notify::Notification* note) {
    if (!Sender(note, "ChangeBoard")) return;
    Post(notify::names::FreashPartyBusSurface);
    SoundSetting::PlaySound("WheelUpdate");
}

// Called at the start and again after each unlock, so the offer is handed the garage anew whenever
// the set of owned vehicles has changed through it.
void Garage::FreshUnlockAllItem() {
    if (UnlockAllItems_Cars* offer = unlockAllCars.Get()) offer->SetGarage(this);
}

// Posts with this garage as the sender.
void Garage::Post(const char* name) {
    notify::NotificationCenter::DefaultCenter().PostNotification(this, name);
}
