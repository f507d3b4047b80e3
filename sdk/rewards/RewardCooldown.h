#pragma once
// The stored cooldown shared by the rewarded-video buttons that limit how
// many videos pay in a row: its three preference keys behind a key word,
// the clock it runs on (UTC seconds since 1970, so a wait over New Year or a
// change of zone ends on time), and the stored end of a wait, written and
// read locale-independently and held to at most one wait ahead of now.

#include <string>

namespace RewardCooldown {

inline constexpr const char* kCanWatch = "CanWatch";
inline constexpr const char* kLastReTime = "LastReTime";
inline constexpr const char* kCanWatchTimes = "CanWatchTimes";

// Whether the hub has a rewarded video ready; false without a hub.
bool VideoReady();

// Seconds since 1970 UTC, milliseconds as the fraction, from the world's
// calendar clock.
double Clock();

// The stored end of the running wait. A missing or unreadable text ends the
// wait (now, logged); an end more than waitTime ahead (the clock was set
// back) is cut to now + waitTime.
double ReadEnd(const std::string& keyWord, float waitTime);
void WriteEnd(const std::string& keyWord, double end);

// Counts one paid video and answers whether it started a wait: at the
// watchTimes-th the state becomes waiting and the count starts again.
// The end of the wait is written first, at every paid video.
bool CountReward(const std::string& keyWord, int watchTimes, float waitTime);

}  // namespace RewardCooldown
