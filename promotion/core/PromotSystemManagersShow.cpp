// The hub's show operations: the promotion banner with its options and
// locks, the two house interstitials, the more-games window and the store
// pages of the publisher and of this game.

#include "engine/text/Format.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/platform/PromotPlatform.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotFullScreenInterstital.h"
#include "promotion/views/PromotInterstital.h"
#include "promotion/views/PromotMoregames.h"

namespace PromotSystem {

namespace {
// Null or no longer live views count as not displayed. The test reads activeSelf, so a view that
// still exists but was hidden also gives false.
template <class T>
bool Displayed(const engine::Ref<T>& view) {
    T* live = PromotItem::Live(view);
    return live && live->gameObject()->activeSelf();
}
}  // namespace

bool PromotSystemManagers::InShowingPromotMoregames() const { return Displayed(currentPromotMoregames); }

bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const {
    return Displayed(currentPromotInterstital) || Displayed(currentPromotFullScreenInterstital);
}

// True only while a banner is wanted, loaded, free of locks and still live. Without a hub instance
// the answer is false.
bool PromotSystemManagers::IsInShowingBanner() {
    PromotSystemManagers* hub = _instance.Get();
    if (!hub || !isBannerWantShowNow || !hub->IsPromotBannerReady() || hub->CheckIsLockBanner()) return false;
    return PromotItem::Live(hub->currentPromotBannerItem) != nullptr;
}

bool PromotSystemManagers::CheckIsLockBanner() {
    // Entries whose reference has gone empty are dropped before counting, so an object that
    // vanished without calling UnLockBanner can't hold the banner back for good. With two locks of
    // which one is empty, one remains and the banner stays locked.
    std::erase_if(lockBannerItems, [](const engine::Ref<engine::Object>& item) { return !item; });
    return !lockBannerItems.empty();
}

bool PromotSystemManagers::CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) {
    return a.Position == b.Position && a.Size == b.Size;
}

void PromotSystemManagers::CopyShowOptions(PromotBannerShowOptions& oldOption, const PromotBannerShowOptions& value) {
    oldOption.Position = value.Position;
    oldOption.Size = value.Size;
}

std::string PromotSystemManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return EnumName(options.Position) + "," + EnumName(options.Size);
}

// With hide set, the banner is loaded but not left on screen. HideBannerAd also clears
// isBannerWantShowNow, so a later UnLockBanner doesn't bring it up.
void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void PromotSystemManagers::ShowBannerAd(PromotBannerShowOptions options) {
    isBannerWantShowNow = true;
    PromotBanner* banner = PromotItem::Live(currentPromotBannerItem);
    // A ready banner with the same position and size is shown again and laid out anew. Any other
    // case stores the options first and loads, so repeating the request can take the short way
    // once that banner is ready.
    if (banner && IsPromotBannerReady() && CompareShowOptions(options, preBannerShowOptions)) {
        PromotItem::Display(currentPromotBannerItem);
        banner->SetToTargetLayout(options.Size, options.Position);
    } else {
        CopyShowOptions(preBannerShowOptions, options);
        PromotBanner::Load(currentPromotBannerItem, options.Size, options.Position);
    }
    // This comes last because either branch above may have put the banner on screen.
    // isBannerWantShowNow stays true, which lets UnLockBanner show the banner later.
    if (CheckIsLockBanner() || !enablePromot()) PromotItem::Hide(currentPromotBannerItem);
}

void PromotSystemManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Hide(currentPromotBannerItem);
}

void PromotSystemManagers::DestroyBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Destroy(currentPromotBannerItem);
}

// Each item holds at most one lock, however often it asks, so a single UnLockBanner call releases
// it. The banner is hidden directly rather than through HideBannerAd, which would forget that it
// is wanted.
void PromotSystemManagers::LockBanner(const engine::Object* item) {
    PromotSystemManagers* hub = _instance.Get();
    if (!hub || !item) return;
    for (const auto& lock : hub->lockBannerItems) {
        if (lock.Get() == item) return;
    }
    PromotItem::Hide(hub->currentPromotBannerItem);
    hub->lockBannerItems.emplace_back(item);
}

void PromotSystemManagers::UnLockBanner(const engine::Object* item) {
    PromotSystemManagers* hub = _instance.Get();
    if (!hub || !item) return;
    auto& locks = hub->lockBannerItems;
    auto it = std::find_if(locks.begin(), locks.end(), [&](const auto& lock) { return lock.Get() == item; });
    // An item that holds no lock changes nothing, so a stray unlock can't make the banner appear.
    if (it == locks.end()) return;
    locks.erase(it);
    // The banner returns only when the last lock is gone and the game still wants it. With locks A
    // and B, releasing A leaves it hidden and releasing B shows it.
    if (isBannerWantShowNow && !hub->CheckIsLockBanner()) hub->ShowBannerAd();
}

void PromotSystemManagers::ShowInterstitialAds() {
    // Readiness is read once, so the log line and the decision below use the same answer. When not
    // ready or not enabled, the call only logs.
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log(engine::text::Format("enablePromot{0} --> IsPromotInterstitialReady:{1}", enablePromot(), ready));
    if (ready && enablePromot()) PromotItem::Display(currentPromotInterstital);
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log(
        engine::text::Format("enablePromot{0} --> IsPromotFullScreenInterstitialReady:{1}", enablePromot(), ready));
    if (ready && enablePromot()) PromotItem::Display(currentPromotFullScreenInterstital);
}

// For the publisher page the result is what OpenMarketPage reports, with an empty address passed
// while promotFlag is null. The window branch leaves it true.
bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
    bool result = true;
    if (isPublisher)
        result = PromotPlatform::OpenMarketPage(promotFlag ? promotFlag->account_url : std::string());
    else
        PromotItem::CheckAndCreate(currentPromotMoregames, true);
    PromotDebug::Log(engine::text::Format("Open Promot MoreGames : isPublisher{0} -> result :{1}", isPublisher, result));
    return result;
}

bool PromotSystemManagers::OpenGameMarketPage() {
    return PromotPlatform::OpenMarketPage(promotFlag ? promotFlag->game_url : std::string());
}

}  // namespace PromotSystem
