// Scene and template files: each input is read as both kinds, all three
// steps (parse, build, fields), and what it built is thrown away without
// going live, as the content check reads files; the hooks of the game's
// components are not the reader's to fuzz.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/SceneReader.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (engine::DocumentKind kind : {engine::DocumentKind::Scene, engine::DocumentKind::Template}) {
        // The reader destroys whatever it built and did not hand over.
        engine::SceneReader reader(kind, "scenes/Fuzzed.json");
        if (reader.Parse(text) && reader.Build()) reader.ApplyFields();
    }
    return 0;
}
