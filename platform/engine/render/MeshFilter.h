#pragma once
// The mesh of an object: its vertices in model coordinates, as authoring
// tools and placement helpers read them. Nothing is drawn from it here.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class MeshFilter : public Component {
public:
    // Model-space vertex positions; empty for an object without a mesh.
    std::vector<Vector3> vertices;
};

}  // namespace engine
