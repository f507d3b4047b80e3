#pragma once
// The game's own store page and the stored flag that stops the rating
// prompt for good. A settings component on the hub's template; the hub
// opens the rate page through it when the promotion server names none.

#include <string>

#include "engine/routine/MonoBehaviour.h"

class AppInfos : public engine::MonoBehaviour {
public:
    // Empty: built from the application identifier.
    std::string appMarkDetailUrl;
    std::string AndroidBundleID;
    std::string iOSAppID;
    std::string ratemePrefsKey = "ratemeDisabled";

    bool IsRatemeDisabled() const;
    void SetIsRatemeDisabled(bool value);

    std::string GetGameMarketUrl();
    // Never asks for a rating again, then opens the store page.
    void ShowGameRatePage();
    void ResetRateme();

    static std::string GetBundleIdentifier();
    static std::string GetCurrentSceneName();
};
