#pragma once
// Draws the mesh of the object's MeshFilter with its materials, sub-mesh i
// with material i (the last material for sub-meshes past the list). Its
// local bounds are the mesh's bounds; without a mesh, what the scene sets
// (a unit cube by default).

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    Bounds localBounds() const override;
    // The mesh it draws; null without a MeshFilter or mesh.
    Mesh* mesh() const;
};

}  // namespace engine
