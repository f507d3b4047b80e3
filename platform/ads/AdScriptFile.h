#pragma once
// The developer's script of the simulated network, "ads.json" in the data
// folder: for each ad unit ("interstitial", "banner", "rewardedvideo") an
// ordered list of entries, one per load, the last repeating:
//   {"interstitial": [{"fill": false, "latency": 2, "error": {"code": 509,
//     "description": "No fill"}}, {"fill": true, "view": 3, "click": true}],
//    "rewardedvideo": [{"reward": "afterClose"}]}
// Entry keys: fill, latency, show, view (seconds), click, reward
// ("beforeClose", "afterClose", "none"), error and showError ({code,
// description}). A bad entry or unit is logged and skipped; a bad file is
// logged and gives no scripts. Nothing thrown ever leaves the reader.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/SimulatedAdNetwork.h"

namespace ads {

struct AdScriptFile {
    static constexpr const char* kFileName = "ads.json";
    using Scripts = std::map<std::string, std::vector<AdUnitScript>>;

    // A missing file gives no scripts, silently.
    static Scripts Load(const std::string& dataDir);
    static Scripts Parse(std::string_view jsonText, const std::string& source);
    static void Apply(const Scripts& scripts, SimulatedAdNetwork& network);
};

}  // namespace ads
