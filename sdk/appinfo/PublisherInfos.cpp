/*
 * Picks the address of the maker's store page from the filled-in fields and hands it to the
 * promotion layer to open, while the social links take the shorter way through SdkLinks, which
 * deals with empty ones.
 */
#include "sdk/appinfo/PublisherInfos.h"

#include "engine/log/Debug.h"
#include "promotion/platform/PromotPlatform.h"
#include "sdk/appinfo/SdkLinks.h"
#include "sdk/hub/SdkSettings.h"

// The first filled field wins: full address, then id, then name. With id "42" the result ends in
// "/store/apps/dev?id=42"; a missing host gives an empty string and does not fall back to the
// name.
std::string PublisherInfos::GetPublisherPage() const {
    if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
    if (!AndroidPublisherID.empty()) {
        const std::string host = SdkSettings::Current().storeWebHost;
        // Without a host there is no page to build: the caller opens nothing.
        return host.empty() ? std::string() : "https://" + host + "/store/apps/dev?id=" + AndroidPublisherID;
    }
    return "market://search?q=pub:" + AndroidPublisherName;
}

void PublisherInfos::GoToPublisherPage() {
    const std::string page = GetPublisherPage();
    engine::Debug::Log("Publisher Page:" + page);
    if (page.empty()) {
        engine::Debug::LogError("The store web host is not set; the publisher page is not opened");
        return;
    }
    PromotSystem::PromotPlatform::OpenMarketPage(page);
}

void PublisherInfos::OpenFacebookWebsite() { SdkLinks::Open("The publisher's Facebook link", facebookWebsiteLink); }

void PublisherInfos::OpenTwitterWebsite() { SdkLinks::Open("The publisher's Twitter link", twitterWebsiteLink); }
