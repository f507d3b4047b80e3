#pragma once
// The built-in meshes, made on demand. Mesh::CreatePrimitive is the entry
// point; these are the builders behind it.

#include <memory>

#include "engine/render/Mesh.h"

namespace engine::primitives {

std::unique_ptr<Mesh> Box();
std::unique_ptr<Mesh> Quad();
std::unique_ptr<Mesh> Cylinder();
std::unique_ptr<Mesh> Sphere();
std::unique_ptr<Mesh> Wheel();

}  // namespace engine::primitives
