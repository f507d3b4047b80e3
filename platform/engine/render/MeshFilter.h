#pragma once
// The mesh of an object: the shared mesh its renderer draws (a built-in
// primitive or a mesh file, by resource name), and the loose vertex
// positions authoring tools and placement helpers read.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    // Drawn by the object's MeshRenderer; none draws nothing.
    Ref<Mesh> sharedMesh;
    // Model-space vertex positions; empty for an object without a mesh.
    std::vector<Vector3> vertices;
};

}  // namespace engine
