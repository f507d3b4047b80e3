/*
 * Looks the mesh up through the object's MeshFilter on each call, keeping no pointer, and uses the
 * base class's bounds for a mesh without vertices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    const GameObject* go = gameObject();
    const MeshFilter* filter = go ? go->GetComponent<MeshFilter>() : nullptr;
    return filter ? filter->sharedMesh.Get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    if (const Mesh* m = mesh(); m && !m->vertices.empty()) return m->bounds();
    return Renderer::localBounds();
}

}  // namespace engine
