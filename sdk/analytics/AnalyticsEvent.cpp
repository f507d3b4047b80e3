/*
 * Turns words and patterns into event names and passes them to the analytics client. The word
 * builders and the counted events end in LogEventName, which calls LogEventHit. There the name is
 * cleaned, and the event then goes to LogToFirebase at once or, early in the run, to the
 * FirebaseSington bootstrap. The bootstrap calls LogToFirebase itself when the event is due, so a
 * held name is neither cleaned nor held a second time. Running counts live in PlayerPrefs and go
 * up when an event is logged, not when it is sent.
 */
#include "sdk/analytics/AnalyticsEvent.h"

#include "analytics/AnalyticsClient.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "sdk/analytics/FirebaseSington.h"

namespace {

std::string Seconds() { return engine::text::ToString(engine::Time::unscaledTime()); }

}  // namespace

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName,
                                 int64_t parameterValue) {
    // Trimming comes first so that outer blanks do not turn into underscores: " Free Coins "
    // becomes "Free_Coins". A name of blanks alone ends up empty and is refused here, which also
    // keeps name.front() below valid.
    std::string name = engine::text::Replace(engine::text::Trim(eventName), " ", "_");
    if (name.empty()) {
        engine::Debug::LogError("Error Empty Event Name. " + Seconds());
        return;
    }
    // Just the ASCII letters pass, so a leading digit, underscore or non-ASCII byte brings in the
    // prefix: "2 Stars" is "2_Stars" by now and goes out as "Event_2_Stars".
    if (std::string_view(eventStartLetters).find(name.front()) == std::string_view::npos) {
        engine::Debug::LogError("Event Name Start with letter, change from " + name + " to " +
                                eventStartHeader + name + " --> " + Seconds());
        name = eventStartHeader + name;
    }
    if (engine::Time::unscaledTime() < kStartupHoldSeconds) {
        // Asking for the bootstrap also makes it when there is none, so an early event is enough
        // to bring it up. If it cannot be made, the event is dropped.
        FirebaseSington* bootstrap = FirebaseSington::Sington();
        const float now = engine::Time::unscaledTime();
        // The wait reaches one second past the hold. At 4 s it is 10 - 4 + 1 = 7 s, which makes
        // the event due at 11 s; apart from float rounding, every early event gets that same due
        // time.
        const float delay = kStartupHoldSeconds - now + 1.0f;
        engine::Debug::LogError(" delay " + engine::text::ToString(delay) +
                                "s action bacause too early whill cause crash" + Seconds());
        // The bootstrap holds the event: it outlives scene loads, and no
        // tween clear reaches it.
        if (bootstrap) bootstrap->HoldBack(now + delay, std::move(name), parameterName, parameterValue);
        return;
    }
    LogToFirebase(name, parameterName, parameterValue);
}

// Expects a name that LogEventHit has already cleaned, since nothing is checked here. The
// bootstrap must exist, or be made by this lookup, because it is what has the client check its
// dependencies. An empty parameterName means an event without a parameter, and parameterValue is
// then ignored.
void AnalyticsEvent::LogToFirebase(const std::string& eventName, const std::string& parameterName,
                                   int64_t parameterValue) {
    if (!FirebaseSington::Sington()) {
        engine::Debug::LogError("Null FirebaseSington");
        return;
    }
    analytics::AnalyticsClient* client = analytics::AnalyticsClient::Current();
    if (!client) return;
    if (parameterName.empty())
        client->LogEvent(eventName);
    else
        client->LogEvent(eventName, parameterName, parameterValue);
}

void AnalyticsEvent::LogEventName(const std::string& eventCategory) { LogEventHit(eventCategory, "", 0); }

void AnalyticsEvent::LogEventName(const std::vector<std::string>& words) {
    LogEventHit(InfoBuilder(words), "", 0);
}

// Joins the words with single blanks and skips empty ones, so callers may pass an empty keyword:
// {"Unlock", "", "Show"} gives "Unlock Show". An empty last word leaves a blank at the end, as in
// "Gold " from {"Gold", ""}, which LogEventHit trims away.
std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string>& words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        out += words[i];
        if (i + 1 < words.size()) out += ' ';
    }
    return out;
}

// The count is kept under the text as passed in, before {0} is filled; keyed by the finished name,
// each number would start a count of its own. On the third call "Level {0} Win" logs "Level 3
// Win", while "Add Oil" without a placeholder logs "Add Oil 3".
void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    const int count = AddAndGetCountValue(eventName);
    if (eventName.find("{0}") != std::string::npos)
        LogEventName(engine::text::Replace(eventName, "{0}", std::to_string(count)));
    else
        LogEventName(eventName + " " + std::to_string(count));
}

// The joined text is both the event pattern and the count's key, so "Gold" with "Clicked" counts
// under "Gold_Clicked", apart from "Gold" with "Show".
void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}

// A key not stored yet reads as 0, so the first call returns 1. The key shares PlayerPrefs with
// other settings and must not match one of theirs.
int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    const int value = engine::PlayerPrefs::GetInt(countPrefsKey, 0) + 1;
    engine::PlayerPrefs::SetInt(countPrefsKey, value);
    return value;
}

std::string AnalyticsEvent::GetFullAnalyticsKeyName(const std::string& menuAnalyticsName,
                                                    const std::string& itemAnalyticsKey) {
    return menuAnalyticsName + " " + itemAnalyticsKey;
}

// The std::string parameter among the words makes the braces select the vector overload of
// LogEventName; two plain char pointers could also be read as an iterator pair for one string.
void AnalyticsEvent::LogItemShowEvent(const std::string& t) { LogEventName({t, _show}); }
void AnalyticsEvent::LogItemShowEvent(const std::string& t, const std::string& k) { LogEventName({t, k, _show}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& t) { LogEventName({t, _showMenu}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& t, const std::string& k) {
    LogEventName({t, k, _showMenu});
}
void AnalyticsEvent::LogItemClickEvent(const std::string& t) { LogEventName({t, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& t, const std::string& k) { LogEventName({t, k, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& t, const std::string& k, const std::string& b) {
    LogEventName({t, k, b, _clicked});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& t) { LogEventName({t, _success}); }
void AnalyticsEvent::LogItemSuccessEvent(const std::string& t, const std::string& k) {
    LogEventName({t, k, _success});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& t, const std::string& k, const std::string& b) {
    LogEventName({t, k, b, _success});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& t) { LogEventName({_unlock, t, _showMenu}); }
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& t, const std::string& k) {
    LogEventName({_unlock, t, k, _showMenu});
}
// With two arguments the second is the unlock type; the three-argument overload puts the keyword
// in that place and the unlock type last.
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& t, const std::string& u) {
    LogEventName({_unlock, t, u, _clicked});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& t, const std::string& k, const std::string& u) {
    LogEventName({_unlock, t, k, u, _clicked});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& t, const std::string& u) {
    LogEventName({_unlock, t, u, _success});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& t, const std::string& k, const std::string& u) {
    LogEventName({_unlock, t, k, u, _success});
}
// Uses the three-argument overload: "Race" and "ByCoins" give "Unlock GameMode Race ByCoins
// Clicked", sent with underscores for the blanks.
void AnalyticsEvent::LogUnlockGameModeClick(const std::string& k, const std::string& u) {
    LogUnlockItemClickEvent(_gameMode, k, u);
}
void AnalyticsEvent::LogUnlockGameModeSuccess(const std::string& k, const std::string& u) {
    LogUnlockItemSuccessEvent(_gameMode, k, u);
}
void AnalyticsEvent::LogUnlockGameModeShowMenu(const std::string& k, const std::string& u) {
    LogItemShowMenuEvent(std::string(_gameMode) + k, u);
}

void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& analyticsEvent) {
    if (analyticsEvent && send) analyticsEvent();
}

// A null item logs nothing, so callers can pass an optional component without a test of their own.
void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
    if (item && analyticsEvent && item->sendAnalyticsEvnet) analyticsEvent();
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

void AnalyticsEvent::LogSampleAnalytics() {
    for (const analytics::StandardName& name : analytics::kStandardNames)
        engine::Debug::LogError(std::string(name.label) + "\xEF\xBC\x9A" + name.value);
}
