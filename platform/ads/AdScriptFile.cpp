/*
 * Turns a JSON file into lists of scripted ad results, keyed by ad unit, and hands them to the
 * simulated network. Load reads the file, Parse checks it and Apply passes the lists on. Errors
 * are contained at the smallest level that fits: a bad value costs its entry, a bad list costs its
 * unit, and an unreadable document yields no scripts at all. Problems are logged rather than
 * thrown to the caller.
 */
#include "ads/AdScriptFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"
#include "engine/text/SmallFile.h"

namespace ads {
namespace {

using nlohmann::json;

// 1 MiB, the size limit handed to the file reader.
constexpr uintmax_t kMaxFileBytes = 1u << 20;
constexpr size_t kMaxEntries = 10000;

bool ReadSeconds(const json& v, float* out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Both ends, 0 and 3600 seconds, are accepted. The finite test comes first because NaN would
    // pass both comparisons.
    if (!std::isfinite(d) || d < 0 || d > 3600) return false;
    *out = static_cast<float>(d);
    return true;
}

bool ReadError(const json& v, AdError* out) {
    if (!v.is_object()) return false;
    // Works on a copy, so a key left out keeps its present value and a bad key leaves the caller's
    // error untouched.
    AdError e = *out;
    if (auto it = v.find("code"); it != v.end()) {
        // The range is checked before the cast, because converting a double that does not fit an
        // int is undefined behaviour.
        if (!it->is_number() || !engine::JsonInput::WholeNumberFits<int>(it->get<double>())) return false;
        e.code = static_cast<int>(it->get<double>());
    }
    if (auto it = v.find("description"); it != v.end()) {
        if (!it->is_string()) return false;
        e.description = it->get<std::string>();
    }
    *out = e;
    return true;
}

// Fills `out` from one entry; the name of the first bad key, or empty.
std::string ReadEntry(const json& entry, AdUnitScript* out) {
    if (!entry.is_object()) return "the entry";
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        // Stays false for a key that no branch knows, so a misspelt key rejects the entry instead
        // of being silently ignored.
        bool ok = false;
        if (key == "fill" || key == "show" || key == "click") {
            ok = v.is_boolean();
            if (ok) (key == "fill" ? out->fill : key == "show" ? out->showSucceeds : out->click) = v.get<bool>();
        } else if (key == "latency") {
            ok = ReadSeconds(v, &out->loadLatency);
        } else if (key == "view") {
            ok = ReadSeconds(v, &out->viewSeconds);
        } else if (key == "reward") {
            ok = v.is_string();
            if (ok) {
                const std::string r = v.get<std::string>();
                if (r == "beforeClose")
                    out->reward = RewardTiming::BeforeClose;
                else if (r == "afterClose")
                    out->reward = RewardTiming::AfterClose;
                else if (r == "none")
                    out->reward = RewardTiming::Never;
                else
                    ok = false;
            }
        } else if (key == "error") {
            ok = ReadError(v, &out->loadError);
        } else if (key == "showError") {
            ok = ReadError(v, &out->showError);
        }
        // The key is cut to 40 characters because it ends up in a log line. Values read before the
        // bad key are already in the output, so the caller must discard it.
        if (!ok) return key.substr(0, 40);
    }
    return {};
}

}  // namespace

AdScriptFile::Scripts AdScriptFile::Load(const std::string& dataDir) {
    if (dataDir.empty()) return {};
    const std::filesystem::path path = std::filesystem::path(dataDir) / kFileName;
    engine::SmallFileRead file = engine::ReadSmallFile(path, kMaxFileBytes);
    // Having no file is a normal case and passes without a log entry; other read failures are
    // reported.
    if (file.outcome == engine::SmallFileRead::Outcome::Missing) return {};
    if (!file.ok()) {
        engine::Debug::LogError("Ad script " + path.string() + " is " + file.why + "; no scripts");
        return {};
    }
    return Parse(file.text, path.string());
}

// The source text serves just to label log messages, so JSON from elsewhere can be parsed the same
// way.
AdScriptFile::Scripts AdScriptFile::Parse(std::string_view jsonText, const std::string& source) {
    Scripts scripts;
    try {
        std::string why;
        auto root = engine::JsonInput::Parse(jsonText, &why);
        if (!root || !root->is_object()) {
            engine::Debug::LogError("Ad script " + source + (root ? " is not a JSON object" : " is not valid JSON (" + why + ")") +
                                    "; no scripts");
            return {};
        }
        for (auto unit = root->begin(); unit != root->end(); ++unit) {
            const std::string name = unit.key().substr(0, 40);
            if (name != SimulatedAdNetwork::kInterstitial && name != SimulatedAdNetwork::kBanner &&
                name != SimulatedAdNetwork::kRewardedVideo) {
                engine::Debug::LogWarning("Ad script " + source + ": unknown ad unit \"" + name + "\" ignored");
                continue;
            }
            // An empty list is refused as well, so a unit is either scripted with at least one
            // entry or left out.
            if (!unit->is_array() || unit->empty() || unit->size() > kMaxEntries) {
                engine::Debug::LogError("Ad script " + source + ": \"" + name +
                                        "\" must be a list of 1 to 10000 entries; ignored");
                continue;
            }
            std::vector<AdUnitScript> entries;
            for (size_t i = 0; i < unit->size(); ++i) {
                // A fresh entry starts from the defaults for each element, so nothing carries over
                // from the previous one.
                AdUnitScript entry;
                const std::string bad = ReadEntry((*unit)[i], &entry);
                if (!bad.empty()) {
                    engine::Debug::LogError("Ad script " + source + ": " + name + " entry " + std::to_string(i) +
                                            ": \"" + bad + "\" has a wrong value; entry skipped");
                    // Later entries move up: if entry 1 of 0, 1, 2 is bad, the result holds 0 and
                    // 2 at positions 0 and 1, while the log uses the positions in the file.
                    continue;
                }
                entries.push_back(entry);
            }
            // A unit whose entries were all skipped gets no key, so Apply makes no SetScript call
            // for it.
            if (!entries.empty()) scripts[name] = std::move(entries);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("Ad script " + source + " could not be read (" + e.what() + "); no scripts");
        // Units already parsed are dropped too, so a failure here does not leave a partial set.
        return {};
    }
    return scripts;
}

void AdScriptFile::Apply(const Scripts& scripts, SimulatedAdNetwork& network) {
    // Units absent from the map are not touched on the network.
    for (const auto& [unit, entries] : scripts) network.SetScript(unit, entries);
}

}  // namespace ads
