#pragma once
// The unlock panel of the garage and map screens: shows the controls of the
// unlock kinds a record's unlock type names, takes the coin price or asks
// the SDK hub for a rewarded video, and calls its owner back once the
// unlock is earned. Coins are taken in one preference transaction with the
// owner's unlock, so a failing callback gives them back; a reward goes to
// the callback of the request that earned it. Its static toggles switch
// objects and buttons only when their present state differs.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/GDEUnlockTypeData.h"
#include "game/data/GDEUnlockTypeDataKeys.h"
#include "sdk/hub/SDKComponent.h"

// A callback without arguments, with the names the debug lines show it by.
struct UnlockAction {
    std::function<void()> call;
    engine::Ref<engine::Object> target;
    std::string method;

    UnlockAction() = default;
    UnlockAction(std::function<void()> fn, const engine::Object* owner = nullptr,
                 std::string name = {})
        : call(std::move(fn)), target(owner), method(std::move(name)) {}
    explicit operator bool() const { return static_cast<bool>(call); }
};

class UnlockTypePanel : public SDKComponent {
public:
    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int32_t coin = 0;
    engine::Event<> successAdditionAction;
    UnlockAction successCallback;
    engine::Ref<engine::GameObject> unlockTypesRoot;
    engine::Ref<engine::GameObject> unlockTypeMaskRoot;
    engine::Ref<engine::Text> coinPriceText;
    engine::Ref<engine::GameObject> coinUnlockRoot;
    engine::Ref<engine::GameObject> coinUnlockMaskRoot;
    UnlockAction coinClickAnalyticsAction;
    UnlockAction coinSuccessAnalyticsAction;
    engine::Ref<engine::GameObject> watchUnlockRoot;
    engine::Ref<engine::GameObject> watchUnlockMaskRoot;
    UnlockAction watchAdClickAnalyticsAction;
    UnlockAction watchAdSuccessAnalyticsAction;
    engine::Ref<engine::GameObject> giftUnlockRoot;
    engine::Ref<engine::GameObject> giftUnlockMaskRoot;

    static constexpr const char* kNoCoinsText = "Not enough cash!\nDo you want to buy some?";
    static constexpr const char* kNoAdText = "Please check your internet connection";

    // `availableFlag`: the thing is still locked.
    void SetUnlockData(std::string_view unlockType, bool availableFlag, int32_t price,
                       UnlockAction unlockSuccessCallback);
    // For records with `unlockType`, `isunlcok` and `money`.
    template <class T>
    void SetUnlockData(const T& data, UnlockAction unlockSuccessCallback) {
        const auto& type = data.unlockType();
        SetUnlockData(type ? std::string_view(type->Key()) : std::string_view(), !data.isunlcok(),
                      data.money(), std::move(unlockSuccessCallback));
    }
    void SetUnlockType(std::string_view unlockType, bool availableFlag);
    void SetUnlockSuccessCallback(UnlockAction unlockSuccessCallback);
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void SetUnlockAnalyticsAction(UnlockAction coinClickAction, UnlockAction coinSuccessAction,
                                  UnlockAction watchClickAdAction,
                                  UnlockAction watchSuccessAdAction);
    void UpdateCoinPriceText();
    void UpdatePriceTexts();

    void UnLockByCashBuy();
    void UnLockByWatchAd();
    void UnLockByOnGift();
    void OnRewardAdCompleted() override;
    void GoShop();
    // Runs the success callback; false when it is missing or failed.
    bool UnlockSuccess();
    void ShowNoEnoughCoinsDialog();
    void ShowNoAdDialog();

    // A reward that paid out but whose callback failed waits here; the
    // next video press hands it on instead of asking for another video.
    bool HasPendingReward() const { return static_cast<bool>(rewardCallback_) && rewardPaid_; }

    static bool UnlockTypeAvailable(std::string_view unlockType, GDEUnlockTypeDataKeys targetType);
    static bool UnlockTypeAvailable(const GDEUnlockTypeData* unlockType,
                                    GDEUnlockTypeDataKeys targetType);
    static bool OnlyUnlockTypeAvailable(std::string_view unlockType,
                                        GDEUnlockTypeDataKeys targetType);
    static bool OnlyUnlockTypeAvailable(const GDEUnlockTypeData* unlockType,
                                        GDEUnlockTypeDataKeys targetType);
    template <class U>
    static bool CoinUnlockAvailable(const U& unlockType) {
        return UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Coin);
    }
    template <class U>
    static bool WatchUnlockAvailable(const U& unlockType) {
        return UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::WatchAd);
    }
    template <class U>
    static bool GiftUnlockAvailable(const U& unlockType) {
        return UnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Gift);
    }
    template <class U>
    static bool OnlyCoinUnlockAvailable(const U& unlockType) {
        return OnlyUnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Coin);
    }
    template <class U>
    static bool OnlyWatchUnlockAvailable(const U& unlockType) {
        return OnlyUnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::WatchAd);
    }
    template <class U>
    static bool OnlyGiftUnlockAvailable(const U& unlockType) {
        return OnlyUnlockTypeAvailable(unlockType, GDEUnlockTypeDataKeys::Gift);
    }

    static void InvokeAction(const UnlockAction& action);
    static void InvokeAction(engine::Event<>& action);
    static engine::Ref<engine::Sprite> GetIcon(std::string_view iconPath);
    static std::string GetActionInfo(const UnlockAction& action);

    template <class T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList,
                        const std::vector<T>& items, bool flag) {
        auto& target = flag ? showList : hideList;
        target.insert(target.end(), items.begin(), items.end());
    }
    template <class T>
    static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (*it == item) {
                    list.erase(it);
                    break;
                }
            }
        }
    }

    // Compares the object's own switch (activeSelf), not its state in the
    // hierarchy: an object switched on under a switched-off parent counts
    // as on.
    static void ToggleOjectActive(engine::GameObject* obj, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* list, bool flag);
    static void ToggleOjectActive(bool flag, std::initializer_list<engine::GameObject*> objs);

    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(T* obj, bool flag) {
        if (obj) ToggleOjectActive(obj->gameObject(), flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(const engine::Ref<T>& obj, bool flag) {
        ToggleOjectActive(obj.Get(), flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(const std::vector<engine::Ref<T>>& list, bool flag) {
        for (const auto& c : list) ToggleOjectActive(c.Get(), flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(const std::vector<engine::Ref<T>>* list, bool flag) {
        if (list) ToggleOjectActive(*list, flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(bool flag, std::initializer_list<T*> objs) {
        for (T* c : objs) ToggleOjectActive(c, flag);
    }

    static void ToggleButtonInteractable(engine::Button* btn, bool flag);
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& list, bool flag);
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>* list, bool flag);

private:
    void DebugLine(const char* what) const;
    // Runs `callback` inside one preference transaction with whatever the
    // caller stored just before; false (all of it undone) when it is
    // missing or throws.
    bool RunSuccess(const UnlockAction& callback);

    // The callback the outstanding video was asked for, kept apart from
    // `successCallback`, which the owner replaces on every refresh.
    UnlockAction rewardCallback_;
    bool rewardPaid_ = false;
};
