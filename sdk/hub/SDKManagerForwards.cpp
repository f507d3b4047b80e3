// The hub's forwards to the more-games pages, the publisher page and the
// game's store page.

#include "engine/log/Debug.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SDKManager.h"

using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;

// The publisher page wins when the flag is set, and is also the fallback while the promotion
// manager is absent or its game list has not loaded. The dialog type matters only once a list is
// there to show.
void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
    // An empty key logs nothing; the key "home" logs "home tap times {0}", with the placeholder
    // left unfilled here.
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    if (publisherPageFlag || !promot || !promot->hasLoadPromotGameList())
        GoToPublisherPage();
    else
        OpenGameList(dialogType);
}

void SDKManager::OpenGameList(MoreGameDialogType moreGameDialogType) {
    engine::Debug::Log("OpenGameList");
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    if (!promot || !promot->enablePromot()) return;
    if (moreGameDialogType == MoreGameDialogType::SplashMoreGameList) {
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        if (!list) return;
        // The callback may run after the hub is gone, so it holds a Ref and checks it instead of
        // capturing this.
        const engine::Ref<SDKManager> self(this);
        list->ShowAndCheck(
            nullptr,
            [self] {
                if (SDKManager* hub = self.Get()) hub->GoToPublisherPage();
            },
            false, false, false);
        return;
    }
    promot->OpenPromotMoreGames(false);
}

void SDKManager::GoToPublisherPage() {
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    // The null test on promotFlag must come before account_url is read. If any condition fails,
    // the local publisherInfos opens the page instead.
    if (!promot || !promot->enablePromot() || !promot->promotFlag || promot->promotFlag->account_url.empty()) {
        if (PublisherInfos* info = publisherInfos.Get()) info->GoToPublisherPage();
        return;
    }
    // The server's link goes through the store-link opener and the engine's
    // allow-list like every other.
    promot->OpenPromotMoreGames(true);
}

// The splash list answers for its own readiness; the other types depend on the manager's loaded
// list.
bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    if (dialogType == MoreGameDialogType::SplashMoreGameList) {
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        return list && list->readyToShow();
    }
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    return promot && promot->hasLoadPromotGameList();
}

void SDKManager::ShowGameRatePage() {
    PromotSystemManagers* promot = PromotSystemManagers::Instance();
    if (!promot || !promot->promotFlag || promot->promotFlag->game_url.empty()) {
        if (AppInfos* info = appInfos.Get()) info->ShowGameRatePage();
        return;
    }
    // This path bypasses AppInfos::ShowGameRatePage, so the flag is set here. RatemeLevelHandler
    // reads it at its next CheckLevelTrigger.
    if (AppInfos* info = appInfos.Get()) info->SetIsRatemeDisabled(true);
    promot->OpenGameMarketPage();
}
