/*
 * Ties three groups of drop-downs to the options of one banner component. At start each group is
 * initialised from the banner's current value and subscribed to its handler. A change then writes
 * the picked value into the banner, re-initialises the whole group from it and loads the banner
 * again. The settings live in the banner component alone, and without one the methods here do
 * nothing to the panel.
 */
#include "sdk/demo/SDKBannarTest.h"

#include <exception>

#include "engine/log/Debug.h"
#include "sdk/hub/SDKManager.h"
#include "ui/dialogs/MessageBox.h"

// Keeps the order and length of the list, so a reference that resolves to nothing leaves a null
// entry rather than being dropped.
std::vector<DropDownItem*> SDKBannarTest::Items(
    const std::vector<engine::Ref<DropDownItem>>& list) {
    std::vector<DropDownItem*> items;
    items.reserve(list.size());
    for (const auto& ref : list) items.push_back(ref.Get());
    return items;
}

void SDKBannarTest::InitFoldItems() {
    SDKBannerAdComponent* banner = admobBannerLoader.Get();
    if (!banner) return;
    DropDownItem::Init(banner->ShowOption.Size, Items(bannerSizeTypeItemList));
    DropDownItem::Init(banner->ShowOption.Position, Items(positionTypeItemList));
    DropDownItem::Init(banner->promotBannerOption, Items(bannerPromotOptionTypeItemList));
    engine::Ref<SDKBannarTest> self(this);
    // The outer lambda may borrow self because it runs only inside this method; the listener
    // outlives the call and so copies it, then resolves the panel anew on every event.
    const auto listen = [&self](const std::vector<engine::Ref<DropDownItem>>& list,
                                void (SDKBannarTest::*handler)(DropDownItem*)) {
        for (const auto& ref : list)
            if (DropDownItem* drop = ref.Get())
                drop->ValueChangeEvent.AddListener([self, handler](DropDownItem* item) {
                    if (SDKBannarTest* me = self.Get()) (me->*handler)(item);
                });
    };
    listen(bannerSizeTypeItemList, &SDKBannarTest::ChangeAdmobBannerSizeType);
    listen(positionTypeItemList, &SDKBannarTest::ChangeLayoutPosition);
    listen(bannerPromotOptionTypeItemList, &SDKBannarTest::ChangeAdmobBannerPromotOptionType);
}

void SDKBannarTest::ChangeAdmobBannerSizeType(DropDownItem* item) {
    SDKBannerAdComponent* banner = admobBannerLoader.Get();
    if (!banner || !item) return;
    // A value that cannot be read skips the refresh of the group, yet the banner is still loaded
    // below.
    if (item->TryGetEnumValue(banner->ShowOption.Size))
        DropDownItem::Init(banner->ShowOption.Size, Items(bannerSizeTypeItemList));
    banner->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* item) {
    SDKBannerAdComponent* banner = admobBannerLoader.Get();
    if (!banner || !item) return;
    if (item->TryGetEnumValue(banner->ShowOption.Position))
        DropDownItem::Init(banner->ShowOption.Position, Items(positionTypeItemList));
    banner->LoadBannerAd();
}

void SDKBannarTest::ChangeAdmobBannerPromotOptionType(DropDownItem* item) {
    SDKBannerAdComponent* banner = admobBannerLoader.Get();
    if (!banner || !item) return;
    try {
        // The banner is closed while the old option is still set; the load after the change then
        // starts afresh.
        banner->CloseBanner();
        if (item->TryGetEnumValue(banner->promotBannerOption))
            DropDownItem::Init(banner->promotBannerOption, Items(bannerPromotOptionTypeItemList));
        banner->LoadBannerAd();
        SDKManager* hub = SDKManager::Instance();
        // Asked after the load, so the group is redrawn from whatever the option holds by then.
        // Without a hub no tip appears.
        if (hub && !hub->CheckIfEnableCashAd_Banner()) {
            DropDownItem::Init(banner->promotBannerOption, Items(bannerPromotOptionTypeItemList));
            MessageBox::ShowTip(kCashBannerOffTip, "OK", [] {
                if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
            });
        }
    } catch (const std::exception& e) {
        // A throw skips the remaining steps, so a failure in the load can leave the banner closed.
        engine::Debug::LogError(e.what());
    }
}

void SDKBannarTest::CloseBannerAd() {
    if (SDKBannerAdComponent* banner = admobBannerLoader.Get()) banner->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (SDKBannerAdComponent* banner = admobBannerLoader.Get()) banner->LoadBannerAd();
}
