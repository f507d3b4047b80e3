#pragma once
// An unlock-all offer: a panel on a menu page that unlocks every record of
// its list at once (every vehicle, every map), shown only while one of them
// is still locked. Its own unlock panel takes the price; on success the
// offer marks each record unlocked, posts its messages and
// "PurchaseRewardEvent", so the offers of every page check their
// visibility again.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/garage/UnlockTypePanel.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "sdk/analytics/AnalyticsEvent.h"

template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    using DataList = std::vector<std::shared_ptr<T>>;

    engine::Ref<UnlockTypePanel> unlockTypePanel;
    // Posted, in order, after a successful unlock-all; the empty name is
    // heard by nobody.
    std::vector<std::string> unlockSuccessMessages{std::string()};
    // The page's records. The list is copied but its records are shared,
    // so a record the page unlocks on its own is seen by the next check.
    DataList allDatas;

    void SetDatas(const DataList& list) {
        allDatas = list;
        FreshState();
    }
    void PurchaseRewardEvent() { FreshState(); }
    void FreshState() { gameObject()->SetActive(IsInShowCondition()); }

    static bool HasLockItems(const DataList& list) {
        for (const auto& data : list)
            if (data && !data->isunlcok()) return true;
        return false;
    }

    virtual void UnlockAllSuccess() {
        const engine::Ref<engine::Component> self(this);
        for (const auto& data : allDatas)
            if (data) SetItemUnlock(*data);
        for (const std::string& message : unlockSuccessMessages) {
            if (!self) return;
            notify::NotificationCenter::DefaultCenter().PostNotification(this, message);
        }
        if (!self) return;
        FreshState();
        notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::PurchaseRewardEvent);
    }
    virtual void SetItemUnlock(T& data) { data.set_isunlcok(true); }
    virtual bool IsInShowCondition() { return HasLockItems(allDatas); }

    void Start() override {
        if (UnlockTypePanel* panel = unlockTypePanel.Get()) {
            panel->UpdatePriceTexts();
            panel->SetUnlockAnalyticsAction(analyticsKeyWord);
            const engine::Ref<engine::Component> self(this);
            panel->SetUnlockSuccessCallback(UnlockAction(
                [self] {
                    if (auto* offer = dynamic_cast<UnlockAllItems_Base*>(self.Get())) offer->UnlockAllSuccess();
                },
                this, "UnlockAllSuccess"));
        }
        notify::NotificationCenter::DefaultCenter().AddObserver(this, notify::names::PurchaseRewardEvent);
    }
};

// The offers that sell a limited group of goods; they unlock as the base does.
template <class T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {
public:
    void SetItemUnlock(T& data) override { data.set_isunlcok(true); }
};
