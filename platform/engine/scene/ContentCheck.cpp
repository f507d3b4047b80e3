/*
 * Finds content errors by actually loading the content and collecting what gets logged. Run points
 * Resources at the given root, reads the build list, builds the scenes and loads the templates
 * while a CapturedLog is in place, then restores the root and returns the error messages.
 */
#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"
#include "engine/scene/BuildList.h"

namespace engine {
namespace {

// Files under `folder` with extension `.json`, sorted, as paths relative to
// the folder.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code overload does not throw, so a missing folder simply yields no files.
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            files.push_back(std::filesystem::relative(it->path(), folder, error));
    }
    // Directory iteration order is unspecified; sorting makes the problems come out in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

bool IsTemplateDocument(const std::string& text) {
    auto document = JsonInput::Parse(text);
    // Text that does not parse counts as no template, so that file is skipped here.
    return document && document->is_object() && document->contains("root");
}

}  // namespace

std::vector<std::string> ContentCheck::Run(const std::filesystem::path& root) {
    CapturedLog log;
    // Returns before the Resources root is changed, so nothing needs restoring.
    if (!World::Current()) return {"ContentCheck: there is no World to read the content with"};
    std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(root);

    BuildList build = BuildList::Read(root / "build.json");
    for (const std::string& scene : build.Scenes()) {
        std::error_code error;
        // Empty names stand for bad entries, which BuildList::Parse has already logged.
        if (!scene.empty() &&
            !std::filesystem::is_regular_file(root / "scenes" / (scene + ".json"), error)) {
            Debug::LogError("Build list names scene \"" + scene + "\", which has no file");
        }
    }
    for (const auto& file : JsonFiles(root / "scenes")) {
        auto text = Resources::ReadFile(root / "scenes" / file);
        if (!text) continue;
        // Built and thrown away without ever going live.
        SceneReader reader(DocumentKind::Scene, ("scenes" / file).generic_string());
        // Each step runs only if the one before succeeded, so fields are not applied to a scene
        // that failed to build.
        if (reader.Parse(*text) && reader.Build()) reader.ApplyFields();
    }
    for (const auto& file : JsonFiles(root / "resources")) {
        auto text = Resources::ReadFile(root / "resources" / file);
        if (!text || !IsTemplateDocument(*text)) continue;
        std::filesystem::path name = file;
        // Resources are loaded by name without extension: "ui/panel.json" under resources is
        // requested as "ui/panel".
        name.replace_extension();
        Resources::Load<GameObject>(name.generic_string());
    }

    Resources::SetRoot(previous);
    std::vector<std::string> problems;
    for (const LogEntry& entry : log.Entries()) {
        // Other log types, such as warnings, do not count as problems.
        if (entry.type == LogType::Error || entry.type == LogType::Exception)
            problems.push_back(entry.message);
    }
    return problems;
}

}  // namespace engine
