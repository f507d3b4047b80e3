// Scene and template files: each input is read as both kinds; whatever it
// builds goes live in a scene of its own, which is then unloaded.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/SceneReader.h"
#include "engine/core/Object.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World& world = fuzzing::SharedWorld();
    std::string_view text(reinterpret_cast<const char*>(data), size);

    engine::Scene scene = world.CreateScene("Fuzzed");
    engine::SceneReader::ReadScene(text, "scenes/Fuzzed.json", scene);
    world.UnloadScene(scene);

    engine::SceneReader reader(engine::DocumentKind::Template, "resources/Fuzzed.json");
    if (reader.Parse(text) && reader.Build()) {
        reader.ApplyFields();
        if (engine::GameObject* root = reader.TakeTemplateRoot())
            engine::Object::DestroyImmediate(root);
    }
    return 0;
}
