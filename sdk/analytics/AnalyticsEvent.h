/*
 * Declares static logging calls that work without any component, beside a small instance part for
 * components that log for themselves. The static calls form layers: word builders and counted
 * events feed LogEventName, that feeds LogEventHit, and LogToFirebase is the last step before the
 * client. The sendAnalyticsEvnet flag is looked at by LogAnalyticsEvent and the item form of
 * CheckLogEvent; a direct call to a static method goes out whatever the flag says.
 */
#pragma once
// Every analytics event of the system goes through here: names built from
// words and cleaned (trimmed, blanks to "_", a letter first), events held
// back during the first ten seconds of the run, running counts kept in the
// preference store under their raw pattern, and the component base of
// components that log their own events (a key word and an on/off flag).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

// Static and instance members share one class, so a derived component can call the word builders
// unqualified. The state of an instance is its key word and its flag; the counts and the held
// events live elsewhere.
class AnalyticsEvent : public engine::MonoBehaviour {
public:
    AnalyticsEvent() : analyticsKeyWord(""), sendAnalyticsEvnet(true) {}

    // Free for the component to use in its event names; the logging methods of this class do not
    // add it by themselves.
    std::string analyticsKeyWord;
    // On by default, so a component logs unless it is switched off. It is also registered by this
    // exact spelling as a field.
    bool sendAnalyticsEvnet;

    // Starts with a letter itself, so a name given this prefix meets the rule that called for it.
    static constexpr const char* eventStartHeader = "Event_";
    // Searched for the first character of a name only; later characters are not tested.
    static constexpr const char* eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Seconds of unscaled time after start before events go out at once.
    static constexpr float kStartupHoldSeconds = 10.0f;

    // The word constants are the building blocks of event names. They may contain blanks, since
    // cleaning replaces them: "Free Coins" is sent as "Free_Coins". Changing a word changes the
    // names of the events built from it, and a count kept under a text that contains it starts
    // again from 1.
    static constexpr const char* _unlock = "Unlock";
    static constexpr const char* _upgrade = "Upgrade";
    static constexpr const char* _vehicle = "Vehicle";
    static constexpr const char* _map = "Map";
    static constexpr const char* _paint = "Paint";
    static constexpr const char* _wheel = "Wheel";
    static constexpr const char* _gameMode = "GameMode";
    static constexpr const char* _unlockVehicle = "UnlockVehicle";
    // The value says "UnlockMap", in line with the "Map" word above, although the constant is
    // called a scene.
    static constexpr const char* _unlockScene = "UnlockMap";
    static constexpr const char* _unlockPaint = "UnlockPaint";
    static constexpr const char* _unlockWheel = "UnlockWheel";
    static constexpr const char* _unlockGameMode = "UnlockGameMode";
    static constexpr const char* _upgradeVehicle = "UpgradeVehicle";
    static constexpr const char* _freeCoin = "Free Coins";
    static constexpr const char* _addOil = "Add Oil";
    static constexpr const char* _flyGift = "Fly Gift";
    static constexpr const char* _coins = "Coins";
    static constexpr const char* _watchAd = "Watch Ad";
    static constexpr const char* _gold = "Gold";
    static constexpr const char* _by = "By";
    static constexpr const char* _byCoins = "ByCoins";
    static constexpr const char* _byWatchAd = "ByWatch Ad";
    static constexpr const char* _byGold = "ByGold";
    static constexpr const char* _show = "Show";
    static constexpr const char* _showMenu = "Show Menu";
    static constexpr const char* _showButton = "Show Button";
    static constexpr const char* _inGamePlay = "InGamePlay";
    static constexpr const char* _houseAdBaner = "HouseAdBanner";
    static constexpr const char* _houseAdNewsPanel = "HouseAdNewsPanel";
    static constexpr const char* _houseAdInterstitial = "HouseAdInterstitial";
    static constexpr const char* _clicked = "Clicked";
    static constexpr const char* _success = "Success";

    // --- core ---
    static void LogEventHit(const std::string& eventName, const std::string& parameterName,
                            int64_t parameterValue);
    // Skips both the cleaning and the start-up hold. It is public because the bootstrap sends its
    // due events through it; other callers should use LogEventHit or LogEventName.
    static void LogToFirebase(const std::string& eventName, const std::string& parameterName,
                              int64_t parameterValue);
    static void LogEventName(const std::string& eventCategory);
    // Takes the words in the order they are to appear; empty ones are left out.
    static void LogEventName(const std::vector<std::string>& words);
    static std::string InfoBuilder(const std::vector<std::string>& words);

    // --- counted events ---
    static void LogEventCount(const std::string& eventName);
    // An empty itemKey logs nothing and leaves the counts alone.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    // Writes the raised count back before returning it, so each call uses up a number even if the
    // caller then logs nothing.
    static int AddAndGetCountValue(const std::string& countPrefsKey);
    // Joins the two parts with one blank and, unlike InfoBuilder, does not skip an empty part.
    static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName,
                                               const std::string& itemAnalyticsKey);

    // --- word builders ---
    static void LogItemShowEvent(const std::string& itemType);
    // In the item events the item type comes first, then the keyword and button type if given, and
    // the action word last: "Vehicle" and "Truck" give "Vehicle Truck Show".
    static void LogItemShowEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemShowMenuEvent(const std::string& itemType);
    static void LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword,
                                  const std::string& buttonType);
    static void LogItemSuccessEvent(const std::string& itemType);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                    const std::string& buttonType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    // The unlock item events put "Unlock" in front and the action word last: "Map", "Desert" and
    // "ByGold" give "Unlock Map Desert ByGold Clicked" in the three-argument form.
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                        const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                          const std::string& unlockType);
    static void LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType);

    // --- conditional helpers ---
    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    // Both forms take the event as a callback, so its name is built, and a count in it raised,
    // only when it is really to be logged. An empty callback is ignored.
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent);
    void LogAnalyticsEvent(const std::string& eventCategory);

    // --- diagnostics ---
    // One error line per standard name of the analytics client: its label,
    // a full-width colon and its value.
    void LogSampleAnalytics();
};
