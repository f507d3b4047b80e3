#pragma once
// The mesh of an object: the shared mesh its renderer draws (a built-in
// primitive or a mesh file, by resource name), and the loose vertex
// positions authoring tools and placement helpers read. An object that
// changes its geometry (an animated or a combined mesh) draws a mesh of its
// own, which this filter owns.

#include <memory>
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

    // This object's own mesh: on first use a copy of the shared mesh, which
    // then becomes the shared mesh. None while there is no mesh at all.
    Mesh* mesh();
    // Draws `mesh` from now on, owned by this filter.
    void SetOwnedMesh(std::unique_ptr<Mesh> mesh);

private:
    std::unique_ptr<Mesh> own_;
};

}  // namespace engine
