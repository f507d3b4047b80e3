// Mesh files (vertices, normals, uv and sub-mesh triangle lists).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/Mesh.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    auto mesh = engine::Mesh::FromJson(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "fuzzed", "fuzzed.mesh.json");
    // What the renderer asks of a mesh it was handed.
    if (mesh && mesh->IsValid()) {
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub) (void)mesh->GetTriangles(sub);
        mesh->RecalculateNormals();
    }
    return 0;
}
