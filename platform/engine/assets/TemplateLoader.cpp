/*
 * Turns a resource name into a template tree. The path, the file and the current World are checked
 * before anything is read, and each failed step returns an empty asset. SceneReader then parses
 * the text, builds the objects and sets their fields.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/assets/ResourceName.h"
#include "engine/assets/SceneReader.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

Resources::Asset TemplateLoader::Load(std::string_view name) {
    auto path = Resources::ResourcePath("Resources.Load", name, ".json");
    if (!path) return nullptr;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) {
        Debug::LogError("Resources.Load: no template named \"" + ResourceName::Printable(name) +
                        "\" (" + path->string() + ")");
        return nullptr;
    }
    if (!World::Current()) {
        Debug::LogError("Resources.Load: template \"" + std::string(name) +
                        "\" needs a World to live in");
        return nullptr;
    }
    auto text = Resources::ReadFile(*path);
    if (!text) return nullptr;
    // The second argument labels the document by its resource path; "ui/menu" gives
    // "resources/ui/menu.json".
    SceneReader reader(DocumentKind::Template, "resources/" + std::string(name) + ".json");
    if (!reader.Parse(*text) || !reader.Build()) return nullptr;
    // Fields are applied only after the whole tree is built.
    reader.ApplyFields();
    return Resources::Asset::Shared(reader.TakeTemplateRoot());
}

}  // namespace engine
