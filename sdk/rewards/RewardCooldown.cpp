/*
 * Keeps the count of paid videos and the end of the wait in the player preferences, so both
 * outlast the button that wrote them. CountReward writes the end through WriteEnd, and ReadEnd
 * checks it against the same Clock when it is read back.
 */
#include "sdk/rewards/RewardCooldown.h"

#include <cmath>

#include "engine/device/DateTime.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Parse.h"
#include "sdk/hub/SDKManager.h"

namespace RewardCooldown {

bool VideoReady() {
    const SDKManager* hub = SDKManager::Instance();
    return hub && hub->IsRewardAdReady();
}

double Clock() {
    return static_cast<double>(engine::DateTime::UtcNow().unixMilliseconds) / 1000.0;
}

double ReadEnd(const std::string& keyWord, float waitTime) {
    const std::string key = keyWord + kLastReTime;
    const double now = Clock();
    double end = 0;
    // Text can parse and still give NaN, which would slip through the comparison below and never
    // count as reached, so the value must also be finite.
    if (!engine::PlayerPrefs::HasKey(key) ||
        !engine::text::TryParseDouble(engine::PlayerPrefs::GetString(key), end) ||
        !std::isfinite(end)) {
        engine::Debug::LogWarning(key + " is missing or unreadable: the wait ends now");
        return now;
    }
    if (end > now + waitTime) return now + waitTime;
    return end;
}

void WriteEnd(const std::string& keyWord, double end) {
    engine::PlayerPrefs::SetString(keyWord + kLastReTime, engine::text::ToString(end));
}

bool CountReward(const std::string& keyWord, int watchTimes, float waitTime) {
    WriteEnd(keyWord, Clock() + waitTime);
    const std::string timesKey = keyWord + kCanWatchTimes;
    // With watchTimes 3 the stored count goes 1, 2 and returns false; the third video makes it 3,
    // which clears the can-watch flag, resets the count to 0 and returns true.
    engine::PlayerPrefs::SetInt(timesKey, engine::PlayerPrefs::GetInt(timesKey, 0) + 1);
    if (engine::PlayerPrefs::GetInt(timesKey, 0) < watchTimes) return false;
    engine::PlayerPrefs::SetInt(keyWord + kCanWatch, 0);
    engine::PlayerPrefs::SetInt(timesKey, 0);
    return true;
}

}  // namespace RewardCooldown
