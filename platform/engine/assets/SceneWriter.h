#pragma once
// Writes scene objects back in the scene and template file format that
// SceneReader reads (documented there), so authoring tools can save the
// layouts they change. Every object, transform and component gets a local
// id, references inside the written trees become {"ref": id}, references to
// cached assets {"asset": name}; a reference to anything else cannot be
// stored and is written as null with a warning. Nested templates are
// written out in full.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneWriter {
public:
    // {"objects": [...]}: the scene's root objects in order. The documents
    // are read back from the written text, so they and the text agree.
    static nlohmann::ordered_json WriteScene(Scene scene);
    static nlohmann::ordered_json WriteObjects(const std::vector<GameObject*>& roots);
    // The text of WriteObjects(roots).dump(indent), byte for byte, printed
    // straight from the objects: no document of the scene is built, which
    // makes this the fast way to save a large scene.
    static std::string WriteObjectsText(const std::vector<GameObject*>& roots, int indent = -1);
    // {"root": {...}}.
    static nlohmann::ordered_json WriteTemplate(const GameObject& root);
    // Writes `document` to `file` (indented) through a temporary file, so a
    // failed write never leaves half a layout. False (logged) on failure.
    static bool Save(const nlohmann::ordered_json& document, const std::filesystem::path& file);
    // The same for a written text (WriteObjectsText with indent 2).
    static bool SaveText(std::string_view text, const std::filesystem::path& file);
};

}  // namespace engine
