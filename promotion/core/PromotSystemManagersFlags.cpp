// The manager's answers about the server's switches, and the full start
// with the device's zone and language.

#include <algorithm>

#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/PromotServerSettings.h"
#include "promotion/views/PromotOfferWallList.h"
#include "engine/text/Format.h"

namespace PromotSystem {
namespace {

// Answers which ads and promotion features are allowed, and starts the manager once country and
// language are stored without spaces. The answers combine the server's switches in promotFlag with
// local state such as the configured address and the promoted list. While promotFlag is missing,
// the cash ad checks say yes, whereas the promotion features depend on enablePromot.
std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

void PromotSystemManagers::set_country(const std::string& value) { _country = WithoutSpaces(value); }
void PromotSystemManagers::set_lang(const std::string& value) { _lang = WithoutSpaces(value); }

// Country, language and their mark are set before Init(true), so whatever it starts already finds
// them. Empty arguments become unknownCountryOrLang. A missing server is only logged here and does
// not stop the start.
void PromotSystemManagers::Init(const std::string& locationZone, const std::string& deviceLanguage) {
    PromotDebug::Log(std::string(kTypeName) +
                     engine::text::Format(".Init. locationZone:({0}), deviceLanguage:({1}), hasSetCountryAndLang:({2})",
                                          locationZone, deviceLanguage, hasSetCountryAndLang));
    hasSetCountryAndLang = true;
    set_country(locationZone.empty() ? unknownCountryOrLang : locationZone);
    set_lang(deviceLanguage.empty() ? unknownCountryOrLang : deviceLanguage);
    if (!serverConfigured())
        PromotDebug::PrintMessage("no promotion server is configured; promotion is off for this run");
    Init(true);
}

bool PromotSystemManagers::serverConfigured() {
    const PromotServerSettings* settings = PromotServerSettings::Current();
    return settings && !settings->address.empty();
}

// Without switches from the server the answer is yes, so cash ads do not depend on the promotion
// server being reached.
bool PromotSystemManagers::enableCashAd_Banner() const {
    return !promotFlag || JsonCustom::StringForceToBool(promotFlag->enable_cash_ad_banner, true);
}
bool PromotSystemManagers::enableCashAd_Interstitial() const {
    return !promotFlag || JsonCustom::StringForceToBool(promotFlag->enable_cash_ad_interstitial, true);
}
bool PromotSystemManagers::enableCashAd_RewardVideo() const {
    return !promotFlag || JsonCustom::StringForceToBool(promotFlag->enable_cash_ad_rewardedvideo, true);
}
// enablePromot() must come first: promotFlag is dereferenced right after it without a test of its
// own.
bool PromotSystemManagers::enableMoreGameInsterstitial() const {
    return enablePromot() && JsonCustom::StringForceToBool(promotFlag->enable_moregame_interstitial, true);
}

bool PromotSystemManagers::enableOfferWall() const {
    return enablePromot() && JsonCustom::StringForceToBool(promotFlag->enable_offerwall, true);
}

// With _cullEmptyOfferWallReward off, any promoted game is enough; with it on, at least one game
// must pass the wall's own check. If neither applies, even with the wall switched off, a reward
// still to be claimed can keep the button.
bool PromotSystemManagers::CheckAllowOfferWallButton() {
    if (enableOfferWall() && !promotGames.empty()) {
        if (!_cullEmptyOfferWallReward) return true;
        for (const auto& game : promotGames) {
            if (game && PromotOfferWallList::CheckAllowOfferWall(*game)) return true;
        }
    }
    return PromotOfferWallList::CheckNeedClaimReward(true);
}

bool PromotSystemManagers::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
    // Without a server the splash screen position is refused before promotFlag is looked at; other
    // positions stay allowed while promotFlag is null.
    if (!serverConfigured() && adPosition == InterstitialAdPosition::SplashScreen) return false;
    return !promotFlag || promotFlag->CheckAllowInterstitialAd(adPosition);
}

}  // namespace PromotSystem
