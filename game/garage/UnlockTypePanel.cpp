/*
 * Shows the ways an item can be unlocked (coins, rewarded video, gift) and reports a successful
 * unlock to a callback set by the owner. Setup stores the price and callback and shows the roots
 * of the ways that the type allows. The coin and video paths both end in RunSuccess, whose result
 * decides what happens to the payment: coins are put back on failure, while a paid video is
 * remembered for a later press. Analytics hooks run around these paths, and their errors are only
 * logged.
 */
#include "game/garage/UnlockTypePanel.h"

#include <exception>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "game/flow/ChangeScene.h"
#include "game/shell/Main.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/util/ActiveToggle.h"
#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"

namespace {

constexpr const char* kByCoins = "ByCoins";
constexpr const char* kByWatchAd = "ByWatch Ad";

// Runs an editor or analytics hook whose failure must not stop an unlock.
void InvokeLogged(const UnlockAction& action, const char* what) {
    // An empty hook is normal, for instance after SetUnlockAnalyticsAction got an empty key word,
    // so it is skipped without a log line.
    if (!action) return;
    try {
        action.call();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(what) + e.what());
    } catch (...) {
        engine::Debug::LogError(std::string(what) + "unknown error");
    }
}

}  // namespace

void UnlockTypePanel::SetUnlockData(std::string_view unlockType, bool availableFlag, int32_t price,
                                    UnlockAction unlockSuccessCallback) {
    // The price has to be stored before SetUnlockType runs, because that writes it into the price
    // text.
    coin = price;
    successCallback = std::move(unlockSuccessCallback);
    SetUnlockType(unlockType, availableFlag);
}

// Each way has a normal root and a mask root. If the type allows the way, availableFlag picks
// which of the two shows; if not, both are hidden. With a type that allows only coins and
// availableFlag false, the coin mask is the one way root left on.
void UnlockTypePanel::SetUnlockType(std::string_view unlockType, bool availableFlag) {
    ToggleOjectActive(unlockTypesRoot.Get(), availableFlag);
    ToggleOjectActive(unlockTypeMaskRoot.Get(), !availableFlag);
    const bool c = UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Coin);
    if (c) UpdateCoinPriceText();
    ToggleOjectActive(coinUnlockRoot.Get(), availableFlag && c);
    ToggleOjectActive(coinUnlockMaskRoot.Get(), !availableFlag && c);
    const bool w = UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::WatchAd);
    ToggleOjectActive(watchUnlockRoot.Get(), availableFlag && w);
    ToggleOjectActive(watchUnlockMaskRoot.Get(), !availableFlag && w);
    const bool g = UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Gift);
    ToggleOjectActive(giftUnlockRoot.Get(), availableFlag && g);
    ToggleOjectActive(giftUnlockMaskRoot.Get(), !availableFlag && g);
}

// Changes the callback for later unlocks only: a video already started keeps the copy taken in
// UnLockByWatchAd.
void UnlockTypePanel::SetUnlockSuccessCallback(UnlockAction unlockSuccessCallback) {
    successCallback = std::move(unlockSuccessCallback);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    if (keyword.empty()) {
        // An empty key word switches analytics off by clearing all four hooks.
        SetUnlockAnalyticsAction({}, {}, {}, {});
        return;
    }
    // The key word is read when the event fires, as the field may change.
    auto log = [this](bool success, const char* word) {
        // The word is captured as a bare pointer, which holds because only the string constants
        // above are passed in. The hooks also capture this, so they must not outlive the panel.
        return UnlockAction([this, success, word] {
            if (success)
                AnalyticsEvent::LogUnlockItemSuccessEvent(analyticsKeyWord, "", word);
            else
                AnalyticsEvent::LogUnlockItemClickEvent(analyticsKeyWord, "", word);
        });
    };
    SetUnlockAnalyticsAction(log(false, kByCoins), log(true, kByCoins), log(false, kByWatchAd),
                             log(true, kByWatchAd));
}

// Replaces all four hooks at once, so a caller that wants to change one must pass the other three
// again.
void UnlockTypePanel::SetUnlockAnalyticsAction(UnlockAction coinClickAction,
                                               UnlockAction coinSuccessAction,
                                               UnlockAction watchClickAdAction,
                                               UnlockAction watchSuccessAdAction) {
    coinClickAnalyticsAction = std::move(coinClickAction);
    coinSuccessAnalyticsAction = std::move(coinSuccessAction);
    watchAdClickAnalyticsAction = std::move(watchClickAdAction);
    watchAdSuccessAnalyticsAction = std::move(watchSuccessAdAction);
}

void UnlockTypePanel::UpdateCoinPriceText() {
    if (engine::Text* text = coinPriceText.Get())
        text->SetText(ExtensityMethodLibrary::ExtensityMethod::ToSeparatedNumber(std::to_string(coin), 3, ","));
}

void UnlockTypePanel::UpdatePriceTexts() {
    UpdateCoinPriceText();
}

void UnlockTypePanel::DebugLine(const char* what) const {
    if (showDubugLog)
        engine::Debug::Log(std::string(what) + engine::text::ToString(engine::Time::time()));
}

// The click hook runs before any check, so refused attempts are counted as clicks too. The success
// hook runs only after the commit.
void UnlockTypePanel::UnLockByCashBuy() {
    DebugLine("UnLockByCashBuy : ");
    InvokeLogged(coinClickAnalyticsAction, "Invoke Click Action Error:");
    Main* main = Main::Sington();
    auto user = main ? main->GetUserData() : nullptr;
    if (!user) return;
    // A negative price is refused like a missing balance, since subtracting it would add coins:
    // 100 coins at a price of -50 would become 150. A price of zero passes.
    if (user->money() < coin || coin < 0) {
        ShowNoEnoughCoinsDialog();
        return;
    }
    if (!successCallback) {
        // Nothing would receive the unlock the coins pay for.
        engine::Debug::LogError("Success Callback is null");
        return;
    }
    const int32_t before = user->money();
    // A copy, because the callback may refresh its page and set a new successCallback on this
    // panel while it is still running.
    const UnlockAction callback = successCallback;
    // The coins and the owner's unlock are stored together or not at all.
    engine::PrefsTransaction purchase;
    // Coins go first, so whatever the callback redraws already shows the new balance: 500 coins at
    // a price of 200 read as 300. If the callback fails, the balance is set back to 500 and the
    // transaction ends without Commit.
    user->set_money(before - coin);
    if (!RunSuccess(callback)) {
        user->set_money(before);
        return;
    }
    purchase.Commit();
    InvokeLogged(coinSuccessAnalyticsAction, "Invoke Success Action Error:");
}

void UnlockTypePanel::UnLockByWatchAd() {
    DebugLine("UnLockByWatchAd : ");
    InvokeLogged(watchAdClickAnalyticsAction, "Invoke Click Action Error:");
    // A video that was watched but whose unlock failed is honoured here, without asking for
    // another one.
    if (HasPendingReward()) {
        OnRewardAdCompleted();
        return;
    }
    SDKManager* hub = SDKManager::Instance();
    if (hub && hub->IsRewardAdReady()) {
        // Remembered before the video starts, since SetUnlockData may replace successCallback
        // while it plays. Setting both fields ahead of WatchRewardAd also means that a completion
        // arriving at once finds them ready.
        rewardCallback_ = successCallback;
        rewardPaid_ = false;
        hub->WatchRewardAd(this);
    } else {
        ShowNoAdDialog();
    }
}

void UnlockTypePanel::OnRewardAdCompleted() {
    // A reward that arrives without a request of ours (none in flight)
    // pays the present callback.
    const UnlockAction callback = rewardCallback_ ? rewardCallback_ : successCallback;
    // Both fields are set before the callback runs, so a failure leaves them in place and the next
    // press tries the same unlock again.
    rewardCallback_ = callback;
    rewardPaid_ = true;
    if (!RunSuccess(callback)) return;  // kept for the next press
    // Cleared only after success; a callback left here would be run by the next unrequested reward
    // in place of the present one.
    rewardCallback_ = {};
    rewardPaid_ = false;
    InvokeLogged(watchAdSuccessAnalyticsAction, "Invoke Success Action Error:");
}

void UnlockTypePanel::UnLockByOnGift() {
    DebugLine("UnLockByOnGift : ");
}

void UnlockTypePanel::GoShop() {
    ChangeScene::StartChange("Shop", 2.0f);
}

// Runs the present callback with no payment and no analytics, for an unlock that was settled
// elsewhere.
bool UnlockTypePanel::UnlockSuccess() {
    return RunSuccess(successCallback);
}

// Runs the callback inside its own transaction and returns true only if it finished without
// throwing. The payment paths rely on this result, so a new failure case must return false before
// the Commit.
bool UnlockTypePanel::RunSuccess(const UnlockAction& callback) {
    if (showDubugLog) {
        engine::Debug::LogError(gameObject()->name() + " Unlock Type Panel Unlock Success :" +
                                GetActionInfo(callback) + " --> Time :" +
                                engine::text::ToString(engine::Time::time()));
    }
    // A missing callback counts as a failure, so the caller does not treat the payment as used.
    if (!callback) {
        engine::Debug::LogError("Success Callback is null");
        return false;
    }
    {
        engine::PrefsTransaction unlock;
        try {
            callback.call();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Unlock callback failed, nothing was unlocked: ") +
                                    e.what());
            return false;
        } catch (...) {
            engine::Debug::LogError("Unlock callback failed, nothing was unlocked");
            return false;
        }
        unlock.Commit();
    }
    // The event catches and logs a failing listener itself.
    successAdditionAction.Invoke();
    return true;
}

void UnlockTypePanel::ShowNoEnoughCoinsDialog() {
    // GoShop is passed by name and must stay in step with the method above.
    InfoWindowsCtrl::AddInfo(gameObject(), kNoCoinsText, "GoShop", false, "");
}

void UnlockTypePanel::ShowNoAdDialog() {
    InfoWindowsCtrl::AddInfo(gameObject(), kNoAdText, "", true, "");
}

// An empty type allows every way. Otherwise the way's name only has to occur somewhere in the
// type, so one key can name several ways, and a new name must not be contained in another.
bool UnlockTypePanel::UnlockTypeAvailable(std::string_view unlockType,
                                          GDEUnlockTypeDataKeys targetType) {
    if (unlockType.empty()) return true;
    return unlockType.find(ToString(targetType)) != std::string_view::npos;
}

bool UnlockTypePanel::UnlockTypeAvailable(const GDEUnlockTypeData* unlockType,
                                          GDEUnlockTypeDataKeys targetType) {
    // A null record becomes an empty type, which allows every way.
    return UnlockTypeAvailable(unlockType ? std::string_view(unlockType->Key()) : std::string_view(),
                               targetType);
}

// Needs the whole type to equal the way's name, so a key that names two ways fails for both. An
// empty type gets no special treatment here, unlike in UnlockTypeAvailable.
bool UnlockTypePanel::OnlyUnlockTypeAvailable(std::string_view unlockType,
                                              GDEUnlockTypeDataKeys targetType) {
    return unlockType == ToString(targetType);
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(const GDEUnlockTypeData* unlockType,
                                              GDEUnlockTypeDataKeys targetType) {
    return OnlyUnlockTypeAvailable(
        unlockType ? std::string_view(unlockType->Key()) : std::string_view(), targetType);
}

// An empty action is skipped, but an exception from a set one reaches the caller, unlike in
// InvokeLogged.
void UnlockTypePanel::InvokeAction(const UnlockAction& action) {
    if (action) action.call();
}

void UnlockTypePanel::InvokeAction(engine::Event<>& action) {
    action.Invoke();
}

engine::Ref<engine::Sprite> UnlockTypePanel::GetIcon(std::string_view iconPath) {
    return engine::Resources::Load<engine::Sprite>(iconPath);
}

// Builds text for the debug log: a target named Garage with the method BuyVehicleSuccess gives
// "Garage --> BuyVehicleSuccess -- ".
std::string UnlockTypePanel::GetActionInfo(const UnlockAction& action) {
    if (!action) return " null Action";
    const engine::Object* target = action.target.Get();
    std::string info = target ? target->name() : std::string(" -> null target");
    return info + " --> " + action.method + " -- ";
}

// The leading :: picks the free function of the same name; without it the call would find this
// member again and never end.
void UnlockTypePanel::ToggleOjectActive(engine::GameObject* obj, bool flag) {
    ::ToggleOjectActive(obj, flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& list,
                                        bool flag) {
    ::ToggleOjectActive(list, flag);
}

// A null list is ignored, so callers can pass an optional one unchecked.
void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* list,
                                        bool flag) {
    if (list) ToggleOjectActive(*list, flag);
}

void UnlockTypePanel::ToggleOjectActive(bool flag, std::initializer_list<engine::GameObject*> objs) {
    for (engine::GameObject* obj : objs) ToggleOjectActive(obj, flag);
}

void UnlockTypePanel::ToggleButtonInteractable(engine::Button* btn, bool flag) {
    // The button is written to only when its state really changes, and a null button is ignored,
    // so the list versions below can pass unset entries.
    if (btn && btn->interactable() != flag) btn->SetInteractable(flag);
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& list,
                                               bool flag) {
    for (const auto& btn : list) ToggleButtonInteractable(btn.Get(), flag);
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>* list,
                                               bool flag) {
    if (list) ToggleButtonInteractable(*list, flag);
}
