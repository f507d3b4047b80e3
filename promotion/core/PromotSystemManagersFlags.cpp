// The manager's answers about the server's switches, and the full start
// with the device's zone and language.

#include <algorithm>

#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/PromotServerSettings.h"

namespace PromotSystem {
namespace {

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

void PromotSystemManagers::set_country(const std::string& value) { _country = WithoutSpaces(value); }
void PromotSystemManagers::set_lang(const std::string& value) { _lang = WithoutSpaces(value); }

void PromotSystemManagers::Init(const std::string& locationZone, const std::string& deviceLanguage) {
    set_country(locationZone.empty() ? unknownCountryOrLang : locationZone);
    set_lang(deviceLanguage.empty() ? unknownCountryOrLang : deviceLanguage);
    hasSetCountryAndLang = true;
    if (!serverConfigured())
        PromotDebug::PrintMessage("no promotion server is configured; promotion is off for this run");
    Init(true);
}

bool PromotSystemManagers::serverConfigured() {
    const PromotServerSettings* settings = PromotServerSettings::Current();
    return settings && !settings->address.empty();
}

bool PromotSystemManagers::enableCashAd_Banner() const {
    return !promotFlag || JsonCustom::StringForceToBool(promotFlag->enable_cash_ad_banner, true);
}
bool PromotSystemManagers::enableCashAd_Interstitial() const {
    return !promotFlag || JsonCustom::StringForceToBool(promotFlag->enable_cash_ad_interstitial, true);
}
bool PromotSystemManagers::enableCashAd_RewardVideo() const {
    return !promotFlag || JsonCustom::StringForceToBool(promotFlag->enable_cash_ad_rewardedvideo, true);
}
bool PromotSystemManagers::enableMoreGameInsterstitial() const {
    return enablePromot() && JsonCustom::StringForceToBool(promotFlag->enable_moregame_interstitial, true);
}

bool PromotSystemManagers::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
    if (!serverConfigured() && adPosition == InterstitialAdPosition::SplashScreen) return false;
    return !promotFlag || promotFlag->CheckAllowInterstitialAd(adPosition);
}

}  // namespace PromotSystem
