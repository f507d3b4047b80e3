/*
 * Turns build.json into an ordered list of scene names and answers lookups both ways between name
 * and index. Parse stores one element for each entry in the file, with an empty string for a bad
 * one, and both lookups treat that empty string as no scene.
 */
#include "engine/scene/BuildList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/ResourceName.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {

BuildList BuildList::Read(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return {};
    return Parse(*text, file.string());
}

BuildList BuildList::Parse(std::string_view text, std::string_view fileName) {
    const std::string where(fileName);
    std::string why;
    auto parsed = JsonInput::Parse(text, &why);
    if (!parsed) {
        Debug::LogError("Build list " + where + ": not valid JSON: " + why);
        return {};
    }
    const nlohmann::json& document = *parsed;
    // The order matters: the const operator[] of nlohmann::json requires an existing key, so the
    // object and key tests come first.
    if (!document.is_object() || !document.contains("scenes") || !document["scenes"].is_array()) {
        Debug::LogError("Build list " + where + ": expected {\"scenes\": [names]}");
        return {};
    }
    // Bad and duplicate entries keep their place, so the build indexes of
    // the scenes after them stay what the file says.
    std::vector<std::string> scenes;
    for (const auto& entry : document["scenes"]) {
        if (!entry.is_string() || !ResourceName::IsValid(entry.get<std::string>())) {
            Debug::LogError("Build list " + where + ": bad scene entry " + JsonInput::Excerpt(entry) +
                            " at index " + std::to_string(scenes.size()));
            // For a valid name, the number 7 and another valid name, the last keeps index 2, and
            // NameAt(1) returns an empty optional.
            scenes.emplace_back();
            continue;
        }
        std::string name = entry.get<std::string>();
        // A repeat is only reported, not dropped: NameAt works for both positions, while IndexOf
        // finds the first.
        if (std::find(scenes.begin(), scenes.end(), name) != scenes.end()) {
            Debug::LogError("Build list " + where + ": scene \"" + name +
                            "\" is listed twice; its name means its first index");
        }
        scenes.push_back(std::move(name));
    }
    return BuildList(std::move(scenes));
}

int BuildList::IndexOf(std::string_view name) const {
    // Without this an empty name would match the placeholder of a bad entry and return its index.
    if (name.empty()) return -1;
    auto found = std::find(scenes_.begin(), scenes_.end(), name);
    return found == scenes_.end() ? -1 : static_cast<int>(found - scenes_.begin());
}

std::optional<std::string> BuildList::NameAt(int index) const {
    if (index < 0 || index >= Count() || scenes_[static_cast<size_t>(index)].empty())
        return std::nullopt;
    return scenes_[static_cast<size_t>(index)];
}

}  // namespace engine
