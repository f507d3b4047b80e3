/*
 * Gives an object its own copy of the shared mesh on first request, and returns that copy from
 * then on.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    Mesh* shared = sharedMesh.Get();
    // If sharedMesh was pointed at another mesh since, this test fails and that mesh is copied in
    // turn.
    if (own_ && shared == own_.get()) return shared;
    if (!shared) return nullptr;
    SetOwnedMesh(shared->Clone());
    return own_.get();
}

void MeshFilter::SetOwnedMesh(std::unique_ptr<Mesh> mesh) {
    own_ = std::move(mesh);
    sharedMesh = own_.get();
}

}  // namespace engine
